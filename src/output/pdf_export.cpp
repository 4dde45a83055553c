#include "output/pdf_export.h"

#include "output/print_section.h"
#include "text/file_writing.h"

#include <QBuffer>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include <string>

namespace cp {

// 1200 dots per inch, as a printer session in high resolution on a PDF.
PdfSession::PdfSession(QIODevice& output) : writer_(&output) {
    writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer_.setResolution(1200);
}

bool PdfSession::BeginJob(const QString& name) {
    if (painter_.isActive()) return false;
    writer_.setTitle(name);
    if (!painter_.begin(&writer_)) return false;
    canvas_.emplace(painter_, writer_);
    return true;
}

PrintCanvas& PdfSession::Canvas() { return *canvas_; }

QSize PdfSession::PageSize() { return {writer_.width(), writer_.height()}; }

bool PdfSession::EndJob() {
    canvas_.reset();
    return painter_.end();
}

void PdfSession::AbortJob() {
    canvas_.reset();
    if (painter_.isActive()) painter_.end();
}

bool SaveSectionAsPdf(const QString& fileName, QTextDocument& printDocument, std::string_view currentHtml,
                      std::string_view heading, const QString& applicationTitle, QString& cause) {
    // Qt's own report proves nothing about a file it writes: on a full disk
    // the painter ends well on a truncated file. The PDF is made in memory
    // and written by the one writer that checks every step.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        PdfSession session(pdf);
        if (PrintSection(session, printDocument, currentHtml, std::string(heading), applicationTitle) !=
            PrintOutcome::Printed) {
            cause = QStringLiteral("as páginas não puderam ser compostas");
            return false;
        }
    }
    std::string why;
    if (!ReplaceFileWhole(QFile::encodeName(fileName).toStdString(),
                          std::string_view(pdf.data().constData(), static_cast<std::size_t>(pdf.data().size())), why)) {
        cause = QString::fromStdString(why);
        return false;
    }
    return true;
}

QString PdfFailureMessage(const QString& cause) {
    const QString message = QStringLiteral("Não foi possível salvar o PDF");
    return cause.isEmpty() ? message : message + QStringLiteral(": ") + cause;
}

}  // namespace cp
