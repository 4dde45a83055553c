#pragma once

#include "output/painter_canvas.h"
#include "output/printer_session.h"

#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <optional>
#include <string_view>

class QIODevice;
class QTextDocument;

namespace cp {

// The printer session of a PDF on A4 written into `output`, which must be
// open for writing: nothing to choose, no printer needed.
class PdfSession : public PrinterSession {
public:
    explicit PdfSession(QIODevice& output);

    bool HasPrinter() override { return true; }
    bool RunDialog() override { return true; }
    bool BeginJob(const QString& name) override;
    PrintCanvas& Canvas() override;
    QSize PageSize() override;
    bool EndJob() override;
    void AbortJob() override;

    QPdfWriter& Writer() { return writer_; }

private:
    QPdfWriter writer_;
    QPainter painter_;
    std::optional<PainterCanvas> canvas_;
};

// Saves the pages that printing the section of `heading` gives as a PDF on
// A4, with the same job title, in `fileName`, all or nothing: the PDF is made
// in memory and then written whole (ReplaceFileWhole), so that a failure
// leaves any file there as it was. No printer is needed. On failure returns
// false with the cause in Portuguese in `cause`.
bool SaveSectionAsPdf(const QString& fileName, QTextDocument& printDocument, std::string_view currentHtml,
                      std::string_view heading, const QString& applicationTitle, QString& cause);

// "Não foi possível salvar o PDF", and the cause when there is one.
QString PdfFailureMessage(const QString& cause = {});

}  // namespace cp
