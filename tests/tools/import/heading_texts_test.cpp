#include "heading_texts.h"

#include <gtest/gtest.h>

namespace cp {
namespace {

FoundHeading Keyword(int level, std::string label, std::string name) {
    FoundHeading heading;
    heading.level = level;
    heading.label = std::move(label);
    heading.name = std::move(name);
    return heading;
}

FoundHeading Article(std::string key, std::string name = {}) {
    FoundHeading heading;
    heading.label = "Art. " + key;
    heading.articleKey = std::move(key);
    heading.name = std::move(name);
    return heading;
}

TEST(AssignHeadingTexts, JoinsLabelAndName) {
    std::vector<FoundHeading> headings = {Keyword(0, "PARTE GERAL", ""), Keyword(2, "T\xCDTULO II", "DO CRIME"),
                                          Article("155", "Furto"), Article("156")};
    AssignHeadingTexts(headings);
    EXPECT_EQ(headings[0].text, "PARTE GERAL");
    EXPECT_EQ(headings[1].text, "T\xCDTULO II - DO CRIME");
    EXPECT_EQ(headings[2].text, "Art. 155 - Furto");
    EXPECT_EQ(headings[3].text, "Art. 156");
}

TEST(AssignHeadingTexts, RepeatedTextsGetTheirArticleRangeIgnoringCase) {
    std::vector<FoundHeading> headings = {
        Keyword(2, "T\xCDTULO VII", "DA PROVA"),    Keyword(4, "CAP\xCDTULO I", "DISPOSI\xC7\xD5""ES GERAIS"),
        Article("155"),                            Article("157"),
        Keyword(2, "T\xCDTULO IX", "DA PRIS\xC3O"), Keyword(4, "CAP\xCDTULO I", "Disposi\xE7\xF5""es gerais"),
        Article("282"),                            Keyword(4, "CAP\xCDTULO II", "DA PRIS\xC3O EM FLAGRANTE"),
        Article("301"),
    };
    AssignHeadingTexts(headings);
    EXPECT_EQ(headings[1].text, "CAP\xCDTULO I - DISPOSI\xC7\xD5""ES GERAIS (arts. 155 e 157)");
    EXPECT_EQ(headings[5].text, "CAP\xCDTULO I - Disposi\xE7\xF5""es gerais (art. 282)");
    EXPECT_EQ(headings[7].text, "CAP\xCDTULO II - DA PRIS\xC3O EM FLAGRANTE");
}

TEST(AssignHeadingTexts, RepeatsWithoutArticlesGetARunningNumber) {
    std::vector<FoundHeading> headings = {Keyword(4, "CAP\xCDTULO V", "(VETADO)"), Keyword(4, "CAP\xCDTULO V", "(VETADO)")};
    AssignHeadingTexts(headings);
    EXPECT_EQ(headings[0].text, "CAP\xCDTULO V - (VETADO)");
    EXPECT_EQ(headings[1].text, "CAP\xCDTULO V - (VETADO) (2)");
}

TEST(CleanHeadingText, LeavesNoQuoteNoBracketAndNoOuterOrDoubleBlank) {
    EXPECT_EQ(CleanHeadingText(" \t Emiss\xE3o de \"warrant\"\xA0 <b> \r\n"), "Emiss\xE3o de 'warrant' b");
}

}  // namespace
}  // namespace cp
