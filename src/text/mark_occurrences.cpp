#include "text/mark_occurrences.h"

#include <algorithm>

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
    return MarkFoundOccurrences(html, shown, FindOccurrences(shown, key, options.wholeWords));
}

std::string MarkFoundOccurrences(std::string_view html, const ShownText& shown, std::span<const TextOccurrence> found,
                                 std::span<const MarkupAt> added) {
    std::string result;
    std::size_t addedBytes = 0;
    for (const MarkupAt& markup : added) addedBytes += markup.markup.size();
    result.reserve(html.size() + addedBytes + 64);
    auto hidden = shown.hidden.cbegin();
    auto next = added.begin();
    const auto at = [&](const MarkupAt& markup) { return std::min(markup.at, html.size()); };
    std::size_t copied = 0;  // html before this offset is in the result
    // Copies html up to `to`, the added mark-up in front of its bytes and of `to` too.
    const auto copyThrough = [&](std::size_t to) {
        for (; next != added.end() && at(*next) <= to; ++next) {
            result.append(html, copied, at(*next) - copied);
            copied = at(*next);
            result += next->markup;
        }
        result.append(html, copied, to - copied);
        copied = to;
    };
    for (const TextOccurrence& occurrence : found) {
        copyThrough(occurrence.source.begin);
        // Mark-up added inside the occurrence parts its marking as the page's own does.
        for (; next != added.end() && at(*next) < occurrence.source.end; ++next) {
            AppendWrapped(html, copied, at(*next), hidden, shown.hidden.cend(), result);
            copied = at(*next);
            result += next->markup;
        }
        AppendWrapped(html, copied, occurrence.source.end, hidden, shown.hidden.cend(), result);
        copied = occurrence.source.end;
    }
    copyThrough(html.size());
    return result;
}

}  // namespace cp
