#pragma once

#include "reading/code_links.h"
#include "reading/linked_document.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// A code's links, and its document as the text view shows them.
struct LinkedCode {
    CodeLinks links;
    std::string shown;  // LinkedDocument
    std::vector<LinkedEdit> edits;  // what made `shown` of the document
};

// The links of code `code`, whose document is `document`, leading
// into the parts of either code.
LinkedCode LinkCode(Code code, std::string_view document, const BothCodesParts& parts);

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
