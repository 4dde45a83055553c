#include "output/css_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {
namespace {

struct Length {
    std::string_view value;
    std::optional<double> pixels;
};

TEST(CssLengthPixels, ConvertsEveryAbsoluteUnitAtNinetySixPixelsPerInch) {
    const Length cases[] = {
        {"35px", 35},        {"1cm", 96 / 2.54}, {"10mm", 96 / 2.54}, {"1in", 96},   {"12pt", 16},
        {"1pc", 16},         {"40q", 96 / 2.54}, {" 1.5CM ", 1.5 * 96 / 2.54},     {"2em", 26},
        {"-0.5em", -6.5},    {"0", 0},           {"+3px", 3},          {".5in", 48}, {"1cm !important", 96 / 2.54},
        {"3", std::nullopt}, {"", std::nullopt}, {"cm", std::nullopt}, {"1 cm", std::nullopt},
        {"1.2.3px", std::nullopt}, {"10%", std::nullopt}, {"1vw", std::nullopt}, {"inf", std::nullopt},
    };
    for (const Length& c : cases) {
        const std::optional<double> pixels = CssLengthPixels(c.value, 13);
        ASSERT_EQ(pixels.has_value(), c.pixels.has_value()) << c.value;
        if (pixels) {
            EXPECT_NEAR(*pixels, *c.pixels, 1e-9) << c.value;
        }
    }
}

TEST(CssFontSizePoints, CountsRelativeSizesFromTheParentAndKeywordsFromTheTable) {
    const CssKeywordSizes keywords = {6.75, 7.5, 9.75, 12, 13.5, 18, 24, 36};
    const Length cases[] = {
        {"xx-small", 6.75}, {"x-small", 7.5}, {"small", 9.75}, {"MEDIUM", 12},      {"large", 13.5},
        {"x-large", 18},    {"xx-large", 24}, {"xxx-large", 36}, {"smaller", 10 / 1.2}, {"larger", 12},
        {"150%", 15},       {"0.8em", 8},     {"10pt", 10},      {"16px", 12},       {"1cm", 72 / 2.54},
        {"-1pt", std::nullopt}, {"medio", std::nullopt}, {"inherit", std::nullopt}, {"12", std::nullopt},
    };
    for (const Length& c : cases) {
        const std::optional<double> points = CssFontSizePoints(c.value, 10, keywords);
        ASSERT_EQ(points.has_value(), c.pixels.has_value()) << c.value;
        if (points) {
            EXPECT_NEAR(*points, *c.pixels, 1e-9) << c.value;
        }
    }
}

TEST(ForEachCssDeclaration, GivesEachNameAndValueTrimmedAndSkipsWhatHasNoColon) {
    std::vector<std::string> read;
    ForEachCssDeclaration(" text-indent : 1cm;;font-family:&quot;arial&quot;,sans-serif; color ;margin-top:0 ",
                          [&](const CssDeclaration& d) { read.push_back(std::string(d.name) + "=" + std::string(d.value)); });
    const std::vector<std::string> expected = {"text-indent=1cm", "font-family=&quot", "margin-top=0"};
    EXPECT_EQ(read, expected);
}

}  // namespace
}  // namespace cp
