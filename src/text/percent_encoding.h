#pragma once

#include <string>
#include <string_view>

namespace cp {

// `bytes` with every byte that is not printable ASCII (a blank, a control,
// the bytes of an accented letter), '%' and each byte of `alsoEncoded` as %XX
// in upper-case hex: "art32§1" in UTF-8 -> "art32%C2%A71".
std::string PercentEncoded(std::string_view bytes, std::string_view alsoEncoded);

}  // namespace cp
