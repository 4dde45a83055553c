#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cp::synthetic {

// A word that stands in most articles, and one that stands nowhere in any
// generated document (markup included), as a user would type them.
inline constexpr std::string_view kFrequentWord = "pena";
inline constexpr std::string_view kAbsentWord = "xyzzy";

inline constexpr std::uint64_t kPenalSeed = 1;
inline constexpr std::uint64_t kProcedureSeed = 2;

// The size of the full Código de Processo Penal of the corpus, measured now;
// 879,599 bytes when the corpus is absent.
std::size_t FullProcedureCodeSize();

// One code: its document and its index file, both Windows-1252 with CR LF.
struct SyntheticCode {
    std::string html;
    std::string index;
    std::vector<std::string> headings;  // index order, which is anchor order
    std::string largestTitle;           // the "TÍTULO" heading with the longest section
};

// A document of at least `targetBytes` (it overshoots by less than one
// article) with headings of all eight levels. The same seed and size give
// the same bytes on every run and platform.
SyntheticCode MakeSyntheticCode(std::size_t targetBytes, std::uint64_t seed);

// Writes dados/cpenal.htm, cpenal.idx, cpropenal.htm and cpropenal.idx below
// `directory`, each document of about `documentBytes`. Throws Failure.
void WriteDataDirectory(const std::filesystem::path& directory, std::size_t documentBytes);

}  // namespace cp::synthetic
