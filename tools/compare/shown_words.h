#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The words of an HTML fragment as a reader sees them: tags dropped,
// character references decoded, split at blanks. Windows-1252.
std::vector<std::string> ShownWords(std::string_view html);

}  // namespace cp
