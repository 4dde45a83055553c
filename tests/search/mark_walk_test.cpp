// The walk of F3 through the marks of the listed headings' sections: a
// title's section holds its articles' text, and each occurrence is visited
// once, in the order of the code.
#include "search/mark_walk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cp {
namespace {

const std::string kDocument =
    "<A NAME=\"T\xCDTULO I\">T\xCDTULO I</A> furto\r\n"
    "<A NAME=\"Art. 1\">Art. 1</A> furto um, furto dois\r\n"
    "<A NAME=\"Art. 2\">Art. 2</A> nada\r\n"
    "<A NAME=\"T\xCDTULO II\">T\xCDTULO II</A> roubo\r\n"
    "<A NAME=\"Art. 3\">Art. 3</A> furto tr\xEAs\r\n";

// As the search lists them: Art. 2 holds no furto.
const std::vector<std::string_view> kListed = {"T\xCDTULO I", "Art. 1", "T\xCDTULO II", "Art. 3"};

struct WalkCase {
    const char* name;
    std::optional<MarkStop> from;
    WalkDirection direction;
    std::optional<MarkStop> to;
};

class MarkWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(MarkWalkTest, GoesToTheNextOccurrenceNotYetVisited) {
    ListedSections sections(kDocument, kListed, "furto", {});
    ASSERT_EQ(sections.Marks(0).size(), 3u);  // the title's own and its article's two
    ASSERT_EQ(sections.Marks(1).size(), 2u);
    ASSERT_EQ(sections.Marks(2).size(), 1u);  // Art. 3's, inside TÍTULO II
    EXPECT_EQ(StopBeside(sections, GetParam().from, GetParam().direction), GetParam().to);
}

constexpr WalkDirection kNext = WalkDirection::Next;
constexpr WalkDirection kPrevious = WalkDirection::Previous;

INSTANTIATE_TEST_SUITE_P(
    TitleAndArticles, MarkWalkTest,
    ::testing::Values(WalkCase{"StartsAtTheFirstMark", std::nullopt, kNext, MarkStop{0, 0}},
                      WalkCase{"GoesOnInTheTitlesSection", MarkStop{0, 0}, kNext, MarkStop{0, 1}},
                      WalkCase{"PassesOverTheArticleTheTitleShowed", MarkStop{0, 2}, kNext, MarkStop{2, 0}},
                      WalkCase{"PassesOverTheArticleTheNextTitleShowed", MarkStop{2, 0}, kNext, std::nullopt},
                      WalkCase{"FromTheArticleGoesOnBehindIt", MarkStop{1, 1}, kNext, MarkStop{2, 0}},
                      WalkCase{"BackwardsStartsAtTheLastMark", std::nullopt, kPrevious, MarkStop{3, 0}},
                      WalkCase{"BackwardsPassesOverTheTitleThatShowsTheSameMark", MarkStop{3, 0}, kPrevious,
                               MarkStop{1, 1}},
                      WalkCase{"BackwardsInTheArticle", MarkStop{1, 1}, kPrevious, MarkStop{1, 0}},
                      WalkCase{"BackwardsToTheTitlesOwnMarkBeforeTheArticle", MarkStop{1, 0}, kPrevious,
                               MarkStop{0, 0}},
                      WalkCase{"BackwardsStopsAtTheFirst", MarkStop{0, 0}, kPrevious, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarkWalk, VisitsEveryOccurrenceOnceInTheOrderOfTheCode) {
    ListedSections sections(kDocument, kListed, "furto", {});
    const std::vector<MarkStop> stops = AllStops(sections);
    ASSERT_EQ(stops, (std::vector<MarkStop>{{0, 0}, {0, 1}, {0, 2}, {2, 0}}));
    for (std::size_t i = 1; i < stops.size(); ++i)
        EXPECT_LE(sections.MarkAt(stops[i - 1]).end, sections.MarkAt(stops[i]).begin);
}

TEST(MarkWalk, WithStruckWordingHiddenTheMarksAreBytesOfTheTextWithoutIt) {
    const std::string document = "<A NAME=\"Art. 1\">Art. 1</A> <s>furto</s> furto";
    ListedSections sections(document, {"Art. 1"}, "furto", {.hideStruck = true});
    ASSERT_EQ(sections.Marks(0).size(), 1u);
    const SourceSpan mark = sections.Marks(0)[0];
    EXPECT_EQ(sections.Text().substr(mark.begin, mark.end - mark.begin), "furto");
    EXPECT_EQ(sections.Text().find("<s></s>"), 28u);
}

TEST(MarkWalk, NothingToWalkWithoutMarks) {
    ListedSections sections(kDocument, kListed, "xyzzy", {});
    EXPECT_TRUE(AllStops(sections).empty());
    EXPECT_EQ(StopBeside(sections, std::nullopt, kPrevious), std::nullopt);
}

}  // namespace
}  // namespace cp
