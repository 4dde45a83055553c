#include "wording_chain_building.h"
#include "wordings/section_on_date.h"
#include "wordings/text_on_date.h"
#include "wordings/wording_chains.h"
#include "wordings/wordings_file.h"

#include <gtest/gtest.h>

namespace cp {
namespace {

struct Expected {
    ChangeKind change;
    std::string_view act;  // ActName, or empty for none
    std::string_view text;
};

struct ChainCase {
    std::string_view name;
    std::string_view history;  // the non-compiled page's paragraphs
    std::string_view today;    // the compiled page's
    std::string_view id;
    std::vector<Expected> wordings;
};

std::string Page(std::string_view body) { return "<html><body>" + std::string(body) + "</body></html>"; }

CodeWordings Build(const ChainCase& c, CrossCheck* check = nullptr) {
    return BuildCodeWordings(Code::Penal(), BuildCodeParts(Page(c.history)), BuildCodeParts(Page(c.today)), check);
}

class ChainTest : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, GivesEachWordingInOrderWithItsActAndChange) {
    const ChainCase& c = GetParam();
    const CodeWordings wordings = Build(c);
    const PartChain* chain = wordings.FindPart(c.id);
    ASSERT_TRUE(chain) << c.id;
    ASSERT_EQ(chain->wordings.size(), c.wordings.size());
    for (std::size_t i = 0; i < c.wordings.size(); ++i) {
        const Wording& w = chain->wordings[i];
        EXPECT_EQ(w.change, c.wordings[i].change) << i;
        EXPECT_EQ(w.act ? ActName(wordings.acts[*w.act]) : "", c.wordings[i].act) << i;
        EXPECT_EQ(w.text, c.wordings[i].text) << i;
    }
}

const std::string kInclusion = "<p>Art. 1 Texto.</p><p>\xA7 1\xBA Inclu\xED" "do. (Inclu\xED" "do pela Lei n\xBA 1.000, de 2.2.1950)</p>";
const std::string kRevocation =
    "<p>Art. 2 Texto.</p><p><strike>\xA7 1\xBA Antigo.</strike></p><p>\xA7 1\xBA (Revogado pela Lei n\xBA 2.000, de 3.3.2000)</p>";
const std::string kRenumbered =
    "<p>Art. 3 Texto.</p><p><strike>Par\xE1grafo \xFAnico. Texto do par\xE1grafo.</strike></p>"
    "<p>\xA7 1\xBA Texto do par\xE1grafo. (Renumerado do par\xE1grafo \xFAnico pela Lei n\xBA 3.000, de 4.4.2001)</p>"
    "<p>\xA7 2\xBA Novo. (Inclu\xED" "do pela Lei n\xBA 3.000, de 4.4.2001)</p>";
const std::string kNoNote = "<p><strike>Art. 4 Velho.</strike></p><p>Art. 4 Novo.</p>";
const std::string kLostStrike =
    "<p>Art. 5 Texto.</p><p>\xA7 1\xBA Primeira. (Reda\xE7\xE3o dada pela Lei n\xBA 1.000, de 1.1.1990)</p>"
    "<p>\xA7 1\xBA Segunda. (Reda\xE7\xE3o dada pela Lei n\xBA 2.000, de 2000)</p>";
const std::string kYearOnly = "<p>Art. 6 Texto.</p><p>Art. 6-A Novo. (Inclu\xED" "do pela Lei n\xBA 14.994, de 2024)</p>";
const std::string kVetoed = "<p>Art. 7 Texto:</p><p>I - um;</p><p>II - (VETADO)</p>";
const std::string kAnchors =
    "<p>Art. 8 Texto.</p><p><strike><a name=\"art8\xA7" "1.\"></a>\xA7 1\xBA Um.</strike></p>"
    "<p><strike><a name=\"art8\xA7" "1\"></a>\xA7 1\xBA Dois. (Reda\xE7\xE3o dada pela Lei n\xBA 8.072, de 25.7.1990)</strike></p>"
    "<p><a name=\"art8\xA7" "1..\"></a>\xA7 1\xBA Tr\xEAs. (Reda\xE7\xE3o dada pela Lei n\xBA 9.426, de 1996)</p>";
const std::string kIncludedArticle =
    "<p>Art. 10-A Novo. (Inclu\xED" "do pela Lei n\xBA 5.000, de 5.5.2005)</p><p>\xA7 1\xBA (VETADO)</p>";
const std::string kOlderCopy = "<p>Art. 9 Texto.</p><p>\xA7 1\xBA Velho. (Reda\xE7\xE3o dada pela Lei n\xBA 1.000, de 1.1.1990)</p>";
const std::string kOverriddenVeto =
    "<p>Art. 11 Texto:</p><p><strike>I - (VETADO)</strike></p><p>I - um. (Inclu\xED" "do pela Lei n\xBA 6.000, de 6.6.2006)</p>";
const std::string kCorrected = "<p>Art. 13 Texto:</p><p><strike>I - um:</strike></p><p>I - um;</p>";
const std::string kNewerToday = "<p>Art. 9 Texto.</p><p>\xA7 1\xBA Hoje. (Reda\xE7\xE3o dada pela Lei n\xBA 15.181, de 2025)</p>";

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainTest,
    testing::Values(
        ChainCase{"Inclusion", kInclusion, kInclusion, "art1_par1",
                  {{ChangeKind::Inclusion, "Lei n\xBA 1.000, de 02/02/1950", "\xA7 1\xBA Inclu\xED" "do."}}},
        ChainCase{"Revocation", kRevocation, kRevocation, "art2_par1",
                  {{ChangeKind::Original, "", "\xA7 1\xBA Antigo."},
                   {ChangeKind::Revocation, "Lei n\xBA 2.000, de 03/03/2000", "\xA7 1\xBA"}}},
        ChainCase{"RenumberedLabel", kRenumbered, kRenumbered, "art3_par1",
                  {{ChangeKind::Renumbering, "Lei n\xBA 3.000, de 04/04/2001", "\xA7 1\xBA Texto do par\xE1grafo."}}},
        ChainCase{"RenumberedAway", kRenumbered, kRenumbered, "art3_par1u",
                  {{ChangeKind::Original, "", "Par\xE1grafo \xFAnico. Texto do par\xE1grafo."},
                   {ChangeKind::Renumbering, "Lei n\xBA 3.000, de 04/04/2001", "(Renumerado)"}}},
        ChainCase{"NoNote", kNoNote, kNoNote, "art4_cpt",
                  {{ChangeKind::Original, "", "Art. 4 Velho."}, {ChangeKind::NewWording, "", "Art. 4 Novo."}}},
        ChainCase{"LostStrike", kLostStrike, kLostStrike, "art5_par1",
                  {{ChangeKind::NewWording, "Lei n\xBA 1.000, de 01/01/1990", "\xA7 1\xBA Primeira."},
                   {ChangeKind::NewWording, "Lei n\xBA 2.000, de 2000", "\xA7 1\xBA Segunda."}}},
        ChainCase{"YearOnly", kYearOnly, kYearOnly, "art6a_cpt",
                  {{ChangeKind::Inclusion, "Lei n\xBA 14.994, de 2024", "Art. 6-A Novo."}}},
        ChainCase{"Vetoed", kVetoed, kVetoed, "art7_cpt_inc2", {{ChangeKind::Original, "", "II -"}}},
        ChainCase{"AnchorsIgnored", kAnchors, kAnchors, "art8_par1",
                  {{ChangeKind::Original, "", "\xA7 1\xBA Um."},
                   {ChangeKind::NewWording, "Lei n\xBA 8.072, de 25/07/1990", "\xA7 1\xBA Dois."},
                   {ChangeKind::NewWording, "Lei n\xBA 9.426, de 1996", "\xA7 1\xBA Tr\xEAs."}}},
        ChainCase{"APartOfAnIncludedArticleCameWithIt", kIncludedArticle, kIncludedArticle, "art10a_par1",
                  {{ChangeKind::Inclusion, "Lei n\xBA 5.000, de 05/05/2005", "\xA7 1\xBA"}}},
        ChainCase{"AnOverriddenVetoIsTheActsAndItsTextCameLater", kOverriddenVeto, kOverriddenVeto, "art11_cpt_inc1",
                  {{ChangeKind::Inclusion, "Lei n\xBA 6.000, de 06/06/2006", "I -"},
                   {ChangeKind::Inclusion, "Lei n\xBA 6.000, de 06/06/2006", "I - um."}}},
        ChainCase{"TodayClosesAnOlderCopy", kOlderCopy, kNewerToday, "art9_par1",
                  {{ChangeKind::NewWording, "Lei n\xBA 1.000, de 01/01/1990", "\xA7 1\xBA Velho."},
                   {ChangeKind::NewWording, "Lei n\xBA 15.181, de 2025", "\xA7 1\xBA Hoje."}}}),
    [](const testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

Wording TextOnly(std::string_view text) {
    Wording wording;
    wording.text = text;
    return wording;
}

TEST(ChainTest, OnlyLawIsAWording) {
    const CodeWordings wordings = BuildCodeWordings(Code::Penal(), BuildCodeParts(Page(kOverriddenVeto)), BuildCodeParts(Page(kOverriddenVeto)));
    const PartChain* chain = wordings.FindPart("art11_cpt_inc1");
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->wordings.size(), 2u);
    EXPECT_EQ(ForceOf(chain->wordings[0]), WordingForce::Vetoed);
    EXPECT_FALSE(chain->wordings[0].promulgated);
    EXPECT_TRUE(chain->wordings[1].promulgated);
    EXPECT_EQ(ForceOf(chain->wordings[1]), WordingForce::Law);
    for (std::string_view text : {"\xA7 1\xBA (Revogado)", "II - (VETADO);", "Art. 5\xBA - (Revogado).", "Par\xE1grafo \xFAnico. (VETADO)"})
        EXPECT_NE(ForceOf(TextOnly(text)), WordingForce::Law) << text;
    EXPECT_EQ(ForceOf(TextOnly("II - (VETADO)")), WordingForce::Vetoed);
    EXPECT_EQ(ForceOf(TextOnly("II - um (VETADO)")), WordingForce::Law);
}

TEST(ChainTest, AVetoedPartIsMarked) {
    const CodeWordings wordings = BuildCodeWordings(Code::Penal(), BuildCodeParts(Page(kVetoed)), BuildCodeParts(Page(kVetoed)));
    ASSERT_TRUE(wordings.FindPart("art7_cpt_inc2"));
    EXPECT_TRUE(wordings.FindPart("art7_cpt_inc2")->wordings.back().vetoed);
    EXPECT_FALSE(wordings.FindPart("art7_cpt_inc1")->wordings.back().vetoed);
}

TEST(CrossCheckTest, CountsAgreementAndSetsApartWhatTheCopysAgeExplains) {
    CrossCheck check;
    BuildCodeWordings(Code::Penal(), BuildCodeParts(Page(kOlderCopy)), BuildCodeParts(Page(kNewerToday)), &check);
    EXPECT_EQ(check.parts, 2u);
    EXPECT_EQ(check.agreeing, 1u);
    ASSERT_EQ(check.disagreements.size(), 1u);
    EXPECT_EQ(check.disagreements[0].id, "art9_par1");
    EXPECT_TRUE(check.disagreements[0].explainedByAge);
    EXPECT_DOUBLE_EQ(check.Agreement(), 1.0);

    CrossCheck differing;
    BuildCodeWordings(Code::Penal(), BuildCodeParts(Page("<p>Art. 1 Um.</p>")), BuildCodeParts(Page("<p>Art. 1 Dois.</p>")), &differing);
    ASSERT_EQ(differing.disagreements.size(), 1u);
    EXPECT_FALSE(differing.disagreements[0].explainedByAge);
    EXPECT_DOUBLE_EQ(differing.Agreement(), 0.0);
}

TEST(CrossCheckTest, ADifferenceOfFormIsAgreement) {
    CrossCheck check;
    BuildCodeWordings(Code::Penal(), BuildCodeParts(Page("<p>Art. 1 Um \x96 dois.(Vide Lei n\xBA 1.000, de 1990)</p>")),
                      BuildCodeParts(Page("<p>Art. 1 Um - dois .</p>")), &check);
    EXPECT_EQ(check.agreeing, check.parts);
}

struct DayCase {
    std::string_view page;
    std::string_view id;
    CalendarDay day;
    std::string_view text;  // the wording certainly in force, or the one before the doubt; empty: none
    bool revoked;
    bool doubtful;
};

class TextOnDateTest : public testing::TestWithParam<DayCase> {};

TEST_P(TextOnDateTest, ShowsTheWordingInForceAndADoubtWithinAnUnknownStartsWindow) {
    const DayCase& c = GetParam();
    const CodeWordings wordings = BuildCodeWordings(Code::Penal(), BuildCodeParts(Page(c.page)), BuildCodeParts(Page(c.page)));
    const PartChain* chain = wordings.FindPart(c.id);
    ASSERT_TRUE(chain);
    const PartOnDate on = PartOn(wordings, *chain, c.day);
    EXPECT_EQ(on.before ? chain->wordings[*on.before].text : "", c.text);
    EXPECT_EQ(on.before && ForceOf(chain->wordings[*on.before]) == WordingForce::Revoked, c.revoked);
    EXPECT_EQ(on.Doubtful(), c.doubtful);
}

// Without the table of acts, an act dated 02/02/1950 took effect between
// that day and 31/12/1951; one of 2000 within 2000 and 2001.
INSTANTIATE_TEST_SUITE_P(
    Days, TextOnDateTest,
    testing::Values(DayCase{kInclusion, "art1_par1", {1950, 2, 1}, "", false, false},
                    DayCase{kInclusion, "art1_par1", {1950, 2, 2}, "", false, true},
                    DayCase{kInclusion, "art1_par1", {1951, 12, 30}, "", false, true},
                    DayCase{kInclusion, "art1_par1", {1951, 12, 31}, "\xA7 1\xBA Inclu\xED" "do.", false, false},
                    DayCase{kInclusion, "art1_par1", {1952, 1, 1}, "\xA7 1\xBA Inclu\xED" "do.", false, false},
                    DayCase{kRevocation, "art2_par1", {1999, 12, 31}, "\xA7 1\xBA Antigo.", false, false},
                    DayCase{kRevocation, "art2_par1", {2002, 1, 1}, "\xA7 1\xBA", true, false},
                    DayCase{kLostStrike, "art5_par1", {1995, 1, 1}, "\xA7 1\xBA Primeira.", false, false},
                    DayCase{kLostStrike, "art5_par1", {2000, 6, 1}, "\xA7 1\xBA Primeira.", false, true},
                    DayCase{kLostStrike, "art5_par1", {2002, 1, 1}, "\xA7 1\xBA Segunda.", false, false},
                    DayCase{kYearOnly, "art6a_cpt", {2024, 1, 1}, "", false, true},
                    DayCase{kYearOnly, "art6a_cpt", {2026, 1, 1}, "Art. 6-A Novo.", false, false},
                    DayCase{kNoNote, "art4_cpt", {1990, 1, 1}, "Art. 4 Velho.", false, true},
                    DayCase{kOverriddenVeto, "art11_cpt_inc1", {2010, 1, 1}, "I -", false, true},
                    // A later wording whose note names no act, the same words but for punctuation: the page's correction.
                    DayCase{kCorrected, "art13_cpt_inc1", {1950, 1, 1}, "I - um;", false, false}));

TEST(TextOnDateTest, APartsWordingHoldsItsSubparts) {
    const std::string page = Page(
        "<p>Art. 12 Texto.</p><p><strike>\xA7 1\xBA Velho.</strike></p>"
        "<p>\xA7 1\xBA Se resulta: (Reda\xE7\xE3o dada pela Lei n\xBA 7.000, de 7.7.1987)</p>"
        "<p>I - um; (Inclu\xED" "do pela Lei n\xBA 7.000, de 7.7.1987)</p><p>II - dois. (Inclu\xED" "do pela Lei n\xBA 7.000, de 7.7.1987)</p>");
    const CodeWordings wordings = BuildCodeWordings(Code::Penal(), BuildCodeParts(page), BuildCodeParts(page));
    const ArticleChains* article = wordings.FindArticle({12, ""});
    ASSERT_TRUE(article && article->FindPart("art12_par1"));
    const std::vector<const PartChain*> parts = PartWithSubparts(*article, *article->FindPart("art12_par1"));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(WholeOn(wordings, parts, {1990, 1, 1}).before, "\xA7 1\xBA Se resulta:\nI - um;\nII - dois.");
    const std::vector<WholeWording> all = WholeWordings(wordings, parts);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].text, "\xA7 1\xBA Velho.");
    EXPECT_EQ(all[1].text, "\xA7 1\xBA Se resulta:\nI - um;\nII - dois.");
    const WholeOnDate doubtful = WholeOn(wordings, parts, {1988, 1, 1});
    ASSERT_TRUE(doubtful.Doubtful());
    EXPECT_EQ(doubtful.before, "\xA7 1\xBA Velho.");
    EXPECT_EQ(DoubtOpening(doubtful.doubts, {1988, 1, 1}) + doubtful.before + DoubtMiddle(doubtful.doubts) + doubtful.after,
              "Em 01/01/1988, depende da vig\xEAncia da Lei n\xBA 7.000, de 07/07/1987, que o programa n\xE3o conhece: antes "
              "dela, \xA7 1\xBA Velho.; depois dela, \xA7 1\xBA Se resulta:\nI - um;\nII - dois.");
}

