#include "section_html.h"

#include "cp1252.h"
#include "heading_level.h"

#include <string>

namespace cp {
namespace {

// 1-based position of the first occurrence of `needle` in `hay`, 0 when there
// is none or either is empty.
std::size_t Find(std::string_view needle, std::string_view hay) {
    if (needle.empty() || hay.empty()) return 0;
    const std::size_t at = hay.find(needle);
    return at == std::string_view::npos ? 0 : at + 1;
}

// The part of `text` that begins at 1-based position `s`.
std::string_view From(std::string_view text, std::size_t s) {
    return s > text.size() ? std::string_view{} : text.substr(s - 1);
}

std::string AnchorPrefix(int level) {
    return std::string(kAnchorStart) + std::string(HeadingKeywords[static_cast<std::size_t>(level)]);
}

}  // namespace

std::string AnchorOf(std::string_view heading) {
    std::string anchor;
    anchor.reserve(kAnchorStart.size() + heading.size() + kAnchorEnd.size());
    anchor += kAnchorStart;
    anchor += heading;
    anchor += kAnchorEnd;
    return anchor;
}

std::string SectionHtml(std::string_view document, std::string_view heading, std::string_view find) {
    // Locate. A missing anchor leaves the text from position length(anchor) on.
    const std::string anchor = AnchorOf(heading);
    const std::size_t p = Find(anchor, document);
    const std::size_t start = p > 0 ? p - 1 + anchor.size() : anchor.size() - 1;
    std::string_view t = start < document.size() ? document.substr(start) : std::string_view{};

    const int level = HeadingLevel(heading);
    std::size_t s = 1;
    int k0 = level;
    if (level <= 1) {
        // A part or a book runs over its first title: the cut search starts
        // behind that title anchor's `<A NAME="`.
        s = Find(AnchorPrefix(2), t) + kAnchorStart.size();
        k0 = 2;
    } else if (level == kLevelWithoutKeyword) {
        k0 = 6;
    }

    auto cutAt = [&](std::string_view prefix) {
        const std::size_t q = Find(prefix, From(t, s));
        if (q > 0) t = t.substr(0, s + q - 2);
    };
    if (level == kLevelWithoutKeyword) cutAt(kAnchorStart);
    for (int k = k0; k >= 0; --k) cutAt(AnchorPrefix(k));

    if (find.empty()) return std::string(t);
    return MarkOccurrences(t, find);
}

std::string MarkOccurrences(std::string_view text, std::string_view find) {
    const std::string key = UpperCase(find);
    const std::string upper = UpperCase(text);
    const std::string_view w(upper);
    std::string result;
    if (key.empty()) return std::string(text);
    result.reserve(text.size() + 64);
    std::size_t copied = 0;  // text before this index is in the result
    std::size_t from = 0;    // where the next search in the upper-cased copy begins
    while (from < w.size()) {
        const std::size_t at = w.find(key, from);
        if (at == std::string_view::npos) break;
        result.append(text, copied, at - copied);
        result += kMarkOpen;
        result.append(text, at, key.size());
        result += kMarkClose;
        copied = at + key.size();
        from = copied + 1;  // the byte behind an occurrence is never searched
    }
    result.append(text, copied, std::string_view::npos);
    return result;
}

}  // namespace cp
