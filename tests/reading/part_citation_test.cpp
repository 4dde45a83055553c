#include "parts_fixture.h"
#include "reading/citation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cp {
namespace {

const std::vector<ShownParagraph> kArticle = Paragraphs({
    "Homic\xED" "dio simples",                     // 0
    "Art. 121. Matar algu\xE9m:",                   // 1
    "I - um;",                                     // 2
    "II - dois;",                                  // 3
    "\xA7 1\xBA Se o agente:",                     // 4
    "\xA7 2\xBA Se o homic\xED" "dio \xE9 cometido:",  // 5
    "I - mediante paga;",                          // 6
    "II - por motivo f\xFAtil;",                   // 7
    "III - com emprego de veneno;",                // 8
    "a) contra;",                                  // 9
    "b) mediante;",                                // 10
    "IV - \xE0 trai\xE7\xE3o;",                    // 11
    "\xA7 2\xBA-A Considera-se:",                  // 12
    "\xA7 3\xBA Se culposo:",                      // 13
});
const Article kHomicide = SplitArticles(kArticle).front();

TEST(PartCitation, NamesEachLevelDownToThePartTheCaputOnlyAlone) {
    const std::string citations[] = {
        "art. 121, caput", "art. 121, I", "art. 121, II", "art. 121, \xA7 1\xBA", "art. 121, \xA7 2\xBA",
        "art. 121, \xA7 2\xBA, I", "art. 121, \xA7 2\xBA, II", "art. 121, \xA7 2\xBA, III",
        "art. 121, \xA7 2\xBA, III, a", "art. 121, \xA7 2\xBA, III, b", "art. 121, \xA7 2\xBA, IV",
        "art. 121, \xA7 2\xBA-A", "art. 121, \xA7 3\xBA",
    };
    ASSERT_EQ(kHomicide.parts.size(), std::size(citations));
    for (std::size_t i = 0; i < kHomicide.parts.size(); ++i) EXPECT_EQ(PartCitation(kHomicide, i), citations[i]);
    EXPECT_EQ(ArticleCitation(kHomicide), "art. 121");
    const Article sole = SplitArticles(Paragraphs({"Art. 2\xBA - x", "Par\xE1grafo \xFAnico - y"})).front();
    EXPECT_EQ(PartCitation(sole, 1), "art. 2\xBA, par\xE1grafo \xFAnico");
    const Article lettered = SplitArticles(Paragraphs({"Art. 3\xBA-B. x", "XIV - y"})).front();
    EXPECT_EQ(PartCitation(lettered, 1), "art. 3\xBA-B, XIV");
}

struct SelectionCase {
    std::size_t first, end;
    const char* citation;
};

TEST(SelectionCitation, CitesTheDeepestHolderOrARangeOrAPairOfOneLevel) {
    const SelectionCase cases[] = {
        {1, 2, "art. 121, caput"},
        {0, 1, "art. 121, caput"},  // the rubrica is the caput's
        {6, 7, "art. 121, \xA7 2\xBA, I"},
        {6, 9, "art. 121, \xA7 2\xBA, I a III"},
        {6, 8, "art. 121, \xA7 2\xBA, I e II"},
        {7, 12, "art. 121, \xA7 2\xBA, II a IV"},
        {9, 11, "art. 121, \xA7 2\xBA, III, a e b"},
        {5, 12, "art. 121, \xA7 2\xBA"},  // from its own text: the paragraph
        {4, 6, "art. 121, \xA7\xA7 1\xBA e 2\xBA"},
        {4, 14, "art. 121, \xA7\xA7 1\xBA a 3\xBA"},
        {2, 4, "art. 121, I e II"},
        {1, 5, "art. 121"},  // the caput and a paragraph
        {0, 14, "art. 121"},
    };
    for (const SelectionCase& c : cases)
        EXPECT_EQ(SelectionCitation(kHomicide, c.first, c.end), c.citation) << c.first << "-" << c.end;
}

TEST(WithCodeName, JoinsTheCodeAsLawyersWriteIt) {
    EXPECT_EQ(WithCodeName("art. 155", Code::Penal()), "art. 155 do C\xF3" "digo Penal");
    EXPECT_EQ(WithCodeName("art. 155, \xA7 4\xBA, I", Code::Penal()), "art. 155, \xA7 4\xBA, I, do C\xF3" "digo Penal");
    EXPECT_EQ(WithCodeName("art. 3\xBA-B, XIV", Code::Procedure()), "art. 3\xBA-B, XIV, do C\xF3" "digo de Processo Penal");
    EXPECT_EQ(Code::Procedure().Name(), "C\xF3" "digo de Processo Penal");
}

}  // namespace
}  // namespace cp

