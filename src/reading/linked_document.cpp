#include "reading/linked_document.h"

#include <algorithm>

namespace cp {
namespace {

struct Edit {
    std::size_t at = 0;
    std::size_t erase = 0;
    std::string insert;
    // Among edits at one place: ends first, then starts.
    int order = 0;
};

constexpr int kCloses = 0;
constexpr int kOpens = 1;

// Wraps each stretch of text in [begin, end) between `open` and `close`, so
// that no tag of the page lies inside the new element.
void WrapText(std::string_view document, std::size_t begin, std::size_t end, const std::string& open,
              std::string_view close, std::vector<Edit>& edits) {
    std::size_t at = begin;
    while (at < end) {
        std::size_t tag = document.find('<', at);
        if (tag == std::string_view::npos || tag > end) tag = end;
        if (tag > at) {
            edits.push_back({at, 0, open, kOpens});
            edits.push_back({tag, 0, std::string(close), kCloses});
        }
        if (tag >= end) break;
        const std::size_t tagEnd = document.find('>', tag);
        if (tagEnd == std::string_view::npos) break;
        at = tagEnd + 1;
    }
}

}  // namespace

std::string LinkAddress(std::size_t index) { return std::string(kLinkScheme) + ":" + std::to_string(index); }
std::string LinkedDocument(std::string_view document, const CodeLinks& links, std::vector<LinkedEdit>* made) {
    std::vector<Edit> edits;
    for (std::size_t i = 0; i < links.links.size(); ++i) {
        const CodeLink& link = links.links[i];
        if (link.hrefEnd > link.hrefBegin) {
            if (link.target) edits.push_back({link.hrefBegin, link.hrefEnd - link.hrefBegin, LinkAddress(i), kOpens});
        } else {
            WrapText(document, link.begin, link.end, "<a href=\"" + LinkAddress(i) + "\">", "</a>", edits);
        }
    }
    for (const UnlinkedReference& reference : links.unlinked)
        if (reference.reason == UnlinkedReason::OldNumbering)
            WrapText(document, reference.begin, reference.end,
                     "<span title=\"" + std::string(kOldNumberingToolTip) + "\">", "</span>", edits);
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    std::string linked;
    linked.reserve(document.size() + document.size() / 4);
    std::size_t copied = 0;
    for (const Edit& edit : edits) {
        if (edit.at < copied) continue;  // never inside what an earlier edit replaced
        linked.append(document.substr(copied, edit.at - copied));
        linked += edit.insert;
        copied = edit.at + edit.erase;
        if (made) made->push_back({edit.at, edit.erase, edit.insert.size()});
    }
    linked.append(document.substr(copied));
    return linked;
}

std::vector<std::size_t> LinkedOffsets(std::span<const LinkedEdit> edits, std::span<const std::size_t> offsets) {
    std::vector<std::size_t> moved;
    moved.reserve(offsets.size());
    auto edit = edits.begin();
    std::size_t added = 0;
    std::size_t erased = 0;
    for (const std::size_t offset : offsets) {
        // A text byte is never inside what an edit erased (an href's value).
        for (; edit != edits.end() && edit->at <= offset; ++edit) {
            added += edit->inserted;
            erased += edit->erased;
        }
        moved.push_back(offset + added - erased);
    }
    return moved;
}

}  // namespace cp
