#include "output_qt/print_section.h"

#include "output_qt/composed_letters.h"
#include "output/html_nesting.h"
#include "output_qt/plain_text.h"
#include "output_qt/print_canvas.h"
#include "output_qt/printer_session.h"
#include "output_qt/qt_text.h"
#include "text/section_html.h"

#include <QFont>
#include <QTextDocument>

#include <exception>

namespace cp {
namespace {

constexpr int kPrintDocumentWidth = 640;
constexpr int kPrintDocumentMargin = 10;
constexpr int kJobNameLength = 31;

const QString kPreformattedRule = QStringLiteral("pre, tt, code, kbd, samp { font-family: \"Courier New\" }\n");

}  // namespace

void ConfigurePrintDocument(QTextDocument& printDocument) {
    ConfigureForPlainText(printDocument);
    printDocument.setDefaultStyleSheet(printDocument.defaultStyleSheet() + kPreformattedRule);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(6);
    printDocument.setDefaultFont(font);
    printDocument.setDocumentMargin(kPrintDocumentMargin);
    printDocument.setTextWidth(kPrintDocumentWidth);
}

QString PrintText(QTextDocument& printDocument, std::string_view currentHtml, std::string_view heading,
                  bool hideStruck) {
    // Laid out from its own small default font, where the viewer's sizes
    // would break the lines elsewhere.
    printDocument.setHtml(FromCp1252(Cp1252View(
        RepairNestingForViewer(SectionHtml(currentHtml, heading, {}, {.hideStruck = hideStruck}), kSizesRelativeToDefault))));
    ComposeLetters(printDocument);
    return DocumentPlainText(printDocument);
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

PrintOutcome PrintSection(PrinterSession& printer, QTextDocument& printDocument, std::string_view currentHtml,
                          const std::optional<std::string>& heading, const QString& applicationTitle,
                          bool hideStruck) {
    bool jobRunning = false;
    try {
        // Without a printer the dialog could not even be prepared.
        if (!printer.HasPrinter()) return PrintOutcome::Failed;
        if (!printer.RunDialog()) return PrintOutcome::Cancelled;
        if (!heading) return PrintOutcome::Failed;
        const QStringList lines = SplitLines(PrintText(printDocument, currentHtml, *heading, hideStruck));

        if (!printer.BeginJob(PrintJobName(applicationTitle))) return PrintOutcome::Failed;
        jobRunning = true;
        if (!PrintLines(printer.Canvas(), lines, printer.PageSize())) {
            printer.AbortJob();
            return PrintOutcome::Failed;
        }
        jobRunning = false;
        return printer.EndJob() ? PrintOutcome::Printed : PrintOutcome::Failed;
    } catch (const std::exception&) {
        if (jobRunning) printer.AbortJob();
        return PrintOutcome::Failed;
    }
}

QString PrintFailureMessage() { return QStringLiteral("Erro de impressão"); }

QString PrintJobName(const QString& applicationTitle) { return applicationTitle.left(kJobNameLength); }

}  // namespace cp
