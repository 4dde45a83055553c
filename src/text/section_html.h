#pragma once

#include "text/mark_occurrences.h"
#include "text/match_options.h"
#include "text/shown_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cp {

inline constexpr std::string_view kAnchorStart = "<A NAME=\"";
inline constexpr std::string_view kAnchorEnd = "\">";

// `<A NAME="` + heading + `">`.
std::string AnchorOf(std::string_view heading);

// One `<A NAME="name">` of a document: where it stands, and its name.
struct AnchorAt {
    std::size_t at = 0;
    std::string_view name;
};

// Every anchor of `document`, in order, from one pass.
std::vector<AnchorAt> AnchorsIn(std::string_view document);

// Where each heading's anchor first stands in a document, from one pass over
// it; `document` must outlive this.
class FirstAnchors {
public:
    explicit FirstAnchors(std::string_view document);
    // npos when the document holds none. A name holding the anchor's own end
    // is not one the pass can read: that one is searched for.
    std::size_t Find(std::string_view heading) const;

private:
    std::string_view document_;
    std::unordered_map<std::string_view, std::size_t> first_;
};

// Where SectionHtml cuts the section of `heading` out of `document`.
SourceSpan SectionSpan(std::string_view document, std::string_view heading);
// The same with the heading's anchor looked up already: where it first stands
// in `document`, npos when nowhere.
SourceSpan SectionSpanAt(std::string_view document, std::string_view heading, std::size_t anchorAt);

// The section of `heading` in `document`: from behind its anchor to the anchor
// that ends it by the heading's level, struck wording left out on request,
// with every occurrence of `find` in its shown text (MarkOccurrences) wrapped
// in red bold mark-up. Never fails.
std::string SectionHtml(std::string_view document, std::string_view heading, std::string_view find,
                        const MatchOptions& options = {});

}  // namespace cp
