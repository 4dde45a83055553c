#include "reading/citation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cp {
namespace {

const std::string kPenal = "C\xF3" "digo Penal (Decreto-Lei n\xBA 2.848, de 7 de dezembro de 1940)";
const std::string kProcedure = "C\xF3" "digo de Processo Penal (Decreto-Lei n\xBA 3.689, de 3 de outubro de 1941)";
const std::string kPenalPage = "https://www.planalto.gov.br/ccivil_03/decreto-lei/del2848compilado.htm";
const std::string kProcedurePage = "https://www.planalto.gov.br/ccivil_03/decreto-lei/Del3689Compilado.htm";

TEST(ShortHeadingName, KeepsTheKeywordAndWhatNamesItInTitleCase) {
    EXPECT_EQ(ShortHeadingName("PARTE ESPECIAL"), "Parte Especial");
    EXPECT_EQ(ShortHeadingName("T\xCDTULO II - DOS CRIMES CONTRA O PATRIM\xD4NIO"), "T\xEDtulo II");
    EXPECT_EQ(ShortHeadingName("CAP\xCDTULO I - DO FURTO"), "Cap\xEDtulo I");
    EXPECT_EQ(ShortHeadingName("CAP\xCDTULO \xDANICO"), "Cap\xEDtulo \xDAnico");
    EXPECT_EQ(ShortHeadingName("Se\xE7\xE3o I - DAS PENAS PRIVATIVAS DE LIBERDADE"), "Se\xE7\xE3o I");
    EXPECT_EQ(ShortHeadingName("LIVRO III - DAS NULIDADES E DOS RECURSOS EM GERAL"), "Livro III");
}

// The one shortening behind citations and the occurrence list, however the
// page sets the title off; a lettered number stays as written.
TEST(ShortHeadingName, KeepsALetteredNumberAndDropsTheTitleAfterAnySeparator) {
    const struct {
        const char* heading;
        const char* name;
    } cases[] = {
        {"CAP\xCDTULO II-A - DOS CRIMES PRATICADOS POR PARTICULAR", "Cap\xEDtulo II-A"},
        {"CAP\xCDTULO I-A - DA EXPOSI\xC7\xC3O DA INTIMIDADE SEXUAL", "Cap\xEDtulo I-A"},
        {"T\xCDTULO II. DO INQU\xC9RITO POLICIAL", "T\xEDtulo II"},
        {"CAP\xCDTULO III \x96 DA PRIS\xC3O", "Cap\xEDtulo III"},
        {"T\xCDTULO IX DOS CRIMES CONTRA A PAZ P\xDA" "BLICA", "T\xEDtulo IX"},
        {"Se\xE7\xE3o 4", "Se\xE7\xE3o 4"},
        {"PARTE GERAL", "Parte Geral"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortHeadingName(c.heading), c.name) << c.heading;
}

TEST(ReferenceLine, CitesTheArticleOrThePathOfAnyOtherHeading) {
    const std::vector<std::string> article = {"PARTE ESPECIAL", "T\xCDTULO II - DOS CRIMES CONTRA O PATRIM\xD4NIO",
                                              "CAP\xCDTULO I - DO FURTO", "Art. 155 - Furto"};
    EXPECT_EQ(ReferenceLine(Code::Penal(), article), kPenal + ", art. 155");
    EXPECT_EQ(ReferenceLine(Code::Penal(), {"Art. 121-A - Feminic\xED" "dio"}), kPenal + ", art. 121-A");
    EXPECT_EQ(ReferenceLine(Code::Procedure(), {"LIVRO I", "Art. 1\xBA"}), kProcedure + ", art. 1\xBA");
    EXPECT_EQ(ReferenceLine(Code::Procedure(), {"Art. 556 a 560"}), kProcedure + ", arts. 556 a 560");
    const std::vector<std::string> chapter(article.begin(), article.end() - 1);
    EXPECT_EQ(ReferenceLine(Code::Penal(), chapter), kPenal + ", Parte Especial, T\xEDtulo II, Cap\xEDtulo I");
}

TEST(ReferenceAddress, AddsThePagesOwnAnchorOnlyWhereThePageHasOne) {
    const std::string document = "<p><a name=\"art41\"></a>Art. 41<A name=\"art216b\"></A><a name=\"art5i\">";
    EXPECT_EQ(ReferenceAddress(Code::Procedure(), "Art. 41", document), kProcedurePage + "#art41");
    EXPECT_EQ(ReferenceAddress(Code::Penal(), "Art. 216-B - Registro", document), kPenalPage + "#art216b");
    EXPECT_EQ(ReferenceAddress(Code::Procedure(), "Art. 5\xBA", document), kProcedurePage);
    EXPECT_EQ(ReferenceAddress(Code::Procedure(), "Art. 4", document), kProcedurePage);
    EXPECT_EQ(ReferenceAddress(Code::Penal(), "T\xCDTULO I", document), kPenalPage);
    // A link to the anchor is not the anchor.
    EXPECT_EQ(ReferenceAddress(Code::Procedure(), "Art. 4", "<a href=\"#art4\">"), kProcedurePage);
}

TEST(ReferenceBlock, GivesTheReferenceLineAndTheAddressWithTheDayOfAccessEachOnItsLine) {
    const AccessDay day{31, 12, 2026};
    EXPECT_EQ(ReferenceBlock(Code::Procedure(), {"LIVRO I", "Art. 41"}, "<a name=\"art41\">", day),
              kProcedure + ", art. 41\r\nDispon\xEDvel em: " + kProcedurePage + "#art41. Acesso em: 31 dez. 2026.\r\n");
    EXPECT_EQ(ReferenceBlock(Code::Penal(), {}, "", day),
              kPenal + "\r\nDispon\xEDvel em: " + kPenalPage + ". Acesso em: 31 dez. 2026.\r\n");
}

TEST(AvailableAt, AbbreviatesTheMonthAsAbntDoes) {
    const char* months[] = {"jan.", "fev.", "mar.", "abr.", "maio", "jun.", "jul.", "ago.", "set.", "out.", "nov.", "dez."};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(AvailableAt("https://x", {month == 5 ? 1 : 9, month, 2026}),
                  std::string("Dispon\xEDvel em: https://x. Acesso em: ") + (month == 5 ? "1 " : "9 ") + months[month - 1] +
                      " 2026.");
}

TEST(SafeFileName, LeavesNothingAFileSystemRefuses) {
    EXPECT_EQ(SafeFileName("Art. 155 - Furto"), "Art. 155 - Furto");
    EXPECT_EQ(SafeFileName("Art. 1\xBA - Anterioridade da Lei"), "Art. 1\xBA - Anterioridade da Lei");
    EXPECT_EQ(SafeFileName("Se\xE7\xE3o I - A/B: \"C\"?"), "Se\xE7\xE3o I - A B C");
    EXPECT_EQ(SafeFileName("..Art.\t 7*."), "Art. 7");
    EXPECT_EQ(SafeFileName("///"), "");
}

}  // namespace
}  // namespace cp
