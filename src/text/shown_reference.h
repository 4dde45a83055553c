#pragma once

#include <cstddef>
#include <string_view>

namespace cp {

// What a reader sees for the '&' that begins `text`, a step of the walk of
// the shown text (text/shown_walker.h): the Windows-1252 byte of a character
// reference, a combining mark that goes with the character before it, or,
// when it is no reference, the '&' itself.
struct ShownReference {
    bool mark = false;
    unsigned char byte = '&';  // when not a mark
    char32_t codePoint = 0;    // the mark
    std::size_t length = 1;    // bytes of `text` it stands for
};

ShownReference ReadShownReference(std::string_view text);

}  // namespace cp
