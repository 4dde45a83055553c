// Ir para artigo: from a reference typed as lawyers write it straight to the
// article, in either code.
#include "app/form_civil.h"
#include "app/html_viewer.h"
#include "app/reader_tools.h"
#include "index/index_lines.h"
#include "index/load_index.h"
#include "index/tree_building.h"
#include "output/qt_text.h"
#include "reading/article_lookup.h"

#include <QComboBox>
#include <QTextCursor>
#include <QTreeWidget>

namespace cp {
namespace {

const QString kArticleNotFound = QStringLiteral("Artigo não encontrado: ");

}  // namespace

void ReaderTools::GoToArticleClick() {
    // OK on an empty field is as good as Cancelar.
    const std::optional<QString> typed = dialogs_->AskArticle(&window_);
    if (typed && !typed->trimmed().isEmpty()) GoToArticle(*typed);
}

void ReaderTools::GoToArticle(const QString& typed) {
    Guarded([&] {
        const std::optional<ArticleQuery> query = ParseArticleQuery(ToCp1252(typed));
        const int code = query && query->code ? *query->code : window_.cCodigo->currentIndex();
        const std::optional<std::vector<std::string>> path =
            query ? ArticlePath(code, query->article) : std::nullopt;
        if (!path) {
            window_.Messages().ShowError(&window_, kArticleNotFound + typed);
            return;
        }
        KeepShownPosition();
        ShowPlace({code, *path, false});
        ScrollToParagraph(*query);
        // One move, however many headings the change of code showed on the way.
        RecordShownPlace();
    });
}

std::optional<std::vector<std::string>> ReaderTools::ArticlePath(int code, const ArticleNumber& article) const {
    if (code != 0 && code != 1) return std::nullopt;
    StructureTree otherCode;
    if (code != window_.cCodigo->currentIndex()) {
        // Read without making that code current: nothing changes unless it holds the article.
        ReadIndexTree(window_.Store(), code, otherCode);
    }
    const StructureTree& index = code == window_.cCodigo->currentIndex() ? window_.Indice : otherCode;
    const std::optional<StructureTree::NodeId> node = FindArticle(index, article);
    if (!node) return std::nullopt;
    return PathTo(index, *node);
}

void ReaderTools::ScrollToParagraph(const ArticleQuery& query) {
    HtmlViewer& viewer = *window_.html;
    const std::optional<std::size_t> at = FindParagraph(ToCp1252(viewer.document()->toPlainText()), query);
    if (!at) return;
    QTextCursor cursor(viewer.document());
    cursor.setPosition(static_cast<int>(*at));
    viewer.SetVerticalPosition(viewer.VerticalPosition() + viewer.cursorRect(cursor).top());
}

}  // namespace cp
