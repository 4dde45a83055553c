#pragma once

#include "data_problem.h"
#include "page_edits.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// A piece of a page that the written file may not hold (see allowed_markup.h),
// found as a browser reads the page: an element that holds a program or
// another document (with all it holds), the tags of any other element outside
// the allowed list, an attribute outside it, an address of another scheme
// than http, https or mailto, a style's url(...) or expression(...).
struct ActiveContent {
    std::size_t at = 0;
    std::size_t length = 0;
    std::string replacement;  // what takes the piece's place; empty for most
    std::string what;         // "<script>", "<xmp>", "onclick", "href=\"javascript:\"" (UTF-8, for messages)
};

// How addresses without a scheme are judged: a page that the importer is
// about to rewrite makes them absolute on its own server, and a written file
// keeps none, as a browser would read them against the file's own place.
enum class RelativeAddresses { MadeAbsolute, Refused };

// Every piece, in page order, none inside another.
std::vector<ActiveContent> FindActiveContent(std::string_view page,
                                             RelativeAddresses relative = RelativeAddresses::Refused);

// Edits that take every piece out; the page's other bytes stay as they are.
std::vector<PageEdit> ActiveContentEdits(std::string_view page,
                                         RelativeAddresses relative = RelativeAddresses::Refused);

// The page with every piece taken out, read again until a reading finds none
// (taking out a tag can make markup of what was text). Each piece goes to
// `dropped` with the line it was on, in the page as it stood then, under
// `file`. Throws Failure when a few readings leave some still.
std::string WithoutActiveContent(std::string_view page, RelativeAddresses relative, std::string_view file,
                                 std::vector<DataProblem>& dropped);

}  // namespace cp
