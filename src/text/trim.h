#pragma once

#include <string_view>

namespace cp {

// Removes every byte of code 0 to 32 at both ends; a non-breaking space (160) stays.
constexpr std::string_view TrimControls(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
    return text;
}

}  // namespace cp
