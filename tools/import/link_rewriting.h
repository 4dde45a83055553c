#pragma once

#include "page_edits.h"

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The directory the government serves both compiled pages from.
inline constexpr std::string_view kPagesDirectory = "https://www.planalto.gov.br/ccivil_03/decreto-lei/";

// `reference` resolved against the directory `base` (which ends with '/').
// Absolute addresses ("http:", "mailto:", ...) and links within the page
// ("#art5") stay as they are.
std::string AbsoluteAddress(std::string_view base, std::string_view reference);

// Rewrites the relative href, src and background values of the page's tags.
std::vector<PageEdit> LinkEdits(std::string_view page, std::string_view base);

// Declares Windows-1252: an existing charset declaration gets that value, or
// a <meta> goes right behind <head>.
std::vector<PageEdit> CharsetEdits(std::string_view page);

}  // namespace cp
