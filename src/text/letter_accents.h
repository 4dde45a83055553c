#pragma once

namespace cp {

// The Windows-1252 letter that `base` followed by the combining mark `mark`
// (U+0300 to U+036F) composes, or 0 when Windows-1252 has none.
unsigned char ComposedLetter(unsigned char base, char32_t mark);

constexpr bool IsCombiningMark(char32_t codePoint) { return codePoint >= 0x300 && codePoint <= 0x36F; }

// The letter without its grave, acute, circumflex, tilde, diaeresis or
// cedilla (á -> a, Ç -> C, ÿ -> y); every other byte as it is.
unsigned char WithoutAccent(unsigned char byte);

}  // namespace cp
