#pragma once

#include "wordings/calendar_day.h"
#include "wordings/wording_chains.h"

#include <cstddef>
#include <string>
#include <vector>

namespace cp {

// A part as it read on a day: the wording of the latest act dated on or
// before it. Wordings are dated by their act's date, not by its entry into
// force: the pages rarely say when an act took effect.
struct PartOnDate {
    const Wording* wording = nullptr;  // none: the part did not exist yet
    bool revoked = false;              // the wording is a revocation
    // Acts known by their year alone whose year holds the day: whether they
    // had given their wording by then is not known. The wording before
    // them is the one shown.
    std::vector<std::size_t> uncertainActs;
    // A later wording whose note names no act: when it came is not known.
    bool undatedLater = false;

    bool Exists() const { return wording != nullptr; }
};

PartOnDate PartOn(const CodeWordings& wordings, const PartChain& chain, const CalendarDay& day);

// "Redação original (1940)", "Lei nº 8.072, de 25/07/1990", "Lei nº 9.426,
// de 1996 (data incerta)"; for a wording whose note names no act, its
// change alone ("Redação sem ato indicado na nota").
std::string WordingSource(const CodeWordings& wordings, const Wording& wording);

}  // namespace cp
