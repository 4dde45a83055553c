/*
 * Checks, reads and writes days in the form dd/mm/yyyy. ParseCalendarDay moves one position
 * through the text with ReadNumber and returns a day only if IsRealDay accepts it.
 */
#include "wordings/calendar_day.h"

#include "text/cp1252.h"

#include <cstdio>

namespace cp {
namespace {

// Digits at `at`, at most `most` of them; none when there are none.
std::optional<int> ReadNumber(std::string_view text, std::size_t& at, std::size_t most) {
    // The limit `most` also keeps the value far from overflowing an int.
    const std::size_t start = at;
    int value = 0;
    while (at < text.size() && at - start < most && IsAsciiDigit(text[at])) value = value * 10 + (text[at++] - '0');
    if (at == start) return std::nullopt;
    return value;
}

}  // namespace

bool IsRealDay(int year, int month, int day) {
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes kDays. February counts 29 days here; the last line
    // takes the 29th back in common years, so 1900 lacks it and 2000 has it.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month != 2 || day < 29 || leap;
}

std::optional<CalendarDay> ParseCalendarDay(std::string_view text) {
    std::size_t at = 0;
    const auto day = ReadNumber(text, at, 2);
    if (!day || at == text.size() || text[at++] != '/') return std::nullopt;
    const auto month = ReadNumber(text, at, 2);
    if (!month || at == text.size() || text[at++] != '/') return std::nullopt;
    const std::size_t yearStart = at;
    const auto year = ReadNumber(text, at, 4);
    // "10/3/98" fails for its two-digit year, "10/03/2018x" for what follows.
    if (!year || at - yearStart != 4 || at != text.size() || !IsRealDay(*year, *month, *day)) return std::nullopt;
    return CalendarDay{*year, *month, *day};
}

std::string FormatCalendarDay(const CalendarDay& day) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", day.day, day.month, day.year);
    return text;
}

}  // namespace cp
