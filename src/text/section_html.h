#pragma once

#include <string>
#include <string_view>

namespace cp {

inline constexpr std::string_view kAnchorStart = "<A NAME=\"";
inline constexpr std::string_view kAnchorEnd = "\">";
inline constexpr std::string_view kMarkOpen = "<font color=\"#ff0000\"><strong>";
inline constexpr std::string_view kMarkClose = "</strong></font>";

// `<A NAME="` + heading + `">`.
std::string AnchorOf(std::string_view heading);

// The section of `heading` in `document`: from behind its anchor to the anchor
// that ends it by the heading's level, with every occurrence of `find`
// (compared upper-cased, untrimmed) wrapped in red bold mark-up. Never fails.
std::string SectionHtml(std::string_view document, std::string_view heading, std::string_view find);

// Wraps the occurrences of `find` in `text` in the mark-up, left to right,
// skipping the byte behind each occurrence.
std::string MarkOccurrences(std::string_view text, std::string_view find);

}  // namespace cp
