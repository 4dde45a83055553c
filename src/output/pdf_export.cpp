#include "output/pdf_export.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace cp {
namespace {

constexpr QFileDevice::Permissions kNewFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                         QFileDevice::ReadGroup | QFileDevice::ReadOther;

std::filesystem::path FileSystemPath(const QString& fileName) { return std::filesystem::path(fileName.toStdU16String()); }

}  // namespace

PdfFileSession::PdfFileSession(const QString& fileName) : QtPrinterSession(nullptr) {
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setPageSize(QPageSize(QPageSize::A4));
    Printer().setOutputFileName(fileName);
}

bool SaveSectionAsPdf(const QString& fileName, const PdfSection& section) {
    QBuffer pdf;
    if (!pdf.open(QIODevice::WriteOnly) || !WriteSectionPdf(pdf, section)) return false;
    const QFileInfo target(fileName);
    // Beside the target, so that the rename stays within one file system.
    QTemporaryFile partial(target.absolutePath() + QStringLiteral("/.") + target.completeBaseName() +
                           QStringLiteral("-XXXXXX.pdf"));
    if (!partial.open() || partial.write(pdf.data()) != pdf.size() || !partial.flush()) return false;
    partial.close();
    // The temporary file is private to its owner; the PDF gets the rights of
    // the file it replaces, or those of a file newly saved.
    partial.setPermissions(target.exists() ? QFile::permissions(target.absoluteFilePath()) : kNewFilePermissions);
    std::error_code failure;
    std::filesystem::rename(FileSystemPath(partial.fileName()), FileSystemPath(target.absoluteFilePath()), failure);
    if (failure) return false;
    partial.setAutoRemove(false);
    return true;
}

QString PdfFailureMessage() { return QStringLiteral("Não foi possível salvar o PDF"); }

}  // namespace cp
