#pragma once

#include <string>
#include <string_view>

namespace cp {

// The SHA-256 digest of `bytes` in 64 lower-case hex digits (FIPS 180-4).
std::string Sha256Hex(std::string_view bytes);

}  // namespace cp
