// The links of small codes written like the government's pages.
#include "reading/code_links.h"
#include "reading/linked_codes.h"
#include "reading/linked_document.h"
#include "text/cp1252.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cp {
namespace {

// A Código Penal of five articles, one with a parágrafo único gone.
const std::string kPenal = Utf8ToCp1252(
    "<A NAME=\"Art. 22\"></A><p>Art. 22 - Se o fato é cometido sob coação irresistível, só é punível o autor.</p>"
    "<A NAME=\"Art. 59\"></A><p><a name=\"art59\"></a>Art. 59 - O juiz, atendendo à culpabilidade, estabelecerá a "
    "pena.</p><p>I - as penas aplicáveis;</p><p>II - a quantidade de pena;</p>"
    "<A NAME=\"Art. 60\"></A><p>Art. 60 - Na fixação da pena de multa, além do art. 59 deste Código, e do § 1º do "
    "art. 121 e do parágrafo único do art. 122, o juiz atenderá; veja o art. 5º da Constituição.</p>"
    "<A NAME=\"Art. 121\"></A><p>Art. 121. Matar alguem:</p><p>Pena - reclusão, de seis a vinte anos.</p>"
    "<p>§ 1º Se o agente comete o crime impelido por motivo de relevante valor social.</p>"
    "<A NAME=\"Art. 122\"></A><p>Art. 122. Induzir alguém a suicidar-se.</p><p>§ 1º Se da automutilação resulta "
    "lesão grave.</p>");

// A Código de Processo Penal whose wording cites both codes and the page's names.
const std::string kProcedure = Utf8ToCp1252(
    "<A NAME=\"Art. 16\"></A><p><a name=\"art16\"></a>Art. 16. O Ministério Público não poderá requerer a "
    "devolução.</p>"
    "<A NAME=\"Art. 46\"></A><p>Art. 46. Quando o réu estiver preso, devolvido o inquérito (<a href=\"#art16\">art. "
    "16</a>), ou na forma do <a href=\"#art410.\">art. 410</a>, ou <a href=\"#livroi\">do Livro I</a>.</p>"
    "<A NAME=\"Art. 151\"></A><p>Art. 151. Se os peritos concluírem que o acusado era irresponsável nos termos do "
    "<a href=\"https://www.planalto.gov.br/ccivil_03/decreto-lei/Del2848.htm#art22\">art. 22 do Código Penal</a>, o "
    "processo prosseguirá.</p>"
    "<A NAME=\"Art. 387\"></A><p>Art. 387. O juiz, de acordo com o disposto nos <a "
    "href=\"https://www.planalto.gov.br/ccivil_03/decreto-lei/Del2848.htm#art59\">arts. 59</a> e 60 do Decreto-Lei "
    "nº 2.848, de 7 de dezembro de 1940 - Código Penal, e no art. 22 do Código Penal; (Redação dada pela Lei nº "
    "11.719, de 2008).</p>"
    "<A NAME=\"Art. 410\"></A><p>Art. 410. Quando o juiz se convencer, em discordância com a denúncia, será aplicado "
    "o art. 22 do Código Penal e o art. 121 do Código Penal.</p>");

class CodeLinksTest : public ::testing::Test {
protected:
    // Both codes' parts and links, as the window has them.
    struct Both {
        CodeParts penal = BuildCodeParts(kPenal);
        CodeParts procedure = BuildCodeParts(kProcedure);
        BothCodesParts parts = [this](Code code) -> const CodeParts& { return code == Code::Penal() ? penal : procedure; };
        std::array<LinkedCode, 2> codes{LinkCode(Code::Penal(), kPenal, parts), LinkCode(Code::Procedure(), kProcedure, parts)};
        const std::vector<CodeLink>& Links(int code) const { return codes[code].links.links; }
    };
    static const Both& Codes() {
        static const Both both;
        return both;
    }
    static std::string Words(int code, const CodeLink& link) {
        const std::string& document = code == 0 ? kPenal : kProcedure;
        return Cp1252ToUtf8(document.substr(link.begin, link.end - link.begin));
    }
    // The link of those words, in the code's document.
    static const CodeLink* LinkOf(int code, const std::string& words) {
        for (const CodeLink& link : Codes().Links(code))
            if (Words(code, link) == words) return &link;
        return nullptr;
    }
    static std::string Destination(int code, const std::string& words) {
        const CodeLink* link = LinkOf(code, words);
        if (!link) return "(no link)";
        if (!link->target) return link->kind == LinkKind::Web ? link->address : "?";
        return Cp1252ToUtf8(TargetCitation(*link->target, Codes().parts));
    }
};

TEST_F(CodeLinksTest, TheTextsReferencesLeadToTheCodeTheyName) {
    EXPECT_EQ(Destination(0, "art. 59"), "art. 59 do Código Penal");
    EXPECT_EQ(LinkOf(0, "art. 59")->kind, LinkKind::WithinCode);
    EXPECT_EQ(Destination(0, "§ 1º do art. 121"), "art. 121, § 1º, do Código Penal");
    EXPECT_EQ(Destination(1, "art. 121"), "art. 121 do Código Penal");
    EXPECT_EQ(LinkOf(1, "art. 121")->kind, LinkKind::ToOtherCode);
}

TEST_F(CodeLinksTest, AReferenceToAnotherActIsLeftAsText) {
    EXPECT_EQ(LinkOf(0, "art. 5º"), nullptr);
    ASSERT_EQ(Codes().codes[0].links.unlinked.size(), 1u);
    EXPECT_EQ(Codes().codes[0].links.unlinked[0].reason, UnlinkedReason::OtherAct);
}

TEST_F(CodeLinksTest, ACitedPartTheTextNoLongerHasLeadsToItsArticle) {
    const CodeLink* link = LinkOf(0, "parágrafo único do art. 122");
    ASSERT_TRUE(link && link->target);
    EXPECT_TRUE(link->target->citedPartMissing);
    EXPECT_FALSE(link->target->part);
    EXPECT_EQ(Cp1252ToUtf8(TargetToolTip(*link->target, Codes().parts)),
              "art. 122 do Código Penal: Induzir alguém a suicidar-se. – o dispositivo citado não existe no texto "
              "atual");
}

TEST_F(CodeLinksTest, TheToolTipGivesTheCitationAndTheTargetsWords) {
    const CodeLink* link = LinkOf(1, "art. 121");
    ASSERT_TRUE(link && link->target);
    EXPECT_EQ(Cp1252ToUtf8(TargetToolTip(*link->target, Codes().parts)),
              "art. 121 do Código Penal: Matar alguem: Pena - reclusão, de seis a vinte anos.");
}

TEST_F(CodeLinksTest, ThePagesNamesAreFollowedAndTheMissingOnesReadByWhatTheyName) {
    EXPECT_EQ(LinkOf(1, "art. 16")->kind, LinkKind::PageAnchor);
    EXPECT_EQ(LinkOf(1, "art. 16")->target->anchor, "art16");
    EXPECT_EQ(Destination(1, "art. 16"), "art. 16 do Código de Processo Penal");
    EXPECT_EQ(LinkOf(1, "art. 410")->kind, LinkKind::PageResolved);
    EXPECT_EQ(Destination(1, "art. 410"), "art. 410 do Código de Processo Penal");
    EXPECT_EQ(LinkOf(1, "do Livro I")->kind, LinkKind::PageUnresolved);
    EXPECT_EQ(Destination(1, "do Livro I"), "?");
}

TEST_F(CodeLinksTest, TheOldNumberingOfTheParteGeralIsNoLinkInUnamendedWording) {
    // Art. 151 and Art. 410 are as in 1941: "art. 22" meant today's Art. 26.
    // Art. 387 was amended in 2008 and cites today's numbering.
    const CodeLink* page = LinkOf(1, "art. 22 do Código Penal");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->kind, LinkKind::Web);  // the page's link to the wording of 1940 stays
    // Of the two others, only the one in amended wording is a link.
    int linked = 0;
    for (const CodeLink& link : Codes().Links(1)) linked += Words(1, link) == "art. 22";
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(Destination(1, "art. 22"), "art. 22 do Código Penal");
    int oldNumbering = 0;
    for (const UnlinkedReference& reference : Codes().codes[1].links.unlinked)
        oldNumbering += reference.reason == UnlinkedReason::OldNumbering;
    EXPECT_EQ(oldNumbering, 2);
    // There the page's link to the Código Penal's page leads inside the program.
    EXPECT_EQ(LinkOf(1, "arts. 59")->kind, LinkKind::PageToOtherCode);
    EXPECT_EQ(Destination(1, "arts. 59"), "art. 59 do Código Penal");
    EXPECT_EQ(Destination(1, "60"), "art. 60 do Código Penal");
}

