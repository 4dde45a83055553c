#pragma once

#include <string>
#include <string_view>

namespace cp {

// The HTML with the wording of struck elements (strike, s and del, in any
// letter case) left out: the text and character references inside them go,
// every tag stays, so paragraphs, line breaks and anchors are where they
// were. As in a browser, a struck element left open goes on until its end tag
// or the end of the input. Windows-1252 in and out; linear.
std::string WithoutStruckText(std::string_view html);

// Whether a tag's name is one of the struck elements'.
bool IsStruckElement(std::string_view tagName);

}  // namespace cp
