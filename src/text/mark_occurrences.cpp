/*
 * Copies a fragment and puts mark-up around each occurrence of a find text. The fragment is mapped
 * to its shown text, the search runs there, and the source spans it returns steer the copying.
 * Occurrences and hidden mark-up both come in source order, so one forward pass over each is
 * enough.
 */
#include "text/mark_occurrences.h"

#include "text/occurrences.h"

namespace cp {
namespace {

// Appends html[begin, end) to `out`, each stretch between pieces of mark-up
// wrapped. `hidden` moves on past the mark-up it has passed.
void AppendWrapped(std::string_view html, std::size_t begin, std::size_t end,
                   std::vector<SourceSpan>::const_iterator& hidden, std::vector<SourceSpan>::const_iterator hiddenEnd,
                   std::string& out) {
    while (hidden != hiddenEnd && hidden->end <= begin) ++hidden;
    std::size_t at = begin;
    while (at < end) {
        // With "bc" sought in `ab<i>cd</i>`, the occurrence is [1, 6) and the tag [2, 5): "b" is
        // wrapped, the tag copied bare, then "c" wrapped.
        const bool tagInside = hidden != hiddenEnd && hidden->begin < end;
        const std::size_t stretchEnd = tagInside ? hidden->begin : end;
        // Mark-up directly at `at` leaves an empty stretch, which must not get an empty pair of
        // marks.
        if (stretchEnd > at) {
            out += kMarkOpen;
            out.append(html, at, stretchEnd - at);
            out += kMarkClose;
        }
        if (!tagInside) break;
        out.append(html, hidden->begin, hidden->end - hidden->begin);
        at = hidden->end;
        ++hidden;
    }
}

}  // namespace

std::string MarkOccurrences(std::string_view html, std::string_view find, const MatchOptions& options) {
    const std::string key = ComparableFindText(find, options);
    if (key.empty()) return std::string(html);
    const ShownText shown = MapShownText(html, options);
    std::string result;
    result.reserve(html.size() + 64);
    // Shared by all occurrences and only moved forward, which relies on their being sorted and not
    // overlapping.
    auto hidden = shown.hidden.cbegin();
    std::size_t copied = 0;  // html before this offset is in the result
    for (const TextOccurrence& occurrence : FindOccurrences(shown, key, options.wholeWords)) {
        result.append(html, copied, occurrence.source.begin - copied);
        AppendWrapped(html, occurrence.source.begin, occurrence.source.end, hidden, shown.hidden.cend(), result);
        copied = occurrence.source.end;
    }
    result.append(html, copied, std::string_view::npos);
    return result;
}

}  // namespace cp