TEST_F(CodeLinksTest, TheShownDocumentAddsOnlyTags) {
    for (int code = 0; code < 2; ++code) {
        const std::string& document = code == 0 ? kPenal : kProcedure;
        const std::vector<ShownParagraph> before = ShownParagraphs(document);
        const std::vector<ShownParagraph> after = ShownParagraphs(Codes().codes[code].shown);
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].text, after[i].text);
    }
    const std::string& shown = Codes().codes[1].shown;
    const CodeLink* reference = LinkOf(1, "art. 121");
    const std::size_t index = static_cast<std::size_t>(reference - Codes().Links(1).data());
    EXPECT_NE(shown.find("<a href=\"" + LinkAddress(index) + "\">art. 121</a>"), std::string::npos);
    EXPECT_EQ(shown.find("href=\"#art16\""), std::string::npos);
    EXPECT_NE(shown.find("href=\"#livroi\""), std::string::npos);  // leads nowhere, drawn as the page drew it
    EXPECT_NE(shown.find("<span title=\"" + std::string(kOldNumberingToolTip) + "\">"), std::string::npos);
}

TEST(LinkedDocument, AReferenceAcrossTheMarkUpIsLinkedPieceByPiece) {
    const std::string document = "<p>o art. <b>59</b> aqui</p>";
    CodeLinks links;
    links.links.push_back({LinkKind::WithinCode, 5, 18, LinkTarget{}, {}, 0, 0});
    EXPECT_EQ(LinkedDocument(document, links),
              "<p>o <a href=\"remissao:0\">art. </a><b><a href=\"remissao:0\">59</a></b> aqui</p>");
}

struct YearCase {
    const char* act;
    std::optional<int> year;
};

class ActYearTest : public ::testing::TestWithParam<YearCase> {};

TEST_P(ActYearTest, IsTheLastFourDigitYearItNames) { EXPECT_EQ(ActYear(GetParam().act), GetParam().year); }

INSTANTIATE_TEST_SUITE_P(Acts, ActYearTest,
                         ::testing::Values(YearCase{"Lei n\xBA 7.209, de 11.7.1984", 1984},
                                           YearCase{"Lei n\xBA 13.964, de 2019", 2019},
                                           YearCase{"Lei n\xBA 11.689, de 9 de junho de 2008", 2008},
                                           YearCase{"Lei n\xBA 1.408", std::nullopt}, YearCase{"", std::nullopt}));

}  // namespace
}  // namespace cp
