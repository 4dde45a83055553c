// key NUL index NUL document -> CollectMatchingLines and F3's walk, with and
// without each match option. Results are index lines, never two equal ignoring case; with
// distinct lines they keep file order and every result's parent comes before
// it. The search's quick form of the shown text agrees with the marking's.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "index/index_lines.h"
#include "search/mark_walk.h"
#include "search/search_topics.h"
#include "text/cp1252.h"
#include "text/heading_level.h"
#include "text/shown_text.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

void CheckQuickShownText(std::string_view document, std::string_view find, const cp::MatchOptions& options) {
    const std::string key = cp::ComparableFindText(find, options);
    std::string buffer;
    const bool quick = cp::ShownTextContains(cp::ComparableShownText(document, options, buffer), key);
    const bool mapped = !key.empty() && cp::MapShownText(document, options).text.find(key) != std::string::npos;
    FuzzCheck(quick == mapped, "the quick containment test agrees with the mapped text");
}

void CheckResults(std::span<const std::string_view> lines, std::string_view document, std::string_view key,
                  const cp::MatchOptions& options) {
    const std::vector<std::string_view> found = cp::CollectMatchingLines(document, lines, key, {}, options);
    if (key.empty()) FuzzCheck(found.empty(), "an empty key finds nothing");

    std::unordered_map<const char*, std::size_t> lineAt;  // lines begin at distinct bytes
    std::unordered_set<std::string> distinct;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lineAt[lines[i].data()] = i;
        distinct.insert(cp::UpperCase(lines[i]));
    }
    const bool linesDistinct = distinct.size() == lines.size();

    std::unordered_set<std::string> collected;
    std::unordered_set<std::size_t> collectedLines;
    std::size_t previous = 0;
    for (const std::string_view entry : found) {
        const auto line = lineAt.find(entry.data());
        FuzzCheck(line != lineAt.end() && lines[line->second] == entry, "every result is an index line");
        FuzzCheck(collected.insert(cp::UpperCase(entry)).second, "no result twice, ignoring case");
        if (!linesDistinct) continue;

        const std::size_t i = line->second;
        FuzzCheck(collectedLines.empty() || i > previous, "results keep file order");
        previous = i;
        const int level = cp::HeadingLevel(lines[i]);
        for (std::size_t j = i; j-- > 0;) {
            if (cp::HeadingLevel(lines[j]) < level) {
                FuzzCheck(collectedLines.contains(j), "a result's parent is collected before it");
                break;
            }
        }
        collectedLines.insert(i);
    }
}

// F3's walk over the listed headings never visits an occurrence twice: its
// stops come in the order of the code and never overlap.
void CheckWalk(std::span<const std::string_view> lines, std::string_view document, std::string_view key,
               const cp::MatchOptions& options) {
    const std::vector<std::string_view> found = cp::CollectMatchingLines(document, lines, key, {}, options);
    cp::ListedSections sections(document, found, key, options);
    std::size_t visitedEnd = 0;
    for (const cp::MarkStop& stop : cp::AllStops(sections)) {
        const cp::SourceSpan mark = sections.MarkAt(stop);
        FuzzCheck(mark.begin >= visitedEnd, "each occurrence is visited once, in the order of the code");
        visitedEnd = mark.end;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [key, index, document] = SplitFuzzInput(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string_view> lines = cp::SplitIndexLines(index);
    for (const bool ignoreAccents : {false, true}) {
        for (const bool hideStruck : {false, true}) {
            for (const bool wholeWords : {false, true}) {
                const cp::MatchOptions options{
                    .ignoreAccents = ignoreAccents, .hideStruck = hideStruck, .wholeWords = wholeWords};
                CheckResults(lines, document, key, options);
                CheckWalk(lines, document, key, options);
            }
        }
        CheckQuickShownText(document, key, {.ignoreAccents = ignoreAccents});
    }
    return 0;
}
