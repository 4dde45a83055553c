// The links of the text: the page's own and the references it makes, to the
// article or part they cite in either code.
#include "app/window/reader_context.h"
#include "app/viewer/html_viewer.h"
#include "app/commands/reader_tools.h"
#include "app/viewer/view_place.h"
#include "output_qt/qt_text.h"
#include "reading/article_lookup.h"
#include "reading/heading_citation.h"
#include "reading/linked_codes.h"

#include <QComboBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>

namespace cp {

const CodeLink* ReaderTools::ProgramLinkOf(const QUrl& link) {
    const std::optional<Code> code = window_.ShownCode();
    if (!code) return nullptr;
    bool number = false;
    const qulonglong index = link.path().toULongLong(&number);
    const std::vector<CodeLink>& links = window_.Library().Links(*code).links.links;
    return number && index < links.size() ? &links[index] : nullptr;
}

QString ReaderTools::ProgramLinkToolTip(const QUrl& link) {
    const CodeLink* found = ProgramLinkOf(link);
    if (!found || !found->target) return {};
    const LinkTarget& target = *found->target;
    CodeLibrary& library = window_.Library();
    const std::optional<Code> code = target.code;
    if (code && IsHeadingTarget(target, library.PartsOfEither()))
        return FromCp1252(Cp1252View(HeadingTargetToolTip(target, library.Document(*code), library.Index(*code))));
    return FromCp1252(Cp1252View(TargetToolTip(target, library.PartsOfEither())));
}

void ReaderTools::FollowProgramLink(const QUrl& link) {
    Guarded([&] {
        const CodeLink* found = ProgramLinkOf(link);
        if (!found || !found->target) return;
        const LinkTarget target = *found->target;
        const std::optional<Code> code = target.code;
        if (!code) return;
        const std::string heading = HeadingAt(window_.Library().Document(*code), target.begin);
        const std::optional<std::vector<std::string>> path = HeadingPath(*code, heading);
        if (!path) return;
        KeepShownPosition();
        // A heading the search found stays in the search.
        ShowPlace({target.code, *path, window_.InSearchMode()});
        ShowTarget(target);
        RecordShownPlace();
    });
}

std::optional<std::vector<std::string>> ReaderTools::HeadingPath(Code code, const std::string& heading) {
    const StructureTree& index = window_.Library().Index(code);
    // The first heading of that text, as its anchor's first place begins its section.
    for (StructureTree::NodeId node = 0; node < index.Size(); ++node)
        if (index.At(node).text == heading) return PathTo(index, node);
    return std::nullopt;
}

void ReaderTools::ShowTarget(const LinkTarget& target) {
    HtmlViewer& viewer = html_;
    if (!target.anchor.empty()) {
        if (const std::optional<int> at = AnchorPosition(*viewer.document(), FromCp1252(Cp1252View(target.anchor))))
            ShowInUpperThird(viewer, *at);
        return;
    }
    const std::optional<Code> code = target.code;
    if (!code) return;
    const CodeParts& parts = window_.Library().Parts(*code);
    const Article& article = parts.articles[target.article];
    if (target.part) {
        SelectPart(*code, article, *target.part);
    } else if (!article.parts.empty()) {
        // The whole article, from "Art. N" below its rubrica.
        SelectParagraphs(*code, article, article.parts.front().firstParagraph, article.endParagraph);
    }
}

}  // namespace cp
