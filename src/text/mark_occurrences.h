#pragma once

#include "text/match_options.h"
#include "text/occurrences.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace cp {

inline constexpr std::string_view kMarkOpen = "<font color=\"#ff0000\"><strong>";
inline constexpr std::string_view kMarkClose = "</strong></font>";

// Wraps the occurrences of `find` in the text that `html` shows (ShownText),
// left to right, skipping the character behind each occurrence
// (FindOccurrences). Each stretch
// of an occurrence that lies between tags is wrapped on its own, so no
// mark-up goes inside a tag or a character reference, and taking the
// mark-up out gives `html` back.
std::string MarkOccurrences(std::string_view html, std::string_view find, const MatchOptions& options = {});

// Mark-up put in front of the byte `at` of an HTML text.
struct MarkupAt {
    std::size_t at;
    std::string markup;
};

// The same marking of `found`, the occurrences (FindOccurrences) in `shown`,
// which is MapShownText(html): for the text view, which marks what the search
// found already. Each of `added` (by `at`, ascending; several at one byte in
// their order) goes in as if `html` held it there; it must leave the shown
// text as it is, as an empty anchor does, and the result is the marking of
// `html` with it.
std::string MarkFoundOccurrences(std::string_view html, const ShownText& shown, std::span<const TextOccurrence> found,
                                 std::span<const MarkupAt> added = {});

// Whether the marking put at least one mark into `html`.
inline bool HasMark(std::string_view html) { return html.find(kMarkOpen) != std::string_view::npos; }

}  // namespace cp
