#pragma once

#include "reading/code_links.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The address of a link inside the program: "remissao:12", the link's index
// in its code's table.
inline constexpr std::string_view kLinkScheme = "remissao";
std::string LinkAddress(std::size_t index);

// The document as the text view shows it: the page's links that now lead
// inside the program carry LinkAddress, each reference of the text is a link
// of its own, and a reference left as text for the old numbering says why in
// its title. Only tags are added: the shown text is the document's.
// `edits`, when given, gets each change made, in the document's order.
struct LinkedEdit {
    std::size_t at = 0;  // the document's byte where `erased` bytes gave way to `inserted` ones
    std::size_t erased = 0;
    std::size_t inserted = 0;
};
std::string LinkedDocument(std::string_view document, const CodeLinks& links,
                           std::vector<LinkedEdit>* edits = nullptr);

// Where the text bytes `offsets` (ascending) of the document stand in its
// linked form, which `edits` made: behind every tag added at or before them.
std::vector<std::size_t> LinkedOffsets(std::span<const LinkedEdit> edits, std::span<const std::size_t> offsets);

}  // namespace cp
