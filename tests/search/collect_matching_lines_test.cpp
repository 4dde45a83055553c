#include "search/search_topics.h"

#include "anchor_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cp::testing::Anchor;
using cp::testing::Join;
using cp::testing::kCapitulo;
using cp::testing::kTitulo;

const std::string kTit1 = Join(kTitulo, " I");
const std::string kTit2 = Join(kTitulo, " II");
const std::string kCap1 = Join(kCapitulo, " I");
const std::string kCap2 = Join(kCapitulo, " II");

const std::vector<std::string> kCodeLines = {kTit1, kCap1, "Art. 1", "Art. 2", kCap2, "Art. 3", kTit2, "Art. 4"};
const std::string kCodeDocument =
    "preambulo " + Anchor(kTit1) + "Dos crimes" + Anchor(kCap1) + "Do homicidio" + Anchor("Art. 1") +
    "Matar alguem" + Anchor("Art. 2") + "<b>Fur</b>to qualificado" + Anchor(kCap2) + "Da les\xE3o e da ofensa" +
    Anchor("Art. 3") + "Ofender a<br>integridade <i>corporal</i>" + Anchor(kTit2) + "Do patrim\xF4nio" +
    Anchor("Art. 4") + "Subtrair coisa alheia";

struct SearchCase {
    const char* name;
    std::vector<std::string> lines;
    std::string document;
    std::string find;
    std::vector<std::string> collected;
};

class CollectMatchingLinesTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(CollectMatchingLinesTest, CollectsLinesWhoseOwnTextHoldsTheKeyWithTheirAncestors) {
    const SearchCase& c = GetParam();
    const std::vector<std::string_view> lines(c.lines.begin(), c.lines.end());
    const std::vector<std::string_view> found = cp::CollectMatchingLines(c.document, lines, c.find);
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), c.collected);
}

std::vector<SearchCase> CodeCases() {
    return {
        {"KeyUnderASubHeadingCollectsItsAncestors", kCodeLines, kCodeDocument, "matar", {kTit1, kCap1, "Art. 1"}},
        {"MatchInTheFirstLineCollectsItAlone", kCodeLines, kCodeDocument, "crimes", {kTit1}},
        {"LastLinesOwnTextRunsToTheEnd", kCodeLines, kCodeDocument, "alheia", {kTit2, "Art. 4"}},
        {"TextBeforeTheFirstAnchorIsNeverSearched", kCodeLines, kCodeDocument, "preambulo", {}},
        {"WordSplitByTagsMatchesAsAWhole", kCodeLines, kCodeDocument, "furto q", {kTit1, kCap1, "Art. 2"}},
        {"WordsSeparatedOnlyByATagRunTogether", kCodeLines, kCodeDocument, "aintegridade", {kTit1, kCap2, "Art. 3"}},
        {"TagLeavesNoBlankBehind", kCodeLines, kCodeDocument, "a integridade", {}},
        {"KeySpanningTheAnchorBetweenTwoLinesMatchesNeither", kCodeLines, kCodeDocument, "alguemfur", {}},
        {"OwnTextEndsRightBeforeTheNextAnchor", kCodeLines, kCodeDocument, "alguem<", {}},
        {"LeadingBlankOfTheKeyCounts", kCodeLines, kCodeDocument, " alheia", {kTit2, "Art. 4"}},
        {"LeadingBlankOfTheKeyNeedsABlankInTheText", kCodeLines, kCodeDocument, " matar", {}},
        {"TrailingBlankOfTheKeyNeedsABlankInTheText", kCodeLines, kCodeDocument, "alheia ", {}},
        {"AccentedCapitalMatchesTheSmallLetter", kCodeLines, kCodeDocument, "LES\xC3O", {kTit1, kCap2}},
        {"CollectedAncestorEndsTheWalk", kCodeLines, kCodeDocument, "ofen", {kTit1, kCap2, "Art. 3"}},
        {"MatchesUnderTwoTitlesKeepFileOrder", kCodeLines, kCodeDocument, "do ", {kTit1, kCap1, kTit2}},
        {"EmptyKeyOccursNowhere", kCodeLines, kCodeDocument, "", {}},
        {"EmptyIndexFindsNothing", {}, kCodeDocument, "crimes", {}},
    };
}

std::vector<SearchCase> OwnTextCases() {
    const std::vector<std::string> one = {"Art. 1"};
    return {
        {"CharacterReferenceIsDecoded", one, Anchor("Art. 1") + "les&atilde;o", "les\xE3o", {"Art. 1"}},
        {"CharacterReferenceDoesNotMatchAsStored", one, Anchor("Art. 1") + "les&atilde;o", "S&ATILDE;O", {}},
        {"NoBreakSpaceIsABlank", one, Anchor("Art. 1") + "Art.&nbsp;41.", "art. 41", {"Art. 1"}},
        {"LineBreakIsABlank", one, Anchor("Art. 1") + "pris\xE3o\r\n preventiva", "PRIS\xC3O PREVENTIVA", {"Art. 1"}},
        {"BlankRunInTheKeyIsOneBlank", one, Anchor("Art. 1") + "a b", "a  \tb", {"Art. 1"}},
        {"CombiningAccentComposes", one, Anchor("Art. 1") + "feminici&#769;dio", "feminic\xED" "dio", {"Art. 1"}},
        {"ComposedLetterIsNotTheBareOne", one, Anchor("Art. 1") + "feminici&#769;dio", "feminicidio", {}},
        {"TextInsideATagIsNotSearched", one, Anchor("Art. 1") + "<a href=\"furto.htm\">x</a>", "furto", {}},
        {"GreaterThanInTheTextIsText", one, Anchor("Art. 1") + "a > b <i>c</i>", "a > b c", {"Art. 1"}},
        {"TagsAfterAGreaterThanInTheTextGo", one, Anchor("Art. 1") + "a > b <i>c</i>", "<I>C", {}},
        {"TagRemovalGoesOnPastAGreaterThanInTheText", one, Anchor("Art. 1") + "<b>x</b>y>z<i>w", "xy>zw",
         {"Art. 1"}},
        {"TagCutOffByTheEndIsLeftOut", one, Anchor("Art. 1") + "a<b", "A<B", {}},
        {"LessThanThatOpensNoTagIsText", one, Anchor("Art. 1") + "1 < 2", "1 < 2", {"Art. 1"}},
        {"MissingAnchorDropsAllButOneByteOfTheAnchorLength", one, "0123456789abcdefghij", "ghij", {"Art. 1"}},
        {"MissingAnchorDropsNoMoreThanThat", one, "0123456789abcdefghij", "fg", {}},
        {"MissingNextAnchorLeavesTheOwnTextEmpty", {"Art. 1", "Art. 2"}, Anchor("Art. 1") + "furto", "furto", {}},
    };
}

