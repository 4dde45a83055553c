#pragma once

#include "text/mark_occurrences.h"
#include "text/match_options.h"
#include "text/shown_text.h"

#include <string>
#include <string_view>

namespace cp {

inline constexpr std::string_view kAnchorStart = "<A NAME=\"";
inline constexpr std::string_view kAnchorEnd = "\">";

// `<A NAME="` + heading + `">`.
std::string AnchorOf(std::string_view heading);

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
