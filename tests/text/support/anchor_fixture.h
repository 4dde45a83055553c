#pragma once

#include <string>
#include <string_view>

namespace cp::testing {

// An anchor spelled out independently of the code under test.
inline std::string Anchor(std::string_view name) { return "<A NAME=\"" + std::string(name) + "\">"; }

// Keywords in Windows-1252, for building fixtures.
inline constexpr std::string_view kTitulo = "T\xCDTULO";
inline constexpr std::string_view kSubtitulo = "SUBT\xCDTULO";
inline constexpr std::string_view kCapitulo = "CAP\xCDTULO";
inline constexpr std::string_view kSecao = "Se\xE7\xE3o";
inline constexpr std::string_view kSubsecao = "Subse\xE7\xE3o";

inline std::string Join(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

}  // namespace cp::testing
