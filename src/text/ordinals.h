#pragma once

#include "text/cp1252.h"

#include <string_view>

namespace cp {

// The pages write the ordinal of "§ 4º" as "º", as a degree sign "°", or as a
// raised, often underlined o (`4<sup><u>o</u></sup>`, `9<u><sup>o</sup></u>`);
// a reader sees "4º" every time. These rules say which of them, right after a
// digit, is the ordinal indicator, so that the search, the marks and the
// parts of an article read them alike.
inline constexpr unsigned char kMasculineOrdinal = 0xBA;  // º
inline constexpr unsigned char kFeminineOrdinal = 0xAA;   // ª
inline constexpr unsigned char kDegreeSign = 0xB0;        // °

// The element that raises its text: an o or an a in it, after a digit, is an
// ordinal indicator.
inline bool IsRaisingElement(std::string_view tagName) {
    return tagName.size() == 3 && EqualIgnoringCase(tagName, "sup");
}

// The indicator that `c`, written right after a digit, stands for: "º" for
// "º", "°" and a raised o; "ª" for "ª" and a raised a; 0 when it is none.
constexpr unsigned char OrdinalAfterDigit(unsigned char c, bool raised) {
    if (c == kMasculineOrdinal || c == kDegreeSign) return kMasculineOrdinal;
    if (c == kFeminineOrdinal) return kFeminineOrdinal;
    if (raised && (c == 'o' || c == 'O')) return kMasculineOrdinal;
    if (raised && (c == 'a' || c == 'A')) return kFeminineOrdinal;
    return 0;
}

// The indicator that `c`, written right after the character `previous`,
// stands for: after a digit as OrdinalAfterDigit says; after an n, a raised o
// is the "º" of "nº" (`Lei n<sup>o</sup> 11.719`); 0 when it is none.
constexpr unsigned char OrdinalAfter(unsigned char previous, unsigned char c, bool raised) {
    if (IsAsciiDigit(static_cast<char>(previous))) return OrdinalAfterDigit(c, raised);
    if ((previous == 'n' || previous == 'N') && raised && (c == 'o' || c == 'O')) return kMasculineOrdinal;
    return 0;
}

// In typed text nothing is raised: an o right after a digit is the indicator
// when no letter follows it ("§ 4o", "4o."), never in "4os" or "40".
constexpr unsigned char TypedOrdinalAfterDigit(unsigned char c, unsigned char next) {
    if ((c == 'o' || c == 'O') && !IsCp1252Letter(next)) return kMasculineOrdinal;
    return OrdinalAfterDigit(c, false);
}

constexpr bool IsOrdinalIndicator(unsigned char c) { return c == kMasculineOrdinal || c == kFeminineOrdinal; }

// What goes on a word or a number for "Palavras inteiras": letters, digits
// and the ordinal indicator; blanks and punctuation end it.
constexpr bool ContinuesWord(unsigned char c) {
    return IsCp1252Letter(c) || IsAsciiDigit(static_cast<char>(c)) || IsOrdinalIndicator(c);
}

}  // namespace cp