TEST(SectionOnDateTest, ShowsBothWordingsOfAPartWhoseStartIsNotKnownEachLabelled) {
    const CodeParts today = BuildCodeParts(Page(kYearOnly));
    const CodeWordings wordings = BuildCodeWordings(Code::Penal(), BuildCodeParts(Page(kYearOnly)), today);
    const SectionParts whole{today, 0, today.paragraphs.size()};
    const SectionOnDate section = BuildSectionOnDate(wordings, whole, {2024, 6, 1});
    EXPECT_NE(section.html.find("<p><i>Depende da vig\xEAncia da Lei n\xBA 14.994, de 2024, que o programa n\xE3o conhece. "
                                "Antes dela:</i></p>\n<p>(n\xE3o vigente)</p>\n<p><i>Depois dela:</i></p>\n<p>Art. 6-A Novo.</p>"),
              std::string::npos)
        << section.html;
    EXPECT_NE(SectionOnDateBanner(section, {2024, 6, 1}).find("art. 6\xBA-A (Lei n\xBA 14.994, de 2024)"), std::string::npos)
        << SectionOnDateBanner(section, {2024, 6, 1});
    const SectionOnDate before = BuildSectionOnDate(wordings, whole, {2023, 12, 31});
    EXPECT_EQ(before.html.find("6-A"), std::string::npos);
    EXPECT_NE(SectionOnDateBanner(before, {2023, 12, 31}).find("Ainda n\xE3o vigentes: art. 6\xBA-A: inclu\xED" "do pela Lei n\xBA 14.994, de 2024"),
              std::string::npos);
}

