#pragma once

#include "reading/article_parts.h"
#include "wordings/calendar_day.h"
#include "wordings/wording_chains.h"

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// A section as it read on a day, for the viewer.
struct SectionOnDate {
    // HTML, Windows-1252: the section's headings as today, then each article
    // with each part in the wording it had on the day; articles and parts
    // not yet in force left out, their rubricas too; parts revoked by then
    // shown as "(Revogado)"; a part whose wording turns on an unknown entry
    // into force shown both ways, one under the other, each labelled. Empty
    // before the code took effect.
    std::string html;
    // "art. 157, § 3º (Lei nº 13.654, de 2018)": the parts shown both ways.
    std::vector<std::string> doubtfulParts;
    // "art. 121-A: incluído pela Lei nº 14.994, de 09/10/2024".
    std::vector<std::string> notYetInForce;
    // "art. 157: Lei nº 13.654, de 23/04/2018, em vigor desde 24/04/2018":
    // the acts that gave a wording shown in the years before the day.
    std::vector<std::string> recentActs;
    // "O Código Penal entrou em vigor em 01/01/1942.": the day is refused.
    std::string refusal;
};

// How far back a wording shown counts as recent, for naming its act.
inline constexpr int kRecentYears = 5;

// Today's section as a stretch of its code's parts, built once for the code:
// the paragraphs [first, end) of `parts`, with the articles that begin among
// them.
struct SectionParts {
    const CodeParts& parts;
    std::size_t first = 0;
    std::size_t end = 0;
};

// `today` is the section as the text view shows it today.
SectionOnDate BuildSectionOnDate(const CodeWordings& wordings, const SectionParts& today, const CalendarDay& day);

// The banner over the text: "Texto em DD/MM/AAAA, reconstituído das redações
// anteriores pela vigência dos atos; confira no DOU", then the recent acts,
// the parts shown both ways and those not yet in force. Windows-1252.
std::string SectionOnDateBanner(const SectionOnDate& section, const CalendarDay& day);

// "Comparar com o texto atual": the section as a word diff from its text on
// `day` to today's, part by part, each part with its sub-parts; each changed
// part headed by its citation and the acts that changed it since ("art. 157,
// § 3º: Lei nº 13.654, de 23/04/2018"), the parts that did not change as
// they read. HTML, Windows-1252.
std::string SectionComparisonHtml(const CodeWordings& wordings, const SectionParts& today, const CalendarDay& day);

}  // namespace cp