std::vector<SearchCase> IndexLineCases() {
    // "Art. 1 " has no anchor: the working copy loses 17 bytes and keeps `1">furto`.
    const std::vector<std::string> trailingBlank = {kCap1, "Art. 1 ", "Art. 2"};
    const std::string trailingBlankDocument =
        Anchor(kCap1) + "abc" + Anchor("Art. 1") + "furto" + Anchor("Art. 2") + "roubo";
    const std::vector<std::string> outOfOrder = {"Art. 1", "Art. 2", "Art. 3"};
    const std::string outOfOrderDocument = Anchor("Art. 2") + "dois" + Anchor("Art. 1") + "um" + Anchor("Art. 3");
    return {
        {"LineEqualIgnoringCaseToACollectedOneIsNotCollected", {kCap1, "Art. 1", "ART. 1"},
         Anchor(kCap1) + "c" + Anchor("Art. 1") + "furto" + Anchor("ART. 1") + "furto", "furto", {kCap1, "Art. 1"}},
        {"LineEqualIgnoringCaseToAnUncollectedOneIsCollected", {"Art. 1", "ART. 1"},
         Anchor("Art. 1") + "roubo" + Anchor("ART. 1") + "furto", "furto", {"ART. 1"}},
        {"WalkStopsAtALineEqualToACollectedOne", {kCap1, "x", "Cap\xEDtulo i", "y"},
         Anchor(kCap1) + "a" + Anchor("x") + "furto" + Anchor("Cap\xEDtulo i") + "b" + Anchor("y") + "furto", "furto",
         {kCap1, "x", "y"}},
        {"LeadingBlankMakesALineLevelSevenInTheWalk", {kTit1, " " + kCap1, "Art. 1"},
         Anchor(kTit1) + "t" + Anchor(" " + kCap1) + "c" + Anchor("Art. 1") + "furto", "furto", {kTit1, "Art. 1"}},
        {"TrailingBlankLineKeepsItsBlankAndItsOwnTextFollowsTheCut", trailingBlank, trailingBlankDocument,
         "1\">furto", {kCap1, "Art. 1 "}},
        {"TrailingBlankLineOwnTextStartsNoEarlier", trailingBlank, trailingBlankDocument, " 1\">", {}},
        {"LineAfterAMissingAnchorIsFoundAgain", trailingBlank, trailingBlankDocument, "roubo", {kCap1, "Art. 2"}},
        {"AnchorBeforeThePreviousLinesAnchorCountsAsMissing", outOfOrder, outOfOrderDocument, "dois", {}},
        {"LineBeforeAnAnchorThatWasCutOffHasNoOwnText", outOfOrder, outOfOrderDocument, "um", {}},
    };
}

INSTANTIATE_TEST_SUITE_P(Code, CollectMatchingLinesTest, ::testing::ValuesIn(CodeCases()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(OwnText, CollectMatchingLinesTest, ::testing::ValuesIn(OwnTextCases()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(IndexLines, CollectMatchingLinesTest, ::testing::ValuesIn(IndexLineCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CollectMatchingLines, IgnoresAccentsOnRequest) {
    const std::vector<std::string_view> lines(kCodeLines.begin(), kCodeLines.end());
    const std::vector<std::string_view> found =
        cp::CollectMatchingLines(kCodeDocument, lines, "LESAO", {}, {.ignoreAccents = true});
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), (std::vector<std::string>{kTit1, kCap2}));
    EXPECT_TRUE(cp::CollectMatchingLines(kCodeDocument, lines, "LESAO").empty());
}

TEST(CollectMatchingLines, LeavesStruckWordingOutOnRequest) {
    const std::vector<std::string> lines = {"Art. 1", "Art. 2"};
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const std::string document = Anchor("Art. 1") + "<strike>furto</strike>" + Anchor("Art. 2") + "<del>x</del>furto";
    const auto found = cp::CollectMatchingLines(document, views, "furto", {}, {.hideStruck = true});
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), (std::vector<std::string>{"Art. 2"}));
    EXPECT_EQ(cp::CollectMatchingLines(document, views, "furto").size(), 2u);
    EXPECT_EQ(cp::CollectMatchingLines(document, views, "xfurto", {}, {.hideStruck = true}).size(), 0u);
}

TEST(CollectMatchingLines, YieldsOnceBeforeEveryLine) {
    const std::vector<std::string_view> lines(kCodeLines.begin(), kCodeLines.end());
    int yields = 0;
    cp::CollectMatchingLines(kCodeDocument, lines, "matar", [&] { ++yields; });
    EXPECT_EQ(yields, static_cast<int>(lines.size()));
}

}  // namespace
