#include "search_topics.h"

#include "index/index_lines.h"
#include "index/load_index.h"
#include "index/tree_building.h"
#include "text/cp1252.h"
#include "text/heading_level.h"
#include "text/section_html.h"
#include "text/shown_text.h"
#include "text/struck_text.h"

#include <string>
#include <unordered_set>

namespace cp {
namespace {

// The parent of each line: the nearest preceding line of strictly lower level,
// or -1. This is where the back walk of the ancestor search lands.
std::vector<long> ParentsByLevel(const std::vector<int>& levels) {
    std::vector<long> parents(levels.size(), -1);
    std::vector<long> open;  // indices whose levels strictly increase
    for (std::size_t i = 0; i < levels.size(); ++i) {
        while (!open.empty() && levels[static_cast<std::size_t>(open.back())] >= levels[i]) open.pop_back();
        parents[i] = open.empty() ? -1 : open.back();
        open.push_back(static_cast<long>(i));
    }
    return parents;
}

}  // namespace

std::vector<std::string_view> CollectMatchingLines(std::string_view document,
                                                   std::span<const std::string_view> lines,
                                                   std::string_view find,
                                                   const YieldToEvents& yield,
                                                   const MatchOptions& options) {
    std::vector<std::string_view> result;
    const std::string key = ComparableFindText(find, options);
    if (lines.empty()) return result;

    std::vector<int> levels(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) levels[i] = HeadingLevel(lines[i]);
    const std::vector<long> parents = ParentsByLevel(levels);

    std::unordered_set<std::string> collected;  // upper-cased: equality ignoring case
    std::vector<std::size_t> walk;
    std::string own;

    // The working copy is the document from `work` on: one offset, never a copy.
    std::size_t work = 0;
    auto findInWork = [&](const std::string& anchor) -> std::size_t {  // 1-based, 0 when absent
        if (work >= document.size()) return 0;
        const std::size_t at = document.find(anchor, work);
        return at == std::string_view::npos ? 0 : at - work + 1;
    };

    std::string anchor = AnchorOf(lines[0]);
    std::size_t p = findInWork(anchor);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (yield) yield();
        // Drop the first p + L - 1 bytes of the working copy.
        work = std::min(document.size(), work + p + anchor.size() - 1);
        std::string_view ownText;
        if (i + 1 < lines.size()) {
            anchor = AnchorOf(lines[i + 1]);
            const std::size_t q = findInWork(anchor);
            if (q > 1) ownText = document.substr(work, q - 1);
            p = q;  // the next line's anchor is looked for in this same working copy
        } else {
            ownText = document.substr(work);
        }
        if (key.empty() || ownText.size() < key.size()) continue;
        const std::string unstruck = options.hideStruck ? WithoutStruckText(ownText) : std::string();
        const std::string_view shown = ComparableShownText(options.hideStruck ? unstruck : ownText, options, own);
        if (!ShownTextContains(shown, key, options.wholeWords)) continue;

        walk.clear();
        for (long n = static_cast<long>(i); n >= 0; n = parents[static_cast<std::size_t>(n)]) {
            if (collected.contains(UpperCase(lines[static_cast<std::size_t>(n)]))) break;
            walk.push_back(static_cast<std::size_t>(n));
        }
        for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
            collected.insert(UpperCase(lines[*it]));
            result.push_back(lines[*it]);
        }
    }
    return result;
}

bool SearchTopics(const DocumentStore& store, Code code, std::string_view find, StructureTree& result,
                  const YieldToEvents& yield, const MatchOptions& options, std::optional<std::string_view> document) {
    result.Clear();
    const std::string text = ReadIndexFile(IndexFilePath(store, code));
    const std::vector<std::string_view> lines = SplitIndexLines(text);
    const std::vector<std::string_view> found = CollectMatchingLines(document.value_or(store.CurrentHtml), lines, find, yield, options);
    BuildTree(result, found);
    return !found.empty();
}

}  // namespace cp
