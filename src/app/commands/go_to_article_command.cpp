// Ir para: from a reference typed as lawyers write it ("CP, art. 155, § 4º,
// I") straight to the article, or to the part selected with its sub-parts, in
// either code. A miss says what is missing and changes nothing.
#include "app/window/reader_context.h"
#include "app/viewer/html_viewer.h"
#include "app/window/plain_text.h"
#include "app/commands/reader_tools.h"
#include "app/viewer/view_place.h"
#include "app/viewer/viewer_paragraphs.h"
#include "output_qt/qt_text.h"
#include "reading/article_lookup.h"
#include "reading/citation.h"
#include "reading/part_labels.h"

#include <QTextCursor>
#include <QTreeWidget>

namespace cp {
namespace {

const QString kArticleNotFound = QStringLiteral("Artigo não encontrado: ");

}  // namespace

void ReaderTools::GoToArticleClick() {
    const std::optional<Code> shown = window_.ShownCode();
    const QString title = QStringLiteral("Ir para — ") + (shown ? FromCp1252(Cp1252View(shown->Name())) : QString());
    // OK on an empty field is as good as Cancelar.
    const std::optional<QString> typed = dialogs_->AskArticle(&window_.Window(), title);
    if (typed && !typed->trimmed().isEmpty()) GoToArticle(*typed);
}

void ReaderTools::GoToArticle(const QString& typed) {
    Guarded([&] {
        // Everything is looked up before anything changes, search mode included.
        const std::optional<PartQuery> query = ParsePartQuery(ToCp1252(typed.normalized(QString::NormalizationForm_C)));
        if (!query) {
            window_.Messages().ShowError(&window_.Window(), kArticleNotFound + EchoedText(typed));
            return;
        }
        const std::optional<Code> shown = window_.ShownCode();
        if (!shown) return;
        CodeLibrary& library = window_.Library();
        const FoundPart found = library.FindPart(*query, *shown);
        if (!found.lookup.Found()) {
            window_.Messages().ShowError(&window_.Window(), FromCp1252(Cp1252View(found.missing)));
            return;
        }
        const StructureTree& index = library.Index(found.code);
        KeepShownPosition();
        ShowPlace({found.code, PathTo(index, *FindArticle(index, query->article)), false});
        if (found.lookup.part) SelectPart(found.code, *found.lookup.article, *found.lookup.part);
        // One move, however many headings the change of code showed on the way.
        RecordShownPlace();
    });
}

void ReaderTools::SelectPart(Code code, const Article& article, std::size_t part) {
    const ArticlePart& selected = article.parts[part];
    // An inciso or an alínea reads with the words it hangs from.
    const std::optional<std::size_t> head =
        selected.parent ? std::optional(article.parts[*selected.parent].firstParagraph) : std::nullopt;
    SelectParagraphs(code, article, selected.firstParagraph, article.parts[selected.subpartsEnd - 1].endParagraph, head);
}

void ReaderTools::SelectParagraphs(Code code, const Article& article, std::size_t first, std::size_t end,
                                   std::optional<std::size_t> head) {
    HtmlViewer& viewer = html_;
    const ViewerParagraphs shown(*viewer.document(), window_.Library().Parts(code).paragraphs, article.firstParagraph,
                                 article.endParagraph, window_.Library().ParagraphsAsShown(code, window_.Reading()));
    const std::optional<ViewerParagraphs::Place> place = shown.PlaceOf(first, end);
    if (!place) return;
    // From the part's own label, below its rubrica, through its sub-parts.
    QTextCursor cursor(viewer.document());
    cursor.setPosition(place->begin);
    cursor.setPosition(place->end, QTextCursor::KeepAnchor);
    viewer.setTextCursor(cursor);  // which scrolls to the selection's end
    const std::optional<ViewerParagraphs::Place> headPlace = head ? shown.PlaceOf(*head, *head + 1) : std::nullopt;
    ShowInUpperThird(viewer, place->begin, headPlace ? std::optional(headPlace->begin) : std::nullopt);
}

}  // namespace cp
