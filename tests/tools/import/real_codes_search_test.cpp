// The search and its marks on both real codes, imported from the shared
// corpus's compiled pages.
#include "imported_corpus_codes.h"
#include "index/index_lines.h"
#include "search/search_topics.h"
#include "text/heading_level.h"
#include "text/section_html.h"
#include "text/shown_text.h"
#include "text/trim.h"
#include "without_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cp {
namespace {

class RealCodesSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ImportedCorpusCodes* codes = CorpusCodes();
        if (!codes) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
        penal_ = codes->penal.get();
        procedure_ = codes->procedure.get();
    }

    static std::vector<std::string> Found(const ImportedCode& code, std::string_view find,
                                          const MatchOptions& options = {}) {
        const std::vector<std::string_view> lines = SplitIndexLines(code.index);
        const std::vector<std::string_view> found = CollectMatchingLines(code.document, lines, find, {}, options);
        return {found.begin(), found.end()};
    }

    static bool Lists(const std::vector<std::string>& found, std::string_view heading) {
        return std::ranges::find(found, heading) != found.end();
    }

    const ImportedCode* penal_ = nullptr;
    const ImportedCode* procedure_ = nullptr;
};

using cp::testing::WithoutMarks;

TEST_F(RealCodesSearchTest, ArtFortyOneListsArticleFortyOneWrittenWithANoBreakSpace) {
    const std::vector<std::string> found = Found(*procedure_, "art. 41");
    EXPECT_TRUE(Lists(found, "Art. 41"));
    EXPECT_TRUE(Lists(found, "Art. 410"));
    EXPECT_NE(SectionHtml(procedure_->document, "Art. 41", "art. 41").find(std::string(kMarkOpen) + "Art.&nbsp;41"),
              std::string::npos);
}

TEST_F(RealCodesSearchTest, FeminicidioListsArticle121AAndMarksTheCombiningAccent) {
    EXPECT_TRUE(Lists(Found(*penal_, "feminic\xED" "dio"), "Art. 121-A - Feminic\xED" "dio"));
    const std::string section = SectionHtml(penal_->document, "Art. 121-A - Feminic\xED" "dio", "feminic\xED" "dio");
    EXPECT_NE(section.find(std::string(kMarkOpen) + "feminici&#769;dio"), std::string::npos);
}

TEST_F(RealCodesSearchTest, HomicidioListsArticle121OnlyWithAccentsIgnored) {
    EXPECT_TRUE(Found(*penal_, "homicidio").empty());
    EXPECT_TRUE(Lists(Found(*penal_, "homicidio", {.ignoreAccents = true}), "Art. 121 - Homic\xED" "dio simples"));
    EXPECT_TRUE(Lists(Found(*penal_, "legitima defesa", {.ignoreAccents = true}), "Art. 25 - Leg\xEDtima defesa"));
    EXPECT_FALSE(Found(*procedure_, "prisao preventiva", {.ignoreAccents = true}).empty());
}

struct MarkedWord {
    const char* find;
    MatchOptions options = {};
};

// Words that stand in tags too: in anchor names, link addresses, attributes.
const MarkedWord kMarkedWords[] = {
    {"a"}, {"lei"}, {"name"}, {"furto"}, {"href"}, {"art. 1"}, {"acao", {.ignoreAccents = true}},
    {"revogado", {.hideStruck = true}}, {"pena", {.ignoreAccents = true, .hideStruck = true}},
};

TEST_F(RealCodesSearchTest, MarksLeaveEverySectionAsItWasAndShowNoMarkUpAsText) {
    for (const ImportedCode* code : {penal_, procedure_}) {
        for (const std::string_view line : SplitIndexLines(code->index)) {
            const std::string_view heading = TrimControls(line);
            for (const MarkedWord& word : kMarkedWords) {
                const std::string unmarked = SectionHtml(code->document, heading, {}, word.options);
                const std::string unmarkedText = MapShownText(unmarked, {}).text;
                ASSERT_EQ(unmarked.find(kMarkOpen), std::string::npos) << heading;
                const std::string marked = SectionHtml(code->document, heading, word.find, word.options);
                ASSERT_EQ(WithoutMarks(marked), unmarked) << heading << " / " << word.find;
                ASSERT_EQ(MapShownText(marked, {}).text, unmarkedText) << heading << " / " << word.find;
            }
        }
    }
}

// A listed heading that lists nothing below it was listed for its own text.
TEST_F(RealCodesSearchTest, EveryListedHeadingWithNothingListedBelowItShowsAMark) {
    for (const ImportedCode* code : {penal_, procedure_}) {
        for (const MarkedWord& word : kMarkedWords) {
            const std::vector<std::string> found = Found(*code, word.find, word.options);
            for (std::size_t i = 0; i < found.size(); ++i) {
                const bool leaf = i + 1 == found.size() || HeadingLevel(found[i + 1]) <= HeadingLevel(found[i]);
                if (!leaf) continue;
                const std::string section = SectionHtml(code->document, TrimControls(found[i]), word.find, word.options);
                EXPECT_NE(section.find(kMarkOpen), std::string::npos) << found[i] << " / " << word.find;
            }
        }
    }
}

}  // namespace
}  // namespace cp
