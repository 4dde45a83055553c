#pragma once

#include <string>
#include <string_view>

namespace cp {

// The section of `heading` as the reader gets it: with `hideStruck`, struck
// wording left out first, so that no mark falls inside wording not shown;
// then every occurrence of `find` marked as SectionHtml marks it.
std::string ShownSection(std::string_view document, std::string_view heading, std::string_view find,
                         bool hideStruck);

// Whether the marking put at least one mark into `html`.
bool HasMark(std::string_view html);

}  // namespace cp
