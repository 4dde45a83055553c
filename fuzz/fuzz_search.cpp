// key NUL index NUL document -> CollectMatchingLines, F3's walk and the list of occurrences, with and
// without each match option. Results are index lines, never two equal ignoring case; with
// distinct lines they keep file order and every result's parent comes before
// it. The search's quick form of the shown text agrees with the marking's.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "index/index_lines.h"
#include "reading/article_parts.h"
#include "search/mark_walk.h"
#include "search/occurrence_list.h"
#include "search/search_topics.h"
#include "text/cp1252.h"
#include "text/heading_level.h"
#include "text/shown_text.h"

#include <cstddef>
#include <cstdint>
#include <set>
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

bool Holds(const std::vector<cp::SourceSpan>& marks, const cp::SourceSpan& mark) {
    for (const cp::SourceSpan& m : marks)
        if (m.begin == mark.begin && m.end == mark.end) return true;
    return false;
}

// The sections begin in the order of the listing, and a section marks every
// occurrence that a section within it marks.
bool SectionsAgree(cp::ListedSections& sections) {
    for (std::size_t h = 0; h < sections.Size(); ++h) {
        if (h > 0 && sections.Section(h).begin < sections.Section(h - 1).begin) return false;
        for (const cp::SourceSpan& mark : sections.Marks(h)) {
            for (std::size_t other = 0; other < sections.Size(); ++other) {
                const cp::SourceSpan& section = sections.Section(other);
                if (section.begin <= mark.begin && mark.end <= section.end && !Holds(sections.Marks(other), mark))
                    return false;
            }
        }
    }
    return true;
}

// F3's walk over the listed headings visits each occurrence that a listed
// heading shows exactly once, in the order of the code, and the list of
// occurrences has one row per stop, whether built at once or a few rows at a time.
void CheckWalk(std::span<const std::string_view> lines, std::string_view document, std::string_view key,
               const cp::MatchOptions& options, const cp::CodeParts& parts) {
    const std::vector<std::string_view> found = cp::CollectMatchingLines(document, lines, key, {}, options);
    cp::ListedSections sections(document, found, key, options);
    const std::vector<cp::MarkStop> stops = cp::AllStops(sections);
    std::size_t visitedEnd = 0;
    std::set<std::pair<std::size_t, std::size_t>> visited;
    for (const cp::MarkStop& stop : stops) {
        const cp::SourceSpan mark = sections.MarkAt(stop);
        FuzzCheck(mark.begin >= visitedEnd, "no occurrence is visited twice, and they come in the order of the code");
        visitedEnd = mark.end;
        visited.insert({mark.begin, mark.end});
    }
    // Where the listed sections come in the order of the code and agree on
    // what is text (mark-up cut in the middle of a quote can read otherwise
    // from another start), every occurrence a listed heading shows is visited.
    if (SectionsAgree(sections)) {
        for (std::size_t h = 0; h < sections.Size(); ++h)
            for (const cp::SourceSpan& mark : sections.Marks(h))
                FuzzCheck(visited.contains({mark.begin, mark.end}), "every occurrence a listed heading shows is visited");
    }

    const cp::OccurrenceList list(sections, document, parts);
    FuzzCheck(list.Size() == stops.size(), "the list has one row per stop of the walk");
    cp::OccurrenceList later(sections, document, parts, cp::OccurrenceList::Building::Later);
    while (!later.Extend(3)) {
    }
    FuzzCheck(later.Size() == list.Size(), "the list built a little at a time is the same");
    for (std::size_t row = 0; row < list.Size(); ++row) {
        FuzzCheck(list.Stop(row) == stops[row] && later.Citation(row) == list.Citation(row), "rows in the walk's order");
        FuzzCheck(list.RowOf(stops[row]) == row && list.RowOf(list.ShownStop(row)) == row, "each stop finds its row");
        const cp::OccurrenceContext context = list.Context(row);
        FuzzCheck(context.begin <= context.end && context.end <= context.text.size(), "the occurrence is in its context");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [key, index, document] = SplitFuzzInput(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string_view> lines = cp::SplitIndexLines(index);
    const cp::CodeParts parts = cp::BuildCodeParts(document);
    for (const bool ignoreAccents : {false, true}) {
        for (const bool hideStruck : {false, true}) {
            for (const bool wholeWords : {false, true}) {
                const cp::MatchOptions options{
                    .ignoreAccents = ignoreAccents, .hideStruck = hideStruck, .wholeWords = wholeWords};
                CheckResults(lines, document, key, options);
                CheckWalk(lines, document, key, options, parts);
            }
        }
        CheckQuickShownText(document, key, {.ignoreAccents = ignoreAccents});
    }
    return 0;
}
