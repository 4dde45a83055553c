#include "output_qt/pdf_export.h"

#include "output_qt/qt_text.h"
#include "text/file_writing.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>

#include <string>
#include <string_view>

namespace cp {

PdfFileSession::PdfFileSession(const QString& fileName) : QtPrinterSession(nullptr) {
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setPageSize(QPageSize(QPageSize::A4));
    Printer().setOutputFileName(fileName);
}

bool SaveSectionAsPdf(const QString& fileName, const PdfSection& section, QString& cause) {
    // Qt's own report proves nothing about a file it writes: on a full disk
    // the painter ends well on a truncated file. The PDF is made in memory
    // and written by the one writer that checks every step.
    QBuffer pdf;
    if (!pdf.open(QIODevice::WriteOnly) || !WriteSectionPdf(pdf, section)) {
        cause = QStringLiteral("as páginas não puderam ser compostas");
        return false;
    }
    std::string why;
    const std::string_view bytes(pdf.data().constData(), static_cast<std::size_t>(pdf.data().size()));
    if (!ReplaceFileWhole(QFile::encodeName(fileName).toStdString(), bytes, why)) {
        cause = FromUtf8(why);
        return false;
    }
    return true;
}

QString PdfFailureMessage(const QString& cause) {
    const QString message = QStringLiteral("Não foi possível salvar o PDF");
    return cause.isEmpty() ? message : message + QStringLiteral(": ") + cause;
}

}  // namespace cp
