// The links of the text: the page's own and the references it makes, to the
// article or part they cite in either code.
#include "app/form_civil.h"
#include "app/html_viewer.h"
#include "app/reader_tools.h"
#include "index/load_index.h"
#include "output/qt_text.h"
#include "reading/article_lookup.h"
#include "reading/linked_codes.h"
#include "reading/linked_document.h"

#include <QComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>

namespace cp {
namespace {

// Where the mark named `name` stands in the laid-out document.
std::optional<int> MarkPosition(const QTextDocument& document, const QString& name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorNames().contains(name)) return fragment.fragment().position();
    return std::nullopt;
}

}  // namespace

const CodeLink* ReaderTools::ProgramLinkOf(const QUrl& link) const {
    const int code = window_.cCodigo->currentIndex();
    if (code != 0 && code != 1) return nullptr;
    bool number = false;
    const qulonglong index = link.path().toULongLong(&number);
    const std::vector<CodeLink>& links = window_.Links().links[code].links;
    return number && index < links.size() ? &links[index] : nullptr;
}

QString ReaderTools::ProgramLinkToolTip(const QUrl& link) const {
    const CodeLink* found = ProgramLinkOf(link);
    if (!found || !found->target) return {};
    return FromCp1252(TargetToolTip(*found->target, window_.Links().Parts()));
}

void ReaderTools::FollowProgramLink(const QUrl& link) {
    Guarded([&] {
        const CodeLink* found = ProgramLinkOf(link);
        if (!found || !found->target) return;
        const LinkTarget target = *found->target;
        const DocumentStore& store = window_.Store();
        const std::string heading = HeadingAt(target.code == 0 ? store.PenalHtml : store.ProcedureHtml, target.begin);
        const std::optional<std::vector<std::string>> path = HeadingPath(target.code, heading);
        if (!path) return;
        KeepShownPosition();
        // A heading the search found stays in the search.
        ShowPlace({target.code, *path, window_.InSearchMode()});
        ShowTarget(target);
        RecordShownPlace();
    });
}

std::optional<std::vector<std::string>> ReaderTools::HeadingPath(int code, const std::string& heading) const {
    StructureTree otherCode;
    if (code != window_.cCodigo->currentIndex()) ReadIndexTree(window_.Store(), code, otherCode);
    const StructureTree& index = code == window_.cCodigo->currentIndex() ? window_.Indice : otherCode;
    // The first heading of that text, as its anchor's first place begins its section.
    for (StructureTree::NodeId node = 0; node < index.Size(); ++node)
        if (index.At(node).text == heading) return PathTo(index, node);
    return std::nullopt;
}

void ReaderTools::ShowTarget(const LinkTarget& target) {
    HtmlViewer& viewer = *window_.html;
    if (!target.anchor.empty()) {
        viewer.scrollToAnchor(FromCp1252(target.anchor));
        return;
    }
    const QTextDocument& document = *viewer.document();
    const std::optional<int> begin = MarkPosition(document, QString::fromStdString(TargetBeginName(target.begin)));
    if (!begin) return;
    const std::optional<int> end = MarkPosition(document, QString::fromStdString(TargetEndName(target.begin)));
    QTextCursor selection(viewer.document());
    selection.setPosition(*begin);
    selection.setPosition(end.value_or(document.characterCount() - 1), QTextCursor::KeepAnchor);
    viewer.setTextCursor(selection);
    // The cited part's first line at the top of the view.
    QTextCursor top(viewer.document());
    top.setPosition(*begin);
    viewer.SetVerticalPosition(viewer.VerticalPosition() + viewer.cursorRect(top).top());
}

}  // namespace cp
