#include "corpus_pages.h"
#include "imported_corpus_codes.h"
#include "text/failure.h"
#include "wording_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cp {
namespace {

class WordingPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!CorpusCodes()) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
        penal_ = ReadCorpusFile(kPenalWordingPage);
        procedure_ = ReadCorpusFile(kProcedureWordingPage);
        if (penal_.empty() || procedure_.empty()) GTEST_SKIP() << "non-compiled pages not found in " << CORPUS_DIR;
        compiled_.push_back(*CorpusCodes()->penal);
        compiled_.push_back(*CorpusCodes()->procedure);
    }

    // The Failure's message, or empty when the page is taken.
    std::string Refusal(const std::string& page) {
        try {
            ImportWordingPage(page, compiled_);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return {};
    }

    std::string penal_, procedure_;
    std::vector<ImportedCode> compiled_;
};

TEST_F(WordingPagesTest, TakesBothReserialisedCopiesAndKnowsTheirCodes) {
    EXPECT_EQ(ImportWordingPage(penal_, compiled_).code, Code::Penal());
    const ImportedWordingPage procedure = ImportWordingPage(procedure_, compiled_);
    EXPECT_EQ(procedure.code, Code::Procedure());
    // More than the compiled page: the revoked articles it leaves out.
    const std::vector<std::string> keys = PageArticleKeys(ExtractTextLines(procedure.page));
    for (std::string_view key : {"194", "557", "560", "562", "611"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
}

TEST_F(WordingPagesTest, TakesTheGovernmentsOwnFormInWindows1252) {
    // The government serves the page in Windows-1252 with named and decimal
    // references: the same text, another form.
    std::string page = penal_;
    for (std::size_t at = page.find("&#xe7;"); at != std::string::npos; at = page.find("&#xe7;", at)) page.replace(at, 6, "\xE7");
    page += "\r\n</body></html>\r\n";
    EXPECT_EQ(ImportWordingPage(page, compiled_).code, Code::Penal());
}

TEST_F(WordingPagesTest, RefusesAPageThatEndsBeforeTheLastArticle) {
    const std::string cut = penal_.substr(0, penal_.find("Art. 300"));
    EXPECT_NE(Refusal(cut).find("termina no Art. 299"), std::string::npos) << Refusal(cut);
}

TEST_F(WordingPagesTest, RefusesAPageThatLacksAnArticleOfTheCompiledPage) {
    std::string page = penal_;
    for (std::size_t at = page.find("Art. 121-A"); at != std::string::npos; at = page.find("Art. 121-A", at))
        page.replace(at, 10, "Artigo");
    EXPECT_NE(Refusal(page).find("Art. 121-A"), std::string::npos) << Refusal(page);
}

TEST_F(WordingPagesTest, RefusesAPageOfNoCode) {
    EXPECT_FALSE(Refusal("<html><body><p>Art. 1 Nada.</p></body></html>").empty());
}

}  // namespace
}  // namespace cp
