#pragma once

#include "data_problem.h"

#include <string_view>
#include <vector>

namespace cp {

// Bytes that Windows-1252 does not hold or that betray another encoding:
// NUL, the five undefined bytes, UTF-8 (byte-order mark or multi-byte
// sequences throughout), and for a page a charset declared otherwise.
std::vector<DataProblem> CheckWindows1252(std::string_view fileName, std::string_view bytes, bool isPage);

}  // namespace cp