namespace cp {
namespace {

TEST(PartPageAnchor, TakesThePartsAnchorOrTheNearestAboveWithTheDotsThePageWrites) {
    const Article article = SplitArticles(Paragraphs({"Art. 32. x:", "I - a;", "II - b;", "\xA7 1\xBA y:", "I - c;",
                                                      "a) d;", "Par\xE1grafo \xFAnico. z"}))
                                .front();
    const std::string document = "<a name=\"art32\"></a><a name=\"art32i.\"></a><a name=\"art32\xA7" "1\"></a>"
                                 "<a name=\"art32\xA7" "1i\"></a><A NAME=\"art32p\">";
    const std::string expected[] = {"art32", "art32i.", "art32", "art32\xA7" "1", "art32\xA7" "1i", "art32\xA7" "1i",
                                    "art32p"};
    for (std::size_t part = 0; part < article.parts.size(); ++part)
        EXPECT_EQ(PartPageAnchor(article, part, document), expected[part]) << article.parts[part].id;
    EXPECT_EQ(PartPageAnchor(article, 1, "<a href=\"#art32i\">"), "");
}

TEST(PartReferenceBlock, GivesTheCitationWithTheLawItsOriginAndTheEncodedAddressWithTheDayOfAccess) {
    const AccessDay day{1, 5, 2026};
    EXPECT_EQ(PartReferenceBlock(Code::Procedure(), "art. 32, \xA7 1\xBA", "art32\xA7" "1", day),
              "art. 32, \xA7 1\xBA, do C\xF3" "digo de Processo Penal (Decreto-Lei n\xBA 3.689, de 3 de outubro de 1941)\r\n"
              "Dispon\xEDvel em: https://www.planalto.gov.br/ccivil_03/decreto-lei/Del3689Compilado.htm#art32%C2%A71. "
              "Acesso em: 1 maio 2026.\r\n");
    EXPECT_EQ(PartReferenceBlock(Code::Penal(), "art. 155", "", day, ", inclu\xED" "do pela Lei n\xBA 1, de 2000"),
              "art. 155 do C\xF3" "digo Penal (Decreto-Lei n\xBA 2.848, de 7 de dezembro de 1940), inclu\xED" "do pela Lei "
              "n\xBA 1, de 2000\r\n"
              "Dispon\xEDvel em: https://www.planalto.gov.br/ccivil_03/decreto-lei/del2848compilado.htm. "
              "Acesso em: 1 maio 2026.\r\n");
}

// An article whose parts carry the notes that say how their wording came, and
// some that say nothing of it.
const std::vector<ShownParagraph> kNoted = Paragraphs({
    "Art. 157 - Subtrair coisa m\xF3vel alheia: (Vide Lei n\xBA 8.072, de 1990)",
    "\xA7 1\xBA - Na mesma pena incorre quem (Reda\xE7\xE3o dada pela Lei n\xBA 9.426, de 1996)",
    "\xA7 2\xBA - A pena aumenta-se: (Inclu\xED" "do pela Lei n\xBA 9.426, de 1996) (Reda\xE7\xE3o dada pela Lei n\xBA "
    "13.654, de 2018)",
    "I - (revogado); (Reda\xE7\xE3o dada pela Lei n\xBA 13.654, de 2018) (Vig\xEAncia)",
    "a) com arma; (Inclu\xED" "da pelo Decreto-Lei n\xBA 5, de 1970)",
    "\xA7 3\xBA - Se da viol\xEAncia resulta: (Renumerado do par\xE1grafo \xFAnico pela Lei n\xBA 13.654, de 2018)",
    "\xA7 4\xBA - Sem nota alguma.",
});

TEST(WordingOrigin, SaysHowTheCitedPartsWordingCameAsItsOwnLatestNoteWritesTheAct) {
    const std::vector<Article> articles = SplitArticles(kNoted);
    ASSERT_EQ(articles.size(), 1u);
    const Article& article = articles.front();
    const auto origin = [&](const char* id) {
        for (std::size_t part = 0; part < article.parts.size(); ++part)
            if (article.parts[part].id == id) return WordingOrigin(article, part, kNoted);
        ADD_FAILURE() << "no part " << id;
        return std::string();
    };
    EXPECT_EQ(origin("art157_cpt"), "");
    EXPECT_EQ(origin("art157_par1"), ", na reda\xE7\xE3o dada pela Lei n\xBA 9.426, de 1996");
    EXPECT_EQ(origin("art157_par2"), ", na reda\xE7\xE3o dada pela Lei n\xBA 13.654, de 2018");
    EXPECT_EQ(origin("art157_par2_inc1"), ", na reda\xE7\xE3o dada pela Lei n\xBA 13.654, de 2018");
    EXPECT_EQ(origin("art157_par2_inc1_ali1"), ", inclu\xED" "da pelo Decreto-Lei n\xBA 5, de 1970");
    EXPECT_EQ(origin("art157_par3"), ", renumerado pela Lei n\xBA 13.654, de 2018");
    EXPECT_EQ(origin("art157_par4"), "");
    // The article as a whole: only the caput's inclusion.
    EXPECT_EQ(WordingOrigin(article, std::nullopt, kNoted), "");
}

// The one reading of ids behind the citations of parts and of what a
// reader asks for.
TEST(IdCitation, ReadsTheCitationOffTheIdTheCaputOnlyAlone) {
    const struct {
        const char* id;
        const char* citation;
    } cases[] = {
        {"art155", "art. 155"},
        {"art121a", "art. 121-A"},
        {"art3b", "art. 3\xBA-B"},
        {"art155_cpt", "art. 155, caput"},
        {"art155_cpt_inc1", "art. 155, I"},
        {"art155_par4_inc1", "art. 155, \xA7 4\xBA, I"},
        {"art121_par2a", "art. 121, \xA7 2\xBA-A"},
        {"art2_par1u", "art. 2\xBA, par\xE1grafo \xFAnico"},
        {"art5_cpt_inc14a", "art. 5\xBA, XIV-A"},
        {"art155_par4_inc1_ali1_ite2", "art. 155, \xA7 4\xBA, I, a, 2"},
        {"art327_par10", "art. 327, \xA7 10"},
    };
    for (const auto& c : cases) EXPECT_EQ(IdCitation(c.id), c.citation) << c.id;
}

}  // namespace
}  // namespace cp
