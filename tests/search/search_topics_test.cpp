#include "search/search_topics.h"

#include "text/failure.h"

#include "anchor_fixture.h"
#include "temp_data_directory.h"
#include "tree_outline.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cp::testing::Anchor;
using cp::testing::Join;
using cp::testing::kCapitulo;
using cp::testing::kTitulo;
using cp::testing::Outline;
using cp::testing::TempDataDirectory;

const std::string kTit1 = Join(kTitulo, " I");
const std::string kCap1 = Join(kCapitulo, " I");

class SearchTopicsTest : public ::testing::Test {
protected:
    SearchTopicsTest() : store(dir.AppPath()) {
        store.PenalHtml = Anchor("Art. 1") + "furto" + Anchor("Art. 2") + "roubo";
        store.CurrentHtml = store.PenalHtml;
        DisplayTree.AddTopLevel("stale");
    }

    TempDataDirectory dir;
    cp::DocumentStore store;
    cp::StructureTree DisplayTree;
};

struct ItemCase {
    cp::Code code;
    const char* indexFile;
};

class SearchTopicsItemTest : public SearchTopicsTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(SearchTopicsItemTest, ReadsTheCodesOwnIndex) {
    dir.Write(GetParam().indexFile, "Art. 1\r\nArt. 2\r\n");
    EXPECT_TRUE(cp::SearchTopics(store, GetParam().code, "roubo", DisplayTree));
    EXPECT_EQ(Outline(DisplayTree), "Art. 2");
}

INSTANTIATE_TEST_SUITE_P(Items, SearchTopicsItemTest, ::testing::Values(
    ItemCase{cp::Code::Penal(), "cpenal.idx"}, ItemCase{cp::Code::Procedure(), "cpropenal.idx"}));

TEST_F(SearchTopicsTest, ResultTreeTakesTheTrimmedLinesAndNestsThemByTheirTrimmedLevels) {
    // The walk treats " CAPÍTULO I" as level 7, the tree as a chapter.
    store.PenalHtml = Anchor(kTit1) + "furto" + Anchor(" " + kCap1) + "furto" + Anchor("Art. 1") + "furto";
    store.CurrentHtml = store.PenalHtml;
    dir.Write("cpenal.idx", kTit1 + "\r\n " + kCap1 + "\r\nArt. 1\r\n");
    EXPECT_TRUE(cp::SearchTopics(store, cp::Code::Penal(), "furto", DisplayTree));
    EXPECT_EQ(Outline(DisplayTree), kTit1 + "(" + kCap1 + "(Art. 1))");
}

TEST_F(SearchTopicsTest, KeyFoundNowhereGivesAnEmptyTreeAndFalse) {
    dir.Write("cpenal.idx", "Art. 1\r\nArt. 2\r\n");
    EXPECT_FALSE(cp::SearchTopics(store, cp::Code::Penal(), "homicidio", DisplayTree));
    EXPECT_TRUE(DisplayTree.Empty());
}

TEST_F(SearchTopicsTest, EmptyIndexFileGivesAnEmptyTreeAndFalse) {
    dir.Write("cpenal.idx", "");
    EXPECT_FALSE(cp::SearchTopics(store, cp::Code::Penal(), "furto", DisplayTree));
    EXPECT_TRUE(DisplayTree.Empty());
}

TEST_F(SearchTopicsTest, MissingIndexFileFailsWithItsFullPathAfterEmptyingTheTree) {
    try {
        cp::SearchTopics(store, cp::Code::Procedure(), "furto", DisplayTree);
        FAIL() << "no failure";
    } catch (const cp::Failure& failure) {
        EXPECT_EQ(std::string(failure.what()), "Cannot open file " + dir.PathOf("cpropenal.idx"));
    }
    EXPECT_TRUE(DisplayTree.Empty());
}

TEST_F(SearchTopicsTest, ReadsTheIndexFileAgainAtEverySearch) {
    dir.Write("cpenal.idx", "Art. 2\r\n");
    EXPECT_FALSE(cp::SearchTopics(store, cp::Code::Penal(), "furto", DisplayTree));
    dir.Write("cpenal.idx", "Art. 1\r\nArt. 2\r\n");
    EXPECT_TRUE(cp::SearchTopics(store, cp::Code::Penal(), "furto", DisplayTree));
    EXPECT_EQ(Outline(DisplayTree), "Art. 1");
}

}  // namespace
