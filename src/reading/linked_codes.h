#pragma once

#include "reading/code_links.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp {

// Both codes' links, and their documents as the text view shows them. Found
// once, since the documents never change during a run.
struct LinkedCodes {
    BothCodesParts parts;  // what the links lead to, held by the caller
    std::array<CodeLinks, 2> links;
    std::array<std::string, 2> shown;  // LinkedDocument of each code
};

LinkedCodes LinkBothCodes(std::string_view penal, std::string_view procedure, const BothCodesParts& parts);

// The heading whose anchor is the last one at or before byte `at` of the
// document: the deepest heading whose section holds that byte. Empty when
// no anchor stands before it.
std::string HeadingAt(std::string_view document, std::size_t at);

// The document bytes of a heading's section, as SectionHtml cuts it.
struct SectionBytes {
    std::size_t begin = 0;
    std::size_t end = 0;
};
SectionBytes SectionBytesOf(std::string_view document, std::string_view heading);

}  // namespace cp
