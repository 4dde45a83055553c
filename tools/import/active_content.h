#pragma once

#include "page_edits.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// A piece of a page that a browser would run, that would take the reader
// elsewhere by itself or that embeds another document: a <script>,
// <noscript> or <iframe> element; the tag of a frame, frameset, object,
// embed, applet, base, form or link element, or of a <meta> refresh; an
// on... event attribute or a srcdoc; a javascript:, vbscript: or data:
// address in a link or a source.
struct ActiveContent {
    std::size_t at = 0;
    std::size_t length = 0;
    std::string what;  // "<script>", "<base>", "onclick", "href=\"javascript:\"" (for messages)
};

// Every piece, in page order.
std::vector<ActiveContent> FindActiveContent(std::string_view page);

// Edits that take every piece out; the page's words stay as they are.
std::vector<PageEdit> ActiveContentEdits(std::string_view page);

}  // namespace cp
