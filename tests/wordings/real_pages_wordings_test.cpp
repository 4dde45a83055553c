#include "wording_chain_building.h"
#include "act_table.h"
#include "corpus_pages.h"
#include "imported_corpus_codes.h"
#include "library/code_library.h"
#include "reading/part_query.h"
#include "text/cp1252.h"
#include "text/section_html.h"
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
// against the compiled pages, the acts dated by the project's table.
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
        std::vector<std::string> problems;
        const ActDates table = ReadActTable(ReadCorpusFile(kActTable), problems);
        auto result = std::make_unique<RealWordings>();
        const std::vector<ImportedCode> codes = {*compiled->penal, *compiled->procedure};
        const std::string* pages[2] = {&penal, &procedure};
        for (int code = 0; code < 2; ++code) {
            const ImportedWordingPage page = ImportWordingPage(*pages[code], codes);
            result->codes[code] = BuildCodeWordings(*Code::FromItem(code), BuildCodeParts(page.page), BuildCodeParts(codes[code].document),
                                                    &result->checks[code]);
            ApplyActDates(table, result->codes[code].acts, problems);
        }
        if (!problems.empty()) ADD_FAILURE() << problems[0];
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
    // The part cited with its sub-parts, or the whole article, on the day.
    static WholeOnDate On(const char* citation, CalendarDay day) {
        const std::optional<PartQuery> query = ParsePartQuery(Utf8ToCp1252(citation));
        if (!query) return {};
        const CodeWordings& code = Wordings()->codes[query->code.value_or(Code::Penal()).Slot()];
        const ArticleChains* article = code.FindArticle(query->article);
        if (!article) return {};
        std::vector<const PartChain*> parts;
        if (query->id == article->id) {
            for (const PartChain& part : article->parts) parts.push_back(&part);
        } else if (const PartChain* part = article->FindPart(query->id)) {
            parts = PartWithSubparts(*article, *part);
        }
        return WholeOn(code, parts, day);
    }
};

enum class Doubt { No, Yes, Either };

struct LawCase {
    const char* name;
    CalendarDay day;
    const char* citation;
    std::vector<std::string_view> present;  // in the text in force (before the doubt, when in doubt)
    std::vector<std::string_view> absent;   // in no answer
    Doubt doubt;
    std::vector<std::string_view> after = {};  // in the answer after the doubt
};

class LawOnTheDayTest : public RealPagesWordingsTest, public ::testing::WithParamInterface<LawCase> {};

TEST_P(LawOnTheDayTest, GivesTheWordingThatWasLawThatDay) {
    const LawCase& c = GetParam();
    const WholeOnDate on = On(c.citation, c.day);
    const std::string before = Cp1252ToUtf8(on.before), after = Cp1252ToUtf8(on.after);
    for (std::string_view word : c.present) EXPECT_NE(before.find(word), std::string::npos) << word << "\n" << before;
    for (std::string_view word : c.after) EXPECT_NE(after.find(word), std::string::npos) << word << "\n" << after;
    for (std::string_view word : c.absent) {
        EXPECT_EQ(before.find(word), std::string::npos) << word << "\n" << before;
        EXPECT_EQ(after.find(word), std::string::npos) << word << "\n" << after;
    }
    if (c.doubt != Doubt::Either) {
        EXPECT_EQ(on.Doubtful(), c.doubt == Doubt::Yes) << before << "\n" << after;
    }
}

