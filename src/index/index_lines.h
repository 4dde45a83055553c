#pragma once

#include <string_view>
#include <vector>

namespace cp {

// Splits an index file's bytes into lines: CR, LF and CR LF each end a line
// (after a line one CR, then one LF, are skipped, so LF CR and CR CR LF are two
// breaks); a final terminator adds no empty line; a NUL byte ends the text.
// The views point into `text`.
std::vector<std::string_view> SplitIndexLines(std::string_view text);

}  // namespace cp
