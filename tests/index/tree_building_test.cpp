#include "index/tree_building.h"

#include "anchor_fixture.h"
#include "tree_outline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cp::testing::Join;
using cp::testing::kCapitulo;
using cp::testing::kSecao;
using cp::testing::kSubsecao;
using cp::testing::kSubtitulo;
using cp::testing::kTitulo;
using cp::testing::Outline;

const std::string kTit1 = Join(kTitulo, " I");
const std::string kTit2 = Join(kTitulo, " II");
const std::string kCap1 = Join(kCapitulo, " I");
const std::string kCap2 = Join(kCapitulo, " II");
const std::string kSec1 = Join(kSecao, " I");
const std::string kSubsec1 = Join(kSubsecao, " I");

struct PushCase {
    const char* name;
    std::vector<std::string> path;
    std::string line;
    std::vector<std::string> pathAfter;
};

class PushHeadingTest : public ::testing::TestWithParam<PushCase> {};

TEST_P(PushHeadingTest, ClosesLowerRanksReplacesASiblingAndAppends) {
    cp::HeadingPath path = GetParam().path;
    cp::PushHeading(GetParam().line, path);
    EXPECT_EQ(path, GetParam().pathAfter);
}

std::vector<PushCase> PushCases() {
    return {
        {"FirstLineIsTrimmed", {}, " \t" + kSec1 + "\r ", {kSec1}},
        {"ChapterReplacesChapterAndClosesItsArticle", {"PARTE", kTit1, kCap1, "Art. 1"}, kCap2,
         {"PARTE", kTit1, kCap2}},
        {"KeywordLessLineReplacesKeywordLessLine", {"Art. 1"}, "Art. 2", {"Art. 2"}},
        {"BookClosesEverythingBelowAndReplacesTheBook", {"PARTE", "LIVRO I", kTit1, kSubsec1}, "LIVRO II",
         {"PARTE", "LIVRO II"}},
        {"BookWithoutPartBecomesTheOnlyEntry", {kTit1, kSubsec1}, "LIVRO II", {"LIVRO II"}},
        {"ChapterRightAfterAPartIsAppended", {"PARTE"}, kCap1, {"PARTE", kCap1}},
        {"EmptyLineIsAppendedAsLevelSeven", {kCap1}, "", {kCap1, ""}},
        {"BlankLineReplacesAKeywordLessLine", {kCap1, "Art. 1"}, " \t ", {kCap1, ""}},
        {"NonBreakingSpaceIsKeptAndGivesLevelSeven", {kCap1, "x"}, "\xA0" + kSec1, {kCap1, "\xA0" + kSec1}},
        {"HigherRankEmptiesThePath", {kTit1, kCap1}, "PARTE ESPECIAL", {"PARTE ESPECIAL"}},
        {"SubtitleBetweenTitleAndChapter", {kTit1, kCap1}, Join(kSubtitulo, " I"), {kTit1, Join(kSubtitulo, " I")}},
    };
}

INSTANTIATE_TEST_SUITE_P(Paths, PushHeadingTest, ::testing::ValuesIn(PushCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct TreeCase {
    const char* name;
    std::vector<std::string> lines;
    std::string outline;
};

class BuildTreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(BuildTreeTest, NestsEveryLineUnderTheNearestHigherRankedLine) {
    const std::vector<std::string_view> lines(GetParam().lines.begin(), GetParam().lines.end());
    cp::StructureTree tree;
    cp::BuildTree(tree, lines);
    EXPECT_EQ(Outline(tree), GetParam().outline);
    EXPECT_EQ(tree.Size(), lines.size());
}

std::vector<TreeCase> TreeCases() {
    return {
        {"LinesWithoutKeywordsGiveAFlatList", {"a", "b", "c"}, "a, b, c"},
        {"TitlesHoldChaptersAndChaptersHoldTheirLines",
         {kTit1, kCap1, "x", "y", kCap2, "z", kTit2},
         kTit1 + "(" + kCap1 + "(x, y), " + kCap2 + "(z)), " + kTit2},
        {"BookAfterASubsectionGoesUnderThePart",
         {"PARTE", "LIVRO I", kTit1, kSubsec1, "LIVRO II"},
         "PARTE(LIVRO I(" + kTit1 + "(" + kSubsec1 + ")), LIVRO II)"},
        {"BookAfterASubsectionWithoutPartIsTopLevel", {"LIVRO I", kSubsec1, "LIVRO II"},
         "LIVRO I(" + kSubsec1 + "), LIVRO II"},
        {"ChapterRightAfterAPartIsItsChild", {"PARTE", kCap1, "x"}, "PARTE(" + kCap1 + "(x))"},
        {"BlanksAroundASectionAreRemovedAndANonBreakingSpaceLeadsALevelSevenLine",
         {kCap1, " \t" + kSec1 + " ", "\xA0" + kSec1, Join(kSecao, " III")},
         kCap1 + "(" + kSec1 + "(\xA0" + kSec1 + "), " + Join(kSecao, " III") + ")"},
        {"EmptyLineBetweenKeywordLessLinesIsALeaf", {"a", "", "b"}, "a, , b"},
        {"EmptyLineRightAfterAChapterIsItsFirstChild", {kCap1, "", "a"}, kCap1 + "(, a)"},
        {"EveryLevelNestsEightDeep",
         {"PARTE", "LIVRO", std::string(kTitulo), std::string(kSubtitulo), std::string(kCapitulo), std::string(kSecao),
          std::string(kSubsecao), "Art. 1", "Art. 2"},
         "PARTE(LIVRO(" + std::string(kTitulo) + "(" + std::string(kSubtitulo) + "(" + std::string(kCapitulo) +
             "(" + std::string(kSecao) + "(" + std::string(kSubsecao) + "(Art. 1, Art. 2)))))))"},
        {"NoLinesNoNodes", {}, ""},
    };
}

INSTANTIATE_TEST_SUITE_P(Indexes, BuildTreeTest, ::testing::ValuesIn(TreeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
