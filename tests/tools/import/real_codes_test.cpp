#include "anchor_insertion.h"
#include "code_import.h"
#include "corpus_pages.h"
#include "data_check.h"
#include "index/index_lines.h"
#include "page_text.h"
#include "search/search_topics.h"
#include "text/cp1252.h"
#include "text/heading_level.h"
#include "text/section_html.h"
#include "text/trim.h"
#include "windows1252_check.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>

namespace cp {
namespace {

// Both codes imported once for the whole suite.
class RealCodesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string penal = ReadCorpusFile(kPenalPage);
        const std::string procedure = ReadCorpusFile(kProcedurePage);
        if (penal.empty() || procedure.empty()) return;
        penal_ = std::make_unique<ImportedCode>(ImportCodePage(penal));
        procedure_ = std::make_unique<ImportedCode>(ImportCodePage(procedure));
    }
    static void TearDownTestSuite() {
        penal_.reset();
        procedure_.reset();
    }
    void SetUp() override {
        if (!penal_ || !procedure_) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
    }

    static std::vector<std::string> ArticleKeys(const ImportedCode& code) {
        std::vector<std::string> keys;
        for (const FoundHeading& heading : code.headings) {
            if (!heading.articleKey.empty()) keys.push_back(heading.articleKey);
        }
        return keys;
    }

    static std::string Section(const ImportedCode& code, std::string_view heading) {
        EXPECT_NE(code.document.find(AnchorOf(heading)), std::string::npos) << heading;
        return PlainText(SectionHtml(code.document, heading, {}));
    }

    static std::unique_ptr<ImportedCode> penal_;
    static std::unique_ptr<ImportedCode> procedure_;
};

std::unique_ptr<ImportedCode> RealCodesTest::penal_;
std::unique_ptr<ImportedCode> RealCodesTest::procedure_;

TEST_F(RealCodesTest, RecognisesBothPages) {
    EXPECT_EQ(penal_->code, Code::Penal());
    EXPECT_EQ(procedure_->code, Code::Procedure());
}

TEST_F(RealCodesTest, TheResultPassesTheChecker) {
    for (const ImportedCode* code : {penal_.get(), procedure_.get()}) {
        std::vector<DataProblem> problems = CheckWindows1252("htm", code->document, true);
        for (auto& p : CheckWindows1252("idx", code->index, false)) problems.push_back(p);
        for (auto& p : CheckCodeFiles("htm", code->document, "idx", code->index)) problems.push_back(p);
        EXPECT_TRUE(problems.empty()) << FormatProblem(problems.front());
    }
}

// Number, then letter: "121" < "121-A" < "122".
std::pair<int, std::string> Order(const std::string& key) {
    return {std::stoi(key), key.find('-') == std::string::npos ? "" : key.substr(key.find('-') + 1)};
}

void ExpectDistinctAndInOrder(const std::vector<std::string>& keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_LT(Order(keys[i - 1]), Order(keys[i])) << keys[i];
}

TEST_F(RealCodesTest, FindsEveryArticleOfTheCodigoPenalInOrder) {
    const std::vector<std::string> keys = ArticleKeys(*penal_);
    EXPECT_EQ(keys.size(), 429u);
    ExpectDistinctAndInOrder(keys);
    std::set<int> numbers;
    std::size_t lettered = 0;
    for (const std::string& key : keys) {
        numbers.insert(std::stoi(key));
        lettered += key.find('-') != std::string::npos;
    }
    EXPECT_EQ(numbers.size(), 361u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 361);
    EXPECT_EQ(lettered, 68u);
    const std::set<std::string> present(keys.begin(), keys.end());
    for (std::string_view key : {"91-A", "121-A", "337-A", "337-P", "359-A", "359-R", "359-T", "359-U", "187", "188"}) {
        EXPECT_TRUE(present.contains(std::string(key))) << key;
    }
    EXPECT_FALSE(present.contains("359-S"));
}

TEST_F(RealCodesTest, FindsEveryArticleOfTheCodigoDeProcessoPenalInOrder) {
    const std::vector<std::string> keys = ArticleKeys(*procedure_);
    EXPECT_EQ(keys.size(), 842u);
    ExpectDistinctAndInOrder(keys);
    std::vector<std::string> expectedLettered;
    const auto range = [&](int number, char from, char to) {
        for (char letter = from; letter <= to; ++letter) expectedLettered.push_back(std::to_string(number) + "-" + letter);
    };
    range(3, 'A', 'F'), range(13, 'A', 'B'), range(14, 'A', 'A'), range(28, 'A', 'A'), range(124, 'A', 'A');
    range(133, 'A', 'A'), range(144, 'A', 'A'), range(158, 'A', 'F'), range(222, 'A', 'A'), range(289, 'A', 'A');
    range(318, 'A', 'B'), range(394, 'A', 'A'), range(396, 'A', 'A'), range(400, 'A', 'A'), range(474, 'A', 'A');
    range(530, 'A', 'I'), range(647, 'A', 'A'), range(798, 'A', 'A');
    std::vector<std::string> lettered;
    std::set<int> numbers;
    for (const std::string& key : keys) {
        if (key.find('-') != std::string::npos) lettered.push_back(key);
        else numbers.insert(std::stoi(key));
    }
    EXPECT_EQ(lettered, expectedLettered);
    // 1 to 811 but for the two revoked articles the page leaves out and the
    // ones inside the range lines "Art. 556. a Art. 560" and "Art. 561. e Art. 562.".
    std::set<int> expectedNumbers;
    for (int n = 1; n <= 811; ++n) {
        if (n != 194 && n != 611 && !(n >= 557 && n <= 560) && n != 562) expectedNumbers.insert(n);
    }
    EXPECT_EQ(numbers, expectedNumbers);
}

