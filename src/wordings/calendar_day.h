#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cp {

// A day of the civil calendar, the way the law dates its acts.
struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
    friend auto operator<=>(const CalendarDay&, const CalendarDay&) = default;
};

// "10/03/2018" (also "10/3/2018"): a real day of a four-digit year, or none.
std::optional<CalendarDay> ParseCalendarDay(std::string_view text);

// "10/03/2018".
std::string FormatCalendarDay(const CalendarDay& day);

bool IsRealDay(int year, int month, int day);

}  // namespace cp
