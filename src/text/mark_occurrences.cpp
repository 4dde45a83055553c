#include "text/mark_occurrences.h"

#include "text/shown_text.h"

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
        const bool tagInside = hidden != hiddenEnd && hidden->begin < end;
        const std::size_t stretchEnd = tagInside ? hidden->begin : end;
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
    auto hidden = shown.hidden.cbegin();
    std::size_t copied = 0;  // html before this offset is in the result
    std::size_t from = 0;    // where the next search in the shown text begins
    while (from < shown.text.size()) {
        const std::size_t at = shown.text.find(key, from);
        if (at == std::string::npos) break;
        const std::size_t begin = shown.characters[at].begin;
        const std::size_t end = shown.characters[at + key.size() - 1].end;
        result.append(html, copied, begin - copied);
        AppendWrapped(html, begin, end, hidden, shown.hidden.cend(), result);
        copied = end;
        from = at + key.size() + 1;  // the character behind an occurrence is never searched
    }
    result.append(html, copied, std::string_view::npos);
    return result;
}

}  // namespace cp