std::map<int, std::size_t> KeywordCounts(const ImportedCode& code) {
    std::map<int, std::size_t> counts;
    for (const std::string_view line : SplitIndexLines(code.index)) {
        if (HeadingLevel(line) < 7) ++counts[HeadingLevel(line)];
    }
    return counts;
}

TEST_F(RealCodesTest, CountsTheHeadingsOfTodaysCodePerKeyword) {
    // The Código de Processo Penal strikes one old chapter, which is not counted.
    EXPECT_EQ(KeywordCounts(*penal_), (std::map<int, std::size_t>{{0, 2}, {2, 20}, {4, 59}, {5, 7}}));
    EXPECT_EQ(KeywordCounts(*procedure_), (std::map<int, std::size_t>{{1, 6}, {2, 23}, {4, 73}, {5, 16}}));
}

TEST_F(RealCodesTest, HeadingTextsStartWithTheirKeywordOrWithArt) {
    for (const ImportedCode* code : {penal_.get(), procedure_.get()}) {
        for (const FoundHeading& heading : code->headings) {
            const int level = HeadingLevel(heading.text);
            EXPECT_EQ(level, heading.level) << heading.text;
            if (level == 7) {
                EXPECT_EQ(heading.text.substr(0, 5), "Art. ") << heading.text;
            } else {
                EXPECT_EQ(heading.text.substr(0, HeadingKeywords[static_cast<std::size_t>(level)].size()),
                          HeadingKeywords[static_cast<std::size_t>(level)]);
            }
        }
    }
}

TEST_F(RealCodesTest, TheTextOutsideTheInsertedAnchorsIsTheSourcesText) {
    for (const ImportedCode* code : {penal_.get(), procedure_.get()}) {
        const std::string restored = WithoutInsertedAnchors(code->document);
        EXPECT_EQ(PlainText(restored), PlainText(code->source));
        EXPECT_EQ(ExtractTextLines(restored).size(), ExtractTextLines(code->source).size());
        // Only tags changed: links made absolute and the charset declared.
        EXPECT_EQ(std::count(restored.begin(), restored.end(), '<'), std::count(code->source.begin(), code->source.end(), '<') + 1);
        EXPECT_EQ(restored.find("href=\"../"), std::string::npos);
    }
    EXPECT_NE(penal_->document.find("href=\"https://www.planalto.gov.br/ccivil_03/LEIS/1980-1988/L7209.htm#art1\""),
              std::string::npos);
}

TEST_F(RealCodesTest, SectionsHoldWhatTheSourceHoldsThere) {
    const std::string theft = Section(*penal_, "Art. 155 - Furto");
    EXPECT_EQ(theft.substr(0, 6), "Furto\n");
    EXPECT_NE(theft.find("Art. 155 - Subtrair, para si ou para outrem, coisa alheia m\xF3vel:"), std::string::npos);
    EXPECT_NE(theft.find("Furto qualificado"), std::string::npos);
    EXPECT_EQ(theft.find("Furto de coisa comum"), std::string::npos);

    const std::string property = Section(*penal_, "T\xCDTULO II - DOS CRIMES CONTRA O PATRIM\xD4NIO");
    for (std::string_view part : {"DO FURTO", "Art. 155 - Subtrair", "DO ROUBO E DA EXTORS\xC3O", "Art. 183-A.",
                                  "DA RECEPTA\xC7\xC3O"}) {
        EXPECT_NE(property.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(property.find("DOS CRIMES CONTRA A PROPRIEDADE IMATERIAL"), std::string::npos);
    EXPECT_EQ(property.find("Art. 154-B"), std::string::npos);

    const std::string chapter = Section(*penal_, "CAP\xCDTULO I - DO FURTO");
    EXPECT_NE(chapter.find("Art. 156 - Subtrair o cond\xF4mino"), std::string::npos);
    EXPECT_EQ(chapter.find("Art. 157"), std::string::npos);

    const std::string proof = Section(*procedure_, "Art. 155");
    EXPECT_NE(proof.find("livre aprecia\xE7\xE3o da prova"), std::string::npos);
    EXPECT_EQ(proof.find("Art. 156."), std::string::npos);
}

// What the viewer would open and never show: a section that ends with a start
// tag, such as the formatting of the next heading's paragraph.
TEST_F(RealCodesTest, NoSectionEndsWithAStartTag) {
    for (const ImportedCode* code : {penal_.get(), procedure_.get()}) {
        for (const FoundHeading& heading : code->headings) {
            const std::string section = SectionHtml(code->document, heading.text, {});
            const std::string_view shown = TrimControls(section);
            const std::size_t lastTag = shown.rfind('<');
            if (!shown.ends_with('>') || lastTag == std::string_view::npos) continue;
            const std::string_view tag = shown.substr(lastTag);
            EXPECT_TRUE(tag.starts_with("</") || UpperCase(tag).starts_with("<BR")) << heading.text << ": " << tag;
        }
    }
}

TEST_F(RealCodesTest, ASearchForFurtoListsTheArticlesThatHoldItUnderTheirAncestors) {
    const std::vector<std::string_view> lines = SplitIndexLines(penal_->index);
    const std::vector<std::string_view> found = CollectMatchingLines(penal_->document, lines, "furto");
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()),
              (std::vector<std::string>{"PARTE ESPECIAL", "T\xCDTULO II - DOS CRIMES CONTRA O PATRIM\xD4NIO",
                                        "CAP\xCDTULO I - DO FURTO", "Art. 155 - Furto", "Art. 156 - Furto de coisa comum"}));
}

}  // namespace
}  // namespace cp
