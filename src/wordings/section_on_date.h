#pragma once

#include "wordings/calendar_day.h"
#include "wordings/wording_chains.h"

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// A section as it read on a day, for the viewer.
struct SectionOnDate {
    // HTML, Windows-1252: the section's headings as today, then each article
    // with each part in the wording it had on the day; parts not yet
    // included left out, parts revoked by then shown as "(Revogado)".
    std::string html;
    // "art. 121-A (Lei nº 14.994, de 2024)": the parts whose wording on the
    // day turns on an act known by its year alone.
    std::vector<std::string> uncertainParts;
};

// `section` is today's section HTML as the viewer shows it.
SectionOnDate BuildSectionOnDate(const CodeWordings& wordings, std::string_view section, const CalendarDay& day);

// The banner over the text: "Texto em DD/MM/AAAA, reconstituído das redações
// anteriores pela data das leis, não pela sua vigência; confira no DOU", then
// the parts whose date is uncertain. Windows-1252.
std::string SectionOnDateBanner(const SectionOnDate& section, const CalendarDay& day);

}  // namespace cp
