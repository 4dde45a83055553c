#include "corpus_pages.h"
#include "imported_corpus_codes.h"
#include "text/cp1252.h"
#include "wording_pages.h"
#include "wordings/section_on_date.h"
#include "wordings/text_on_date.h"
#include "wordings/wording_chains.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace cp {
namespace {

// Both codes' chains built once from the corpus: the non-compiled copies
// against the compiled pages.
struct RealWordings {
    CodeWordings codes[2];
    CrossCheck checks[2];
};

const RealWordings* Wordings() {
    static const std::unique_ptr<RealWordings> wordings = []() -> std::unique_ptr<RealWordings> {
        const ImportedCorpusCodes* compiled = CorpusCodes();
        const std::string penal = ReadCorpusFile(kPenalWordingPage);
        const std::string procedure = ReadCorpusFile(kProcedureWordingPage);
        if (!compiled || penal.empty() || procedure.empty()) return nullptr;
        auto result = std::make_unique<RealWordings>();
        const std::vector<ImportedCode> codes = {*compiled->penal, *compiled->procedure};
        const std::string* pages[2] = {&penal, &procedure};
        for (int code = 0; code < 2; ++code) {
            const ImportedWordingPage page = ImportWordingPage(*pages[code], codes);
            result->codes[code] = BuildCodeWordings(code, BuildCodeParts(page.page), BuildCodeParts(codes[code].document),
                                                    &result->checks[code]);
        }
        return result;
    }();
    return wordings.get();
}

class RealPagesWordingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Wordings()) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
    }
    static const CodeWordings& Penal() { return Wordings()->codes[0]; }
    static std::string Source(const CodeWordings& wordings, const Wording& wording) {
        return Cp1252ToUtf8(WordingSource(wordings, wording));
    }
    static std::string TextOn(const char* id, CalendarDay day) {
        const PartChain* chain = Penal().FindPart(id);
        if (!chain) return "(no chain)";
        const PartOnDate on = PartOn(Penal(), *chain, day);
        return on.Exists() ? Cp1252ToUtf8(on.wording->text) : "";
    }
};

TEST_F(RealPagesWordingsTest, Article157Paragraph3HasItsFourWordingsInPageOrder) {
    const PartChain* chain = Penal().FindPart("art157_par3");
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->wordings.size(), 4u);
    EXPECT_EQ(chain->wordings[0].change, ChangeKind::Original);
    EXPECT_EQ(Source(Penal(), chain->wordings[0]), "Redação original (1940)");
    EXPECT_NE(Cp1252ToUtf8(chain->wordings[0].text).find("de cinco a quinze anos"), std::string::npos);
    EXPECT_NE(Cp1252ToUtf8(chain->wordings[0].text).find("quinze a trinta anos"), std::string::npos);
    EXPECT_EQ(Source(Penal(), chain->wordings[1]), "Lei nº 8.072, de 25/07/1990");
    EXPECT_NE(Cp1252ToUtf8(chain->wordings[1].text).find("de vinte a trinta anos"), std::string::npos);
    EXPECT_EQ(Source(Penal(), chain->wordings[2]), "Lei nº 9.426, de 1996 (data incerta)");
    EXPECT_NE(Cp1252ToUtf8(chain->wordings[2].text).find("de sete a quinze anos"), std::string::npos);
    EXPECT_EQ(chain->wordings[3].change, ChangeKind::NewWording);
    EXPECT_EQ(Source(Penal(), chain->wordings[3]).rfind("Lei nº 13.654, de 2", 0), 0u);
    ASSERT_TRUE(Penal().FindPart("art157_par3_inc1"));
    ASSERT_TRUE(Penal().FindPart("art157_par3_inc2"));
}

TEST_F(RealPagesWordingsTest, Article75ReadsThirtyYearsIn2018AndFortyIn2021) {
    EXPECT_NE(TextOn("art75_cpt", {2018, 3, 10}).find("30 (trinta) anos"), std::string::npos) << TextOn("art75_cpt", {2018, 3, 10});
    EXPECT_NE(TextOn("art75_cpt", {2021, 3, 10}).find("40 (quarenta) anos"), std::string::npos) << TextOn("art75_cpt", {2021, 3, 10});
}

TEST_F(RealPagesWordingsTest, Article121ADoesNotExistOnTheFirstDayOf2024AndItsActIsNamed) {
    const PartChain* chain = Penal().FindPart("art121a_cpt");
    ASSERT_TRUE(chain);
    const PartOnDate on = PartOn(Penal(), *chain, {2024, 1, 1});
    EXPECT_FALSE(on.Exists());
    ASSERT_EQ(on.uncertainActs.size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(ActDisplay(Penal().acts[on.uncertainActs[0]])), "Lei nº 14.994, de 2024 (data incerta)");
    EXPECT_TRUE(PartOn(Penal(), *chain, {2025, 1, 1}).Exists());
}

TEST_F(RealPagesWordingsTest, TheCrossCheckMeetsItsGoalInBothCodes) {
    for (int code = 0; code < 2; ++code) {
        const CrossCheck& check = Wordings()->checks[code];
        std::size_t explained = 0;
        for (const ChainDisagreement& d : check.disagreements) {
            explained += d.explainedByAge;
            std::cout << (code == 0 ? "CP " : "CPP ") << d.id << " | " << d.citation << " | "
                      << (d.explainedByAge ? "[idade] " : "") << d.reason << "\n";
        }
        for (const std::string& citation : check.numbersInWords)
            std::cout << (code == 0 ? "CP " : "CPP ") << citation << " | [numerais] igual com os números escritos de outro modo\n";
        std::cout << (code == 0 ? "CP" : "CPP") << ": " << check.agreeing << " de " << check.parts
                  << " partes iguais; " << explained << " explicadas pela idade da cópia; concordância "
                  << check.Agreement() * 100 << "%\n";
        EXPECT_GE(check.Agreement(), 0.98) << code;
    }
}

}  // namespace
}  // namespace cp