TEST(WordingsFileTest, ReadsBackWhatItWrote) {
    const std::string page = Page(kAnchors + kRenumbered + kVetoed);
    const CodeWordings built = BuildCodeWordings(Code::Procedure(), BuildCodeParts(page), BuildCodeParts(page));
    const CodeSource source{"del3689.htm", 1234, "abc", "2025-10-27", "", ""};
    CodeSource origin;
    const CodeWordings read = ReadWordingsFile(WriteWordingsFile(built, source), Code::Procedure(), &origin);
    EXPECT_EQ(origin.file, "del3689.htm");
    EXPECT_EQ(origin.date, "2025-10-27");
    EXPECT_EQ(read.code, Code::Procedure());
    ASSERT_EQ(read.articles.size(), built.articles.size());
    EXPECT_EQ(WriteWordingsFile(read, source), WriteWordingsFile(built, source));
    ASSERT_TRUE(read.FindPart("art8_par1"));
    EXPECT_EQ(read.FindPart("art8_par1")->wordings.size(), 3u);
}

TEST(WordingsFileTest, RefusesWhatIsNoWordingsFile) {
    for (std::string_view bad : {std::string_view(""), std::string_view("redacoes\t3\t0\n"),
                                 std::string_view("redacoes\t1\t0\nparte\tart1_cpt\tart. 1\n"),
                                 std::string_view("redacoes\t1\t0\nartigo\t1\t\tart1\tArt. 1\nparte\tart1_cpt\tart. 1\n"),
                                 std::string_view("redacoes\t1\t0\nartigo\t1\t\tart1\tArt. 1\nparte\tart1_cpt\tart. 1\n"
                                                  "redacao\to\t7\t-\tArt. 1\n"),
                                 std::string_view("redacoes\t2\t0\nato\tLei\t1\t\t2000\t1\t1\t-\t32/01/2000\t-\n"),
                                 std::string_view("redacoes\t2\t0\nato\tLei\t1\t\t2000\t1\t2\t03/01/2000\t02/01/2000\t-\n"),
                                 std::string_view("<html>")})
        EXPECT_ANY_THROW(ReadWordingsFile(bad, Code::Penal())) << bad;
}

}  // namespace
}  // namespace cp
