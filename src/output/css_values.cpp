#include "output/css_values.h"

#include "text/cp1252.h"
#include "text/html_attributes.h"

#include <charconv>
#include <string>

namespace cp {
namespace {

struct Unit {
    std::string_view name;
    double pixels;  // in one of it; 0 for em
};

constexpr Unit kUnits[] = {
    {"px", 1.0}, {"pt", 96.0 / 72.0}, {"pc", 16.0},        {"cm", 96.0 / 2.54},
    {"mm", 9.6 / 2.54}, {"q", 2.4 / 2.54}, {"in", 96.0}, {"em", 0.0},
};

constexpr std::string_view kKeywords[] = {"xx-small", "x-small", "small",   "medium",
                                          "large",    "x-large", "xx-large", "xxx-large"};

struct Number {
    double value = 0;
    std::string_view unit;
};

// A CSS number and what follows it; from_chars would also take "inf" and
// hexadecimal forms, which CSS does not.
std::optional<Number> ReadNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t digits = i;
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) ++i;
    if (i == digits) return std::nullopt;
    std::string number(text.substr(text[0] == '+' ? 1 : 0, i - (text[0] == '+' ? 1 : 0)));
    Number read;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), read.value);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    read.unit = text.substr(i);
    return read;
}

}  // namespace

std::string_view TrimCssBlanks(std::string_view text) {
    while (!text.empty() && IsHtmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsHtmlSpace(text.back())) text.remove_suffix(1);
    // "!important" changes nothing here: each element has one style.
    if (const std::size_t bang = text.find('!'); bang != std::string_view::npos) return TrimCssBlanks(text.substr(0, bang));
    return text;
}

std::optional<double> CssLengthPixels(std::string_view value, double emPixels) {
    const std::optional<Number> number = ReadNumber(TrimCssBlanks(value));
    if (!number) return std::nullopt;
    if (number->unit.empty()) return number->value == 0 ? std::optional<double>(0.0) : std::nullopt;
    for (const Unit& unit : kUnits) {
        if (EqualIgnoringCase(unit.name, number->unit))
            return number->value * (unit.pixels == 0 ? emPixels : unit.pixels);
    }
    return std::nullopt;
}

std::optional<double> CssFontSizePoints(std::string_view value, double parentPoints,
                                        const CssKeywordSizes& keywordPoints) {
    value = TrimCssBlanks(value);
    for (std::size_t i = 0; i < std::size(kKeywords); ++i) {
        if (EqualIgnoringCase(kKeywords[i], value)) return keywordPoints[i];
    }
    if (EqualIgnoringCase(value, "smaller")) return parentPoints / kCssSizeStep;
    if (EqualIgnoringCase(value, "larger")) return parentPoints * kCssSizeStep;
    const std::optional<Number> number = ReadNumber(value);
    if (!number || number->value < 0) return std::nullopt;
    if (number->unit == "%") return parentPoints * number->value / 100.0;
    const std::optional<double> pixels = CssLengthPixels(value, parentPoints * kPixelsPerPoint);
    if (!pixels) return std::nullopt;
    return *pixels / kPixelsPerPoint;
}

}  // namespace cp
