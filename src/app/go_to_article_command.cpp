// Ir para: from a reference typed as lawyers write it ("CP, art. 155, § 4º,
// I") straight to the article, or to the part selected with its sub-parts, in
// either code. A miss says what is missing and changes nothing.
#include "app/form_civil.h"
#include "app/html_viewer.h"
#include "app/reader_tools.h"
#include "app/viewer_paragraphs.h"
#include "index/index_lines.h"
#include "index/load_index.h"
#include "index/tree_building.h"
#include "output/qt_text.h"
#include "reading/article_lookup.h"
#include "reading/part_labels.h"

#include <QComboBox>
#include <QTextCursor>
#include <QTreeWidget>

namespace cp {
namespace {

const QString kArticleNotFound = QStringLiteral("Artigo não encontrado: ");
const QString kPartNotFound = QStringLiteral("Dispositivo não encontrado: ");

}  // namespace

void ReaderTools::GoToArticleClick() {
    const QString title = QStringLiteral("Ir para — ") + FromCp1252(CodeName(window_.cCodigo->currentIndex()));
    // OK on an empty field is as good as Cancelar.
    const std::optional<QString> typed = dialogs_->AskArticle(&window_, title);
    if (typed && !typed->trimmed().isEmpty()) GoToArticle(*typed);
}

void ReaderTools::GoToArticle(const QString& typed) {
    Guarded([&] {
        // Everything is looked up before anything changes, search mode included.
        const std::optional<PartQuery> query = ParsePartQuery(ToCp1252(typed.normalized(QString::NormalizationForm_C)));
        if (!query) {
            window_.Messages().ShowError(&window_, kArticleNotFound + typed);
            return;
        }
        const int code = query->code.value_or(window_.cCodigo->currentIndex());
        const std::optional<std::vector<std::string>> path = ArticlePath(code, query->article);
        const Article* article = path ? window_.Parts(code).FindArticle(query->article) : nullptr;
        const ArticlePart* part = article && query->id != article->id ? article->FindPart(query->id) : nullptr;
        if (!path || (query->id != ArticleId(query->article) && !part)) {
            ReportMissing(*query, code, path.has_value());
            return;
        }
        ShowPlace({code, *path, false});
        // One move, however many headings the change of code showed on the way.
        Record(window_.DisplayTree->currentItem());
        if (part) SelectPart(window_.Parts(code), *article, static_cast<std::size_t>(part - article->parts.data()));
    });
}

bool ReaderTools::CodeHas(int code, const PartQuery& query) const {
    if (!ArticlePath(code, query.article)) return false;
    const Article* article = window_.Parts(code).FindArticle(query.article);
    return query.id == ArticleId(query.article) || (article && article->FindPart(query.id));
}

void ReaderTools::ReportMissing(const PartQuery& query, int code, bool articleFound) {
    // What is missing: the part of an article the code has, or the article.
    QString message = articleFound ? kPartNotFound + FromCp1252(WithCodeName(query.citation, code))
                                   : kArticleNotFound + FromCp1252(WithCodeName(ArticleCitationName(query.article), code));
    const int other = code == 0 ? 1 : 0;
    if (CodeHas(other, query))
        message += QStringLiteral("\nO ") + FromCp1252(CodeName(other)) + QStringLiteral(" tem o ") +
                   FromCp1252(query.citation) + QStringLiteral(".");
    window_.Messages().ShowError(&window_, message);
}

std::optional<std::vector<std::string>> ReaderTools::ArticlePath(int code, const ArticleNumber& article) const {
    if (code != 0 && code != 1) return std::nullopt;
    StructureTree otherCode;
    if (code != window_.cCodigo->currentIndex()) {
        // Read without making that code current: nothing changes unless it holds the article.
        const std::string text = ReadIndexFile(IndexFilePath(window_.Store(), code));
        BuildTree(otherCode, SplitIndexLines(text));
    }
    const StructureTree& index = code == window_.cCodigo->currentIndex() ? window_.Indice : otherCode;
    const std::optional<StructureTree::NodeId> node = FindArticle(index, article);
    if (!node) return std::nullopt;
    return PathTo(index, *node);
}

void ReaderTools::SelectPart(const CodeParts& parts, const Article& article, std::size_t part) {
    HtmlViewer& viewer = *window_.html;
    const ArticlePart& selected = article.parts[part];
    const ViewerParagraphs shown(*viewer.document(), parts.paragraphs, article.firstParagraph, article.endParagraph);
    const std::size_t end = article.parts[selected.subpartsEnd - 1].endParagraph;
    const std::optional<ViewerParagraphs::Place> place = shown.PlaceOf(selected.firstParagraph, end);
    if (!place) return;
    // From the part's own label, below its rubrica, through its sub-parts.
    QTextCursor cursor(viewer.document());
    cursor.setPosition(place->begin);
    const int top = viewer.VerticalPosition() + viewer.cursorRect(cursor).top();
    cursor.setPosition(place->end, QTextCursor::KeepAnchor);
    viewer.setTextCursor(cursor);  // which scrolls to the selection's end
    viewer.SetVerticalPosition(top);
}

}  // namespace cp