// The acts' real dates: Lei nº 13.654 in force on its publication, 24/04/2018;
// Lei nº 13.964 published 24/12/2019 with 30 days of vacatio, in force
// 23/01/2020; Lei nº 7.209 six months after 13/07/1984, on 13/01/1985.
INSTANTIATE_TEST_SUITE_P(
    RealDates, LawOnTheDayTest,
    ::testing::Values(
        LawCase{"ActKnownByItsYearIsLawFromItsEntryIntoForce", {2018, 6, 1}, "cp 157, § 3º",
                {"7 (sete) a 18 (dezoito) anos", "II – morte"}, {"de sete a quinze anos"}, Doubt::No},
        LawCase{"TheDayBeforeItsEntryIntoForce", {2018, 4, 23}, "cp 157, § 3º", {"de sete a quinze anos"},
                {"7 (sete) a 18 (dezoito) anos"}, Doubt::No},
        LawCase{"AParagraphHoldsItsIncisos", {2019, 3, 10}, "cp 157, § 3º",
                {"§ 3º Se da violência resulta:", "I – lesão corporal grave", "20 (vinte) a 30 (trinta) anos"}, {},
                Doubt::No},
        LawCase{"SignedButNotYetInForce", {2020, 1, 10}, "cp 75", {"30 (trinta) anos"}, {"40 (quarenta)"}, Doubt::No},
        LawCase{"InForce", {2020, 1, 24}, "cp 75", {"40 (quarenta) anos"}, {"30 (trinta)"}, Doubt::No},
        LawCase{"LastDayOfAVacatioOf30Days", {2020, 1, 22}, "cp 75, caput", {"30 (trinta) anos"}, {"40"}, Doubt::No},
        LawCase{"FirstDayAfterAVacatioOf30Days", {2020, 1, 23}, "cp 75, caput", {"40 (quarenta) anos"}, {"30"}, Doubt::No},
        LawCase{"ParteGeralOf1940BeforeTheNewOneTookEffect", {1984, 10, 1}, "cp 75", {"As medidas de segurança regem-se"},
                {"30 (trinta)"}, Doubt::No},
        LawCase{"ParteGeralOf1940OnItsLastDay", {1985, 1, 12}, "cp 75, caput", {"medidas de segurança"}, {"30"}, Doubt::No},
        LawCase{"ParteGeralOf1984OnItsFirstDay", {1985, 1, 13}, "cp 75", {"30 (trinta) anos"}, {"medidas de segurança"},
                Doubt::No},
        LawCase{"AVetoedPartIsNoLaw", {2020, 3, 10}, "cp 121, § 2º, VIII", {}, {"VIII - :", "VETADO"}, Doubt::Either},
        LawCase{"AVetoedPartBeforeItsPromulgation", {2021, 4, 29}, "cp 121, § 2º, VIII", {}, {"arma de fogo"}, Doubt::No},
        LawCase{"AVetoedPartFromItsPromulgation", {2021, 4, 30}, "cp 121, § 2º, VIII", {"arma de fogo de uso restrito"}, {},
                Doubt::No},
        LawCase{"AVetoedPartIsNotThereBeforeItsAct", {2018, 3, 10}, "cp 121", {"Matar alguem", "VII –"}, {"VIII -"},
                Doubt::Either},
        LawCase{"ARevokedPartIsNoLaw", {2010, 1, 1}, "cp 214, parágrafo único", {}, {"catorze"}, Doubt::No},
        LawCase{"ARevokedPartBeforeItsRevocation", {2000, 1, 1}, "cp 214, parágrafo único", {"menor de catorze anos"}, {},
                Doubt::No},
        LawCase{"AnArticleNotYetIncluded", {2018, 3, 10}, "cp 121-A", {}, {"Feminicídio", "Matar mulher"}, Doubt::No},
        LawCase{"AnArticleOnTheDayItsActTookEffect", {2024, 10, 10}, "cp 121-A", {"Matar mulher"}, {}, Doubt::No}),
    [](const ::testing::TestParamInfo<LawCase>& info) { return std::string(info.param.name); });

TEST_F(RealPagesWordingsTest, Article157Paragraph3HasItsFourWordingsInPageOrder) {
    const PartChain* chain = Penal().FindPart("art157_par3");
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->wordings.size(), 4u);
    EXPECT_EQ(chain->wordings[0].change, ChangeKind::Original);
    EXPECT_EQ(Source(Penal(), chain->wordings[0]), "Redação original (1940)");
    EXPECT_NE(Cp1252ToUtf8(chain->wordings[0].text).find("de cinco a quinze anos"), std::string::npos);
    EXPECT_NE(Cp1252ToUtf8(chain->wordings[0].text).find("quinze a trinta anos"), std::string::npos);
    EXPECT_EQ(Source(Penal(), chain->wordings[1]).rfind("Lei nº 8.072, de 25/07/1990", 0), 0u);
    EXPECT_NE(Cp1252ToUtf8(chain->wordings[1].text).find("de vinte a trinta anos"), std::string::npos);
    EXPECT_EQ(Source(Penal(), chain->wordings[2]).rfind("Lei nº 9.426, de ", 0), 0u);
    EXPECT_NE(Cp1252ToUtf8(chain->wordings[2].text).find("de sete a quinze anos"), std::string::npos);
    EXPECT_EQ(chain->wordings[3].change, ChangeKind::NewWording);
    EXPECT_EQ(Source(Penal(), chain->wordings[3]), "Lei nº 13.654, de 23/04/2018 (vigência: 24/04/2018)");
    ASSERT_TRUE(Penal().FindPart("art157_par3_inc1"));
    ASSERT_TRUE(Penal().FindPart("art157_par3_inc2"));
}

