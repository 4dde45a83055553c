// Copiar com referência: the text made for pasting, an empty line, then where
// it comes from, so that a pasted passage can be cited and found again. Within
// an article the reference names the deepest part that holds the selection,
// and an inciso, alínea or item comes with the heads above it.
#include "app/window/reader_context.h"
#include "app/viewer/html_viewer.h"
#include "app/commands/reader_tools.h"
#include "app/viewer/viewer_paragraphs.h"
#include "app/commands/wording_commands.h"
#include "output_qt/pastable_text.h"
#include "output_qt/qt_text.h"
#include "reading/citation.h"
#include "reading/part_heads.h"

#include <QComboBox>
#include <QDate>
#include <QTextCursor>

namespace cp {

namespace {

// An inciso, alínea or item selected from its first line on is quoted with
// the heads of the parts above it.
std::vector<std::string> HeadsOfSelection(const Article& article, std::size_t first, int selectionStart,
                                          const ViewerParagraphs& shown, const CodeParts& parts,
                                          const std::vector<std::string>* asShown) {
    const std::optional<std::size_t> part = article.PartHolding(first, first + 1);
    const std::optional<ViewerParagraphs::Place> place = shown.PlaceOf(first);
    if (!part || article.parts[*part].firstParagraph != first || !place || selectionStart > place->begin) return {};
    return PartHeads(article, *part, [&](std::size_t paragraph) -> std::string_view {
        return asShown ? (*asShown)[paragraph] : parts.paragraphs[paragraph].text;
    });
}

}  // namespace

void ReaderTools::CopyWithReference() {
    Guarded([this] {
        std::vector<std::string> heads;
        const std::string reference = ReferenceOfSelection(heads);
        QString withReference;
        for (const std::string& head : heads)
            withReference += FromCp1252(Cp1252View(head)).normalized(QString::NormalizationForm_C) + QStringLiteral("\r\n");
        withReference += PastableViewerText(html_);
        if (!withReference.isEmpty()) withReference += QStringLiteral("\r\n\r\n");
        withReference += FromCp1252(Cp1252View(reference));
        // A text shown as it read on a past day says so.
        if (const std::string note = window_.DayReference(); !note.empty()) {
            const QString lineEnd = QStringLiteral("\r\n");
            if (!withReference.endsWith(lineEnd)) withReference += lineEnd;
            withReference += FromCp1252(Cp1252View(note)) + lineEnd;
        }
        window_.Output().clipboard.SetText(withReference);
    });
}

std::string ReaderTools::ReferenceOfSelection(std::vector<std::string>& heads) {
    const std::optional<Code> shown = window_.ShownCode();
    if (!shown) return {};
    const Code code = *shown;
    const std::vector<std::string>& path = window_.ShownHeadingPath();
    const std::optional<ArticleHeading> heading = path.empty() ? std::nullopt : ParseArticleHeading(path.back());
    const CodeParts& parts = window_.Library().Parts(code);
    const Article* article = heading && !heading->IsRange() ? parts.FindArticle({heading->first, heading->letters}) : nullptr;
    // Any other heading, or an article the model lacks: the heading's path.
    const QDate today = QDate::currentDate();
    const AccessDay accessed{today.day(), today.month(), today.year()};
    if (!article) return ReferenceBlock(code, path, window_.Library().Store().CurrentHtml, accessed);
    const QTextCursor selection = html_.textCursor();
    std::optional<std::pair<std::size_t, std::size_t>> selected;
    if (selection.hasSelection()) {
        const ViewerParagraphs shown(*html_.document(), parts.paragraphs, article->firstParagraph,
                                     article->endParagraph, window_.Library().ParagraphsAsShown(code, window_.Reading()));
        selected = shown.ParagraphsIn(selection.selectionStart(), selection.selectionEnd());
        if (selected)
            heads = HeadsOfSelection(*article, selected->first, selection.selectionStart(), shown, parts,
                                     window_.Library().ParagraphsAsShown(code, window_.Reading()));
    }
    // On a past day the wording quoted is that day's, which its own line names:
    // today's note would speak of another.
    const bool lawInForce = !window_.Session().Day();
    if (!selected)
        return PartReferenceBlock(code, ArticleCitation(*article), PartPageAnchor(*article, 0, window_.Library().Store().CurrentHtml),
                                  accessed, lawInForce ? WordingOrigin(*article, std::nullopt, parts.paragraphs) : std::string());
    const std::optional<std::size_t> holder = article->PartHolding(selected->first, selected->second);
    const std::string citation = SelectionCitation(*article, selected->first, selected->second);
    // Several parts cited at once have no one origin.
    const bool onePart = holder && citation == PartCitation(*article, *holder);
    return PartReferenceBlock(code, citation, PartPageAnchor(*article, holder.value_or(0), window_.Library().Store().CurrentHtml),
                              accessed, onePart && lawInForce ? WordingOrigin(*article, holder, parts.paragraphs) : std::string());
}

}  // namespace cp
