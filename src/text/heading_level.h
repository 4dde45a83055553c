#pragma once

#include <array>
#include <string_view>

namespace cp {

// Keywords exactly as the documents store them, in Windows-1252; the index of
// a keyword is the level of the headings it leads. Level 7: no keyword.
inline constexpr std::array<std::string_view, 7> HeadingKeywords = {
    "PARTE", "LIVRO", "T\xCDTULO", "SUBT\xCDTULO", "CAP\xCDTULO", "Se\xE7\xE3o", "Subse\xE7\xE3o",
};
inline constexpr int kLevelWithoutKeyword = 7;

// The level of a heading text by the keyword its upper-cased form begins with.
// A prefix test only, on the text as given (not trimmed).
int HeadingLevel(std::string_view text);

}  // namespace cp
