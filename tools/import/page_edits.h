#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// Replaces `length` bytes at `at` (0 to insert) by `replacement`.
struct PageEdit {
    std::size_t at = 0;
    std::size_t length = 0;
    std::string replacement;
};

// Applies edits that do not overlap, in any order given. Insertions at an
// offset come before a replacement that starts there, and otherwise edits at
// the same offset keep their given order.
std::string ApplyEdits(std::string_view page, std::vector<PageEdit> edits);

}  // namespace cp
