#pragma once

#include "page_edits.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// A piece of a page that a browser would run: a <script> or <noscript>
// element, an on... event attribute, or a javascript:, vbscript: or data:
// address in a link or a source.
struct ActiveContent {
    std::size_t at = 0;
    std::size_t length = 0;
    std::string what;  // "<script>", "onclick", "href=\"javascript:\"" (for messages)
};

// Every piece, in page order.
std::vector<ActiveContent> FindActiveContent(std::string_view page);

// Edits that take every piece out; the page's words stay as they are.
std::vector<PageEdit> ActiveContentEdits(std::string_view page);

}  // namespace cp
