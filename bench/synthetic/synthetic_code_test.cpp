#include "synthetic/synthetic_code.h"

#include "index/index_lines.h"
#include "index/load_index.h"
#include "index/tree_building.h"
#include "search/search_topics.h"
#include "text/cp1252.h"
#include "text/document_store.h"
#include "text/heading_level.h"
#include "text/section_html.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <unistd.h>

namespace cp::synthetic {
namespace {

constexpr std::size_t kSmall = 300'000;

const SyntheticCode& Small() {
    static const SyntheticCode code = MakeSyntheticCode(kSmall, kPenalSeed);
    return code;
}

TEST(SyntheticCode, AnchorsStandOnceEachInIndexOrderWithUniqueStoredCaseTexts) {
    const SyntheticCode& code = Small();
    std::set<std::string> upper;
    std::size_t previous = 0;
    for (const std::string& heading : code.headings) {
        const std::string anchor = AnchorOf(heading);
        const std::size_t at = code.html.find(anchor);
        ASSERT_NE(at, std::string::npos) << heading;
        EXPECT_GT(at, previous) << heading;
        EXPECT_EQ(code.html.find(anchor, at + 1), std::string::npos) << heading;
        previous = at;
        EXPECT_TRUE(upper.insert(UpperCase(heading)).second) << heading;
        const int level = HeadingLevel(heading);
        if (level < kLevelWithoutKeyword) {
            EXPECT_TRUE(heading.starts_with(HeadingKeywords[static_cast<std::size_t>(level)])) << heading;
        }
    }
}

TEST(SyntheticCode, IndexNestsThroughAllEightLevels) {
    const SyntheticCode& code = Small();
    const std::vector<std::string_view> lines = SplitIndexLines(code.index);
    ASSERT_EQ(lines.size(), code.headings.size());
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), code.headings.begin()));
    StructureTree tree;
    BuildTree(tree, lines);
    std::size_t deepest = 0;
    for (std::size_t id = 0; id < tree.Size(); ++id) deepest = std::max(deepest, tree.Depth(id));
    EXPECT_EQ(deepest, 8u);
    std::set<int> levels;
    for (const std::string& heading : code.headings) levels.insert(HeadingLevel(heading));
    EXPECT_EQ(levels.size(), 8u);
}

TEST(SyntheticCode, IsWindows1252WithCrLfLineEnds) {
    const std::string& html = Small().html;
    EXPECT_NE(html.find('\xE7'), std::string::npos);  // ç
    EXPECT_EQ(html.find("\xC3\xA7"), std::string::npos);  // ç in UTF-8
    for (std::size_t at = html.find('\n'); at != std::string::npos; at = html.find('\n', at + 1))
        ASSERT_EQ(html[at - 1], '\r') << at;
    for (const std::string_view piece : {"&nbsp;", "&#150;", "<strike>", "<font size=\"2\">", "<a href=", "\xA7&nbsp;"})
        EXPECT_NE(html.find(piece), std::string::npos) << piece;
}

TEST(SyntheticCode, SameSeedAndSizeGiveTheSameBytesNearTheTargetSize) {
    const SyntheticCode again = MakeSyntheticCode(kSmall, kPenalSeed);
    EXPECT_EQ(again.html, Small().html);
    EXPECT_EQ(again.index, Small().index);
    EXPECT_GE(again.html.size(), kSmall);
    EXPECT_LT(again.html.size(), kSmall + 8'000);
    EXPECT_NE(MakeSyntheticCode(kSmall, kProcedureSeed).html, again.html);
}

TEST(SyntheticCode, SearchFindsTheFrequentWordOftenAndTheAbsentWordNowhere) {
    const SyntheticCode& code = Small();
    const std::vector<std::string_view> lines = SplitIndexLines(code.index);
    EXPECT_GT(CollectMatchingLines(code.html, lines, kFrequentWord).size(), lines.size() / 2);
    EXPECT_TRUE(CollectMatchingLines(code.html, lines, kAbsentWord).empty());
    EXPECT_EQ(UpperCase(code.html).find(UpperCase(kAbsentWord)), std::string::npos);
}

TEST(SyntheticCode, LargestTitleHasTheLongestSectionOfAllTitles) {
    const SyntheticCode& code = Small();
    const std::size_t largest = SectionHtml(code.html, code.largestTitle, "").size();
    for (const std::string& heading : code.headings) {
        if (HeadingLevel(heading) == 2) {
            EXPECT_LE(SectionHtml(code.html, heading, "").size(), largest) << heading;
        }
    }
}

TEST(SyntheticCode, DataDirectoryLoadsAsBothCodes) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("synthetic-code-test-" + std::to_string(getpid()));
    WriteDataDirectory(directory, kSmall);
    DocumentStore store(directory.string() + "/");
    store.LoadDocuments();
    EXPECT_EQ(store.PenalHtml, Small().html);
    StructureTree Indice;
    LoadIndex(store, Code::Procedure(), Indice);
    EXPECT_EQ(store.CurrentHtml, MakeSyntheticCode(kSmall, kProcedureSeed).html);
    EXPECT_GT(Indice.Size(), 100u);
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace cp::synthetic
