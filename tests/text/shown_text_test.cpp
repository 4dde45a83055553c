/*
 * Checks the conversion of HTML into the upper-cased, blank-collapsed text that searches compare,
 * and the way back from it to the HTML. MapShownText is the full form, giving for each character
 * the byte range it came from and the ranges of hidden mark-up. ComparableShownText is the quick
 * form for a yes-or-no search through ShownTextContains. Both have to agree, because a section
 * found by the one is marked by the other. Search text goes through ComparableFindText, which
 * shapes case and blanks alike but decodes nothing.
 */
#include "text/shown_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ShownCase {
    const char* name;
    std::string html;
    std::string shown;  // upper-cased, blank runs as one blank
    // The default lets a row leave the options out; only the accent case sets them.
    cp::MatchOptions options = {};
};

class ShownTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextTest, IsTheTextAReaderSeesInComparableForm) {
    const ShownCase& c = GetParam();
    EXPECT_EQ(cp::MapShownText(c.html, c.options).text, c.shown);
}

// Some rows fix less obvious choices. "&#150;" is taken as the Windows-1252 byte 0x96, while
// "&#8730;" has no byte there and becomes "?". A combining mark joins the letter before it, or is
// dropped when no composed letter exists. Folding accents turns \xC7 into "C" but leaves the ring
// on \xC5.
std::vector<ShownCase> ShownCases() {
    return {
        {"TagsLeaveNothing", "<p align=\"center\">a<b>b</b></p>", "AB"},
        {"QuotedGreaterThanStaysInTheTag", "<a title=\"x>y\">z</a>", "Z"},
        {"CommentsAndScriptsShowNothing", "a<!-- b -->c<script>d</script>e<style>f</style>", "ACE"},
        {"TagCutOffByTheEndShowsNothing", "a<a href=\"x", "A"},
        {"LessThanThatOpensNoTagIsText", "a < b", "A < B"},
        {"ReferencesAreDecoded", "&aacute;&#231;&#xE3;&amp;&lt;&#150;", "\xC1\xC7\xC3&<\x96"},
        {"ReferenceWithoutSemicolonIsDecoded", "&nbsp-", " -"},
        {"UnknownReferenceIsText", "&xyz;", "&XYZ;"},
        {"ReferenceWithoutSemicolonEndsAtTheLongestKnownName", "&ampA&ltb&nbspx", "&A<B X"},
        {"CharacterWindows1252LacksIsAQuestionMark", "&#8730;", "?"},
        {"BlankRunsAreOneBlank", " a\t\r\n\xA0&nbsp;b ", " A B "},
        {"BlankRunGoesOnAcrossATag", "a <br> b", "A B"},
        {"CombiningMarkComposes", "i&#769;e&#770;c&#807;", "\xCD\xCA\xC7"},
        {"CombiningMarkWithoutCompositeIsDropped", "q&#769;", "Q"},
        {"CombiningMarkAfterABlankIsDropped", " &#769;", " "},
        {"AccentsFoldOnRequest", "\xE1&eacute;i&#769;\xC7\xE5", "AEIC\xC5", {.ignoreAccents = true}},
    };
}

INSTANTIATE_TEST_SUITE_P(Fragments, ShownTextTest, ::testing::ValuesIn(ShownCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShownText, MapsEveryCharacterToItsBytesAndListsTheMarkUp) {
    const cp::ShownText shown = cp::MapShownText("<b>a&amp;</b>  c", {});
    EXPECT_EQ(shown.text, "A& C");
    // Stops the test on a wrong count, since the loop below indexes by the expected list.
    ASSERT_EQ(shown.characters.size(), 4u);
    // Ranges are half-open byte offsets: "&amp;" covers 4 to 9 and shows one character, and the
    // two blanks at 13 to 15 share one.
    const std::vector<std::pair<std::size_t, std::size_t>> expected = {{3, 4}, {4, 9}, {13, 15}, {15, 16}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown.characters[i].begin, expected[i].first) << i;
        EXPECT_EQ(shown.characters[i].end, expected[i].second) << i;
    }
    ASSERT_EQ(shown.hidden.size(), 2u);
    EXPECT_EQ(shown.hidden[0].begin, 0u);
    EXPECT_EQ(shown.hidden[0].end, 3u);
    EXPECT_EQ(shown.hidden[1].begin, 9u);
    EXPECT_EQ(shown.hidden[1].end, 13u);
}

// A typed "&amp;" is searched for as those five characters, not as an ampersand.
TEST(ShownText, FindTextIsUpperCasedWithBlankRunsAsOneAndNothingDecoded) {
    EXPECT_EQ(cp::ComparableFindText(" a  \t&amp;\xE7 ", {}), " A &AMP;\xC7 ");
    EXPECT_EQ(cp::ComparableFindText("a\xE7\xE3o", {.ignoreAccents = true}), "ACAO");
}

// The search's quick form reads the same text as the marking's.
TEST(ShownText, ContainmentInTheQuickFormAgreesWithTheMappedText) {
    const std::vector<std::string> htmls = {"a  b", "a <i> </i> b", "a\r\n\r\nb c", " a", "a ", "ab", "a&nbsp; b  ",
                                            "x a  a  b y", "<p>a</p> <p>b</p>"};
    // Leading, trailing and doubled blanks are where two ways of collapsing runs could differ. For
    // example "a <i> </i> b" maps to "A B", so the key for "a  b" must be found and the one for "
    // a" must not.
    const std::vector<std::string> finds = {"a b", " a", "a ", " b", "b ", " ", "a  b", "ab", "a b ", " a b", "a a b",
                                            "x", "b y"};
    std::string buffer;
    for (const std::string& html : htmls) {
        const std::string mapped = cp::MapShownText(html, {}).text;
        for (const std::string& find : finds) {
            const std::string key = cp::ComparableFindText(find, {});
            EXPECT_EQ(cp::ShownTextContains(cp::ComparableShownText(html, {}, buffer), key),
                      mapped.find(key) != std::string::npos)
                << '"' << html << "\" / \"" << find << '"';
        }
    }
}

// Kept out of the agreement test above because std::string::find reports an empty key at position
// 0, whereas ShownTextContains has to say no.
TEST(ShownText, EmptyKeyIsContainedNowhere) {
    std::string buffer;
    EXPECT_FALSE(cp::ShownTextContains(cp::ComparableShownText("abc", {}, buffer), ""));
}

}  // namespace
