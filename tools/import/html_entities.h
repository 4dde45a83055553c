#pragma once

#include <cstddef>
#include <string_view>

namespace cp {

// Decodes the character reference at the start of `text` (which begins with
// '&') into one Windows-1252 byte. Returns the reference's length, 0 when it
// is not one this decoder knows; a character Windows-1252 lacks becomes '?'.
// Numeric references 128 to 159 stand for the Windows-1252 byte of that value,
// as browsers read them (&#150; is the en dash).
std::size_t DecodeCharacterReference(std::string_view text, char& decoded);

}  // namespace cp
