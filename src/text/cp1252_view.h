#pragma once

#include <string_view>

namespace cp {

// Windows-1252 bytes, said to be so where they leave the plain C++ for
// Unicode text. It is made only on purpose and is never read as a plain
// string, so that the codes' bytes and UTF-8 text cannot take each other's
// place at that crossing. A view: it outlives no string it is made from.
class Cp1252View {
public:
    constexpr explicit Cp1252View(std::string_view bytes) noexcept : bytes_(bytes) {}
    constexpr std::string_view Bytes() const noexcept { return bytes_; }

private:
    std::string_view bytes_;
};

}  // namespace cp