TEST_F(RealPagesWordingsTest, TheParteGeralOf1940IsListedApartNeverAsAnEarlierWording) {
    const ArticleChains* article = Penal().FindArticle({75, ""});
    ASSERT_TRUE(article && article->FindPart("art75_cpt"));
    const PartChain& caput = *article->FindPart("art75_cpt");
    EXPECT_TRUE(OfOldParteGeral(Penal(), caput, 0));
    EXPECT_FALSE(OfOldParteGeral(Penal(), caput, 1));
    EXPECT_EQ(Cp1252ToUtf8(OldParteGeralLabel(caput)), "Parte Geral de 1940 (substituída pela Lei nº 7.209, de 1984): antigo art. 75");
    const ArticleChains* theft = Penal().FindArticle({155, ""});
    ASSERT_TRUE(theft && theft->FindPart("art155_cpt"));
    EXPECT_FALSE(OfOldParteGeral(Penal(), *theft->FindPart("art155_cpt"), 0));
}

TEST_F(RealPagesWordingsTest, TextOnADayDrawsNoArticleNotYetInForceAndNamesIt) {
    const CodeParts document = BuildCodeParts(ReadCorpusFile(kPenalPage));
    const SectionParts whole{document, 0, document.paragraphs.size()};
    const SectionOnDate section = BuildSectionOnDate(Penal(), whole, {2018, 3, 10});
    const std::string html = Cp1252ToUtf8(section.html);
    const std::size_t rubrica = html.find("Feminicídio (Incluído pela Lei nº 14.994");
    EXPECT_EQ(rubrica, std::string::npos) << html.substr(rubrica == std::string::npos ? 0 : rubrica - 300, 600);
    EXPECT_EQ(html.find("Art. 121-A"), std::string::npos);
    const std::string banner = Cp1252ToUtf8(SectionOnDateBanner(section, {2018, 3, 10}));
    EXPECT_NE(banner.find("art. 121-A: incluído pela Lei nº 14.994, de 09/10/2024"), std::string::npos) << banner;
    EXPECT_NE(banner.find("art. 121: Lei nº 13.104, de 09/03/2015, em vigor desde 10/03/2015"), std::string::npos) << banner;
    EXPECT_EQ(Cp1252ToUtf8(BuildSectionOnDate(Penal(), whole, {1941, 12, 31}).refusal),
              "O Código Penal entrou em vigor em 01/01/1942.");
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

// Texto em... and its comparison read today's section off the code's parts,
// built once per reading form: the same as the parts of the section alone
// with its anchor, where an article begins.
TEST_F(RealPagesWordingsTest, ASectionsStretchOfTheCodesPartsGivesWhatItsOwnPartsGive) {
    DocumentStore store;
    store.PenalHtml = CorpusCodes()->penal->document;
    store.ProcedureHtml = CorpusCodes()->procedure->document;
    CodeLibrary library(store);
    const CalendarDay day{2018, 3, 10};
    for (const Code code : Code::All()) {
        const ImportedCode& imported = code == Code::Penal() ? *CorpusCodes()->penal : *CorpusCodes()->procedure;
        const CodeWordings& wordings = Wordings()->codes[code.Slot()];
        for (const ReadingOptions options : {ReadingOptions{}, ReadingOptions{true, true}}) {
            for (std::string_view lines = imported.index; !lines.empty();) {
                const std::size_t end = lines.find("\r\n");
                const std::string heading(lines.substr(0, end));
                lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 2);
                const CodeParts alone = BuildCodeParts(
                    AnchorOf(heading) + SectionHtml(library.ShownHtml(code, options), heading, {}, {.hideStruck = options.hideStruck}));
                const SectionParts own{alone, 0, alone.paragraphs.size()};
                const SectionParts stretch = library.SectionOf(code, heading, options);
                const SectionOnDate expected = BuildSectionOnDate(wordings, own, day);
                const SectionOnDate got = BuildSectionOnDate(wordings, stretch, day);
                const std::string where = Cp1252ToUtf8(heading) + (options.hideNotes ? " (hidden)" : "");
                EXPECT_EQ(got.html, expected.html) << where;
                EXPECT_EQ(got.recentActs, expected.recentActs) << where;
                EXPECT_EQ(got.doubtfulParts, expected.doubtfulParts) << where;
                EXPECT_EQ(got.notYetInForce, expected.notYetInForce) << where;
                EXPECT_EQ(SectionComparisonHtml(wordings, stretch, day), SectionComparisonHtml(wordings, own, day)) << where;
            }
        }
    }
}

}  // namespace
}  // namespace cp
