#pragma once

#include "reading/code_links.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace cp {

// The address of a link inside the program: "remissao:12", the link's index
// in its code's table.
inline constexpr std::string_view kLinkScheme = "remissao";
std::string LinkAddress(std::size_t index);

// The document as the text view shows it: the page's links that now lead
// inside the program carry LinkAddress, each reference of the text is a link
// of its own, and a reference left as text for the old numbering says why in
// its title. Only tags are added: the shown text is the document's.
std::string LinkedDocument(std::string_view document, const CodeLinks& links);

}  // namespace cp
