#pragma once

#include "reading/code_links.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cp {

// The address of a link inside the program: "remissao:12", the link's index
// in its code's table.
inline constexpr std::string_view kLinkScheme = "remissao";
std::string LinkAddress(std::size_t index);

// The names of the marks put where a target's bytes begin and end.
std::string TargetBeginName(std::size_t at);
std::string TargetEndName(std::size_t at);

// The document as the text view shows it: the page's links that now lead
// inside the program carry LinkAddress, each reference of the text is a link
// of its own, a reference left as text for the old numbering says why in its
// title, and a mark stands at both ends of each of `targets`, the byte
// ranges that links of either code lead to. Only tags are added: the shown
// text is the document's.
std::string LinkedDocument(std::string_view document, const CodeLinks& links,
                           const std::vector<std::pair<std::size_t, std::size_t>>& targets);

}  // namespace cp
