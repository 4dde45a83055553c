#pragma once

#include "text/match_options.h"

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

// Whether the marking put at least one mark into `html`.
inline bool HasMark(std::string_view html) { return html.find(kMarkOpen) != std::string_view::npos; }

}  // namespace cp
