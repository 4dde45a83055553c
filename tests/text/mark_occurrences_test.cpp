#include "text/section_html.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "[" and "]" stand for the open and close mark-up in the expectations.
std::string Marked(std::string_view pattern) {
    std::string out;
    for (const char c : pattern) {
        if (c == '[') out += cp::kMarkOpen;
        else if (c == ']') out += cp::kMarkClose;
        else out += c;
    }
    return out;
}

struct MarkCase {
    const char* name;
    std::string text;
    std::string find;
    std::string marked;  // with [ and ]
};

class MarkOccurrencesTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkOccurrencesTest, WrapsOccurrencesLeftToRightSkippingTheByteBehindEach) {
    const MarkCase& c = GetParam();
    EXPECT_EQ(cp::MarkOccurrences(c.text, c.find), Marked(c.marked));
}

std::vector<MarkCase> MarkCases() {
    return {
        {"SkipsTheByteBehindAnOccurrence", "AAA", "a", "[A]A[A]"},
        {"AdjacentOccurrenceIsNotMarked", "abab", "AB", "[ab]ab"},
        {"EveryOtherOfARun", "aaaaa", "A", "[a]a[a]a[a]"},
        {"OccurrenceTwoBytesLaterIsMarked", "abxab", "ab", "[ab]x[ab]"},
        {"TrailingBlankOfTheFindTextCounts", "x,x y", "x ", "x,[x ]y"},
        {"LeadingBlankOfTheFindTextCounts", "furto, furto", " FURTO", "furto,[ furto]"},
        {"AccentedLettersMatchAcrossCaseAndKeepTheirOwnCase", "\xE7" "a\xC7", "\xE7", "[\xE7]a[\xC7]"},
        {"DiaeresisYMatchesItsCapital", "\xFF", "\x9F", "[\xFF]"},
        {"SharpSIsNotExpanded", "\xDF", "SS", "\xDF"},
        {"CharacterReferenceIsMatchedAsStored", "les&atilde;o", "\xE3", "les&atilde;o"},
        {"OccurrenceAtTheEndIsClosedByTheLastBytes", "ab", "b", "a[b]"},
        {"WholeTextIsOneOccurrence", "Furto", "furto", "[Furto]"},
        {"EmptyFindTextMarksNothing", "abc", "", "abc"},
        {"AbsentFindTextMarksNothing", "abc", "d", "abc"},
        {"FindTextLongerThanTheTextMarksNothing", "ab", "abc", "ab"},
        {"EmptyTextStaysEmpty", "", "a", ""},
    };
}

INSTANTIATE_TEST_SUITE_P(Texts, MarkOccurrencesTest, ::testing::ValuesIn(MarkCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
