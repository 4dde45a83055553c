#pragma once

#include <string_view>

namespace cp {

// Windows-1252 bytes, labelled as such where they leave the plain C++ for
// Unicode text. Made only explicitly and never turned back into a plain
// string by itself, so that at that crossing the codes' bytes cannot be taken
// for UTF-8, nor UTF-8 for them. A view: it must not outlive its string.
class Cp1252View {
public:
    constexpr explicit Cp1252View(std::string_view bytes) noexcept : bytes_(bytes) {}
    constexpr std::string_view Bytes() const noexcept { return bytes_; }

private:
    std::string_view bytes_;
};

}  // namespace cp
