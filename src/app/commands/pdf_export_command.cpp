// Salvar em PDF: the section of the selected heading laid out for paper, as a
// file, without any printer.
#include "app/window/reader_context.h"
#include "app/commands/paper_section.h"
#include "app/commands/reader_tools.h"
#include "output_qt/pdf_export.h"
#include "output_qt/qt_text.h"
#include "reading/article_parts.h"
#include "reading/citation.h"
#include "text/section_html.h"
#include "text/source_record.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

namespace cp {

PdfSection PaperSectionOf(ReaderContext& window, const std::string& heading) {
    const std::optional<Code> code = window.ShownCode();
    // Texto em...: the PDF is of the text shown.
    const std::string past = window.PastDocument(heading);
    return {.html = past.empty() ? SectionHtml(window.ReadingHtml(), heading, {}, {.hideStruck = window.Reading().hideStruck})
                                 : SectionHtml(past, heading, {}),
            .heading = FromCp1252(Cp1252View(heading)),
            .codeName = FromCp1252(Cp1252View(code ? code->Name() : std::string_view())),
            .sourceLine = FromCp1252(Cp1252View(code ? ReadPageSourceLine(window.Library().Store().DataDirectoryPath(), *code) : std::string())),
            .creator = QGuiApplication::applicationDisplayName()};
}

void ReaderTools::SaveAsPdf() {
    Guarded([this] {
        const std::vector<std::string>& path = window_.ShownHeadingPath();
        const std::string heading = path.empty() ? std::string() : path.back();
        QString name = FromCp1252(Cp1252View(SafeFileName(heading)));
        if (name.isEmpty()) name = QGuiApplication::applicationDisplayName();
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QDir(folder).exists()) folder = QDir::homePath();
        const std::optional<QString> chosen =
            dialogs_->ChoosePdfFile(&window_.Window(), QDir(folder).filePath(name + QStringLiteral(".pdf")));
        if (!chosen) return;
        QString cause;
        if (path.empty() || !SaveSectionAsPdf(*chosen, PaperSectionOf(window_, heading), cause))
            window_.Messages().ShowError(&window_.Window(), PdfFailureMessage(cause));
    });
}

}  // namespace cp
