#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Cuts a fuzz input at its first two NUL bytes into three texts; missing
// parts are empty. The last part may itself hold NUL bytes.
inline std::array<std::string_view, 3> SplitFuzzInput(std::string_view input) {
    std::array<std::string_view, 3> parts{};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t nul = input.find('\0');
        if (nul == std::string_view::npos) {
            parts[i] = input;
            return parts;
        }
        parts[i] = input.substr(0, nul);
        input.remove_prefix(nul + 1);
    }
    parts[2] = input;
    return parts;
}
