#include "section_html.h"

#include "heading_level.h"
#include "struck_text.h"

#include <algorithm>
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

std::vector<AnchorAt> AnchorsIn(std::string_view document) {
    std::vector<AnchorAt> anchors;
    for (std::size_t at = document.find(kAnchorStart); at != std::string_view::npos;
         at = document.find(kAnchorStart, at + 1)) {
        const std::size_t name = at + kAnchorStart.size();
        const std::size_t end = document.find(kAnchorEnd, name);
        if (end == std::string_view::npos) break;
        anchors.push_back({at, document.substr(name, end - name)});
    }
    return anchors;
}

FirstAnchors::FirstAnchors(std::string_view document) : document_(document) {
    for (const AnchorAt& anchor : AnchorsIn(document)) first_.try_emplace(anchor.name, anchor.at);
}

std::size_t FirstAnchors::Find(std::string_view heading) const {
    if (heading.find(kAnchorEnd) != std::string_view::npos) return document_.find(AnchorOf(heading));
    const auto found = first_.find(heading);
    return found == first_.end() ? std::string_view::npos : found->second;
}

SourceSpan SectionSpan(std::string_view document, std::string_view heading) {
    const std::size_t at = document.find(AnchorOf(heading));
    return SectionSpanAt(document, heading, at);
}

SourceSpan SectionSpanAt(std::string_view document, std::string_view heading, std::size_t anchorAt) {
    // Locate. A missing anchor leaves the text from position length(anchor) on.
    const std::string anchor = AnchorOf(heading);
    const std::size_t p = anchorAt == std::string_view::npos ? 0 : anchorAt + 1;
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
    const std::size_t begin = std::min(start, document.size());
    return {begin, begin + t.size()};
}

std::string SectionHtml(std::string_view document, std::string_view heading, std::string_view find,
                        const MatchOptions& options) {
    const SourceSpan span = SectionSpan(document, heading);
    const std::string_view t = document.substr(span.begin, span.end - span.begin);
    if (options.hideStruck) {
        const std::string shown = WithoutStruckText(t);
        return find.empty() ? shown : MarkOccurrences(shown, find, options);
    }
    return find.empty() ? std::string(t) : MarkOccurrences(t, find, options);
}

}  // namespace cp
