#include "heading_recognition.h"
#include "page_text.h"

#include <gtest/gtest.h>

namespace cp {
namespace {

struct ArticleCase {
    std::string_view line;
    std::string_view key;    // empty: not an article line
    std::string_view label;
};

TEST(ParseArticleLabel, ReadsTheLabelsAsThePagesWriteThem) {
    const ArticleCase cases[] = {
        {"Art. 1\xBA - N\xE3o h\xE1 crime sem lei anterior", "1", "Art. 1\xBA"},
        {"Art. 1o O processo penal reger-se-\xE1", "1", "Art. 1\xBA"},
        {"Art 187. (Revogado pela Lei n\xBA 9.279, de 1996)", "187", "Art. 187"},
        {"Art. 121-A. Matar mulher por raz\xF5""es da condi\xE7\xE3o", "121-A", "Art. 121-A"},
        {"Art. 3\xBA-A. O processo penal ter\xE1 estrutura acusat\xF3ria", "3-A", "Art. 3\xBA-A"},
        {"Art. 147 - Amea\xE7""ar algu\xE9m", "147", "Art. 147"},
        {"Art. 155 - Subtrair, para si", "155", "Art. 155"},
        {"Art. 556. a Art. 560 (Revogado pela Lei n\xBA 8.658, de 26.5.1993)", "556", "Art. 556 a 560"},
        {"Art. 561. e Art. 562. (Revogado ...)", "561", "Art. 561 e 562"},
        {"Art. 10", "10", "Art. 10"},
        {"Arts. 12 e 13 do C\xF3""digo", "", ""},
        {"Arte dram\xE1tica", "", ""},
        {"Art. VETADO", "", ""},
        {"art. 155 do C\xF3""digo Penal", "", ""},
    };
    for (const ArticleCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto label = ParseArticleLabel(c.line);
        ASSERT_EQ(label.has_value(), !c.key.empty());
        if (!label) continue;
        EXPECT_EQ(label->key, c.key);
        EXPECT_EQ(label->label, c.label);
    }
}

struct KeywordCase {
    std::string_view line;
    int level;               // 7: not a heading line
    std::string_view label;  // keyword in the stored case
    std::string_view rest;
};

TEST(ParseKeywordLabel, GivesTheKeywordInItsStoredCase) {
    const KeywordCase cases[] = {
        {"PARTE GERAL", 0, "PARTE GERAL", ""},
        {"LIVRO II", 1, "LIVRO II", ""},
        {"T\xCDTULO \xDANICO", 2, "T\xCDTULO \xDANICO", ""},
        {"T\xCDTULO I - DO CRIME", 2, "T\xCDTULO I", "DO CRIME"},
        {"CAP\xCDTULO II-A", 4, "CAP\xCDTULO II-A", ""},
        {"SE\xC7\xC3O III", 5, "Se\xE7\xE3o III", ""},
        {"Se\xE7\xE3o XVI", 5, "Se\xE7\xE3o XVI", ""},
        {"SUBSE\xC7\xC3O I", 6, "Subse\xE7\xE3o I", ""},
        {"Parte da doutrina entende", 7, "", ""},
        {"T\xCDTULO ao portador", 7, "", ""},
        {"CAP\xCDTULO", 7, "", ""},
        {"PARTES I", 7, "", ""},
    };
    for (const KeywordCase& c : cases) {
        SCOPED_TRACE(c.line);
        int level = 7;
        std::string rest;
        const auto label = ParseKeywordLabel(c.line, level, rest);
        ASSERT_EQ(label.has_value(), c.level != 7);
        if (!label) continue;
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(*label, c.label);
        EXPECT_EQ(rest, c.rest);
    }
}

TEST(WithoutTrailingNotes, DropsAmendmentNotesButKeepsOtherParentheses) {
    EXPECT_EQ(WithoutTrailingNotes("Lugar do crime (Reda\xE7\xE3o dada pela Lei n\xBA 7.209, de 1984)"), "Lugar do crime");
    EXPECT_EQ(WithoutTrailingNotes("Invas\xE3o (Inclu\xED""do pela Lei n\xBA 12.737, de 2012) Vig\xEAncia"), "Invas\xE3o");
    EXPECT_EQ(WithoutTrailingNotes("Condicionamento (Inclu\xED""do pela Lei n\xBA 12.653, de 2012)."), "Condicionamento");
    EXPECT_EQ(WithoutTrailingNotes("Intimida\xE7\xE3o sistem\xE1tica (bullying)"), "Intimida\xE7\xE3o sistem\xE1tica (bullying)");
    EXPECT_EQ(WithoutTrailingNotes("(VETADO)"), "(VETADO)");
}

std::vector<FoundHeading> HeadingsOf(std::string_view page) { return RecognizeHeadings(ExtractTextLines(page)); }

TEST(RecognizeHeadings, JoinsNameLinesSkipsNotesAndAnchorsArticlesAtTheirEpigraph) {
    const std::string page =
        "<p>T\xCDTULO II<br>DOS CRIMES CONTRA<br>O PATRIM\xD4NIO<br>(Reda\xE7\xE3o dada pela Lei n\xBA 1)</p>"
        "<p><b>Furto</b></p><p>Art. 155 - Subtrair coisa alheia m\xF3vel:</p>"
        "<p>Pena - reclus\xE3o.</p><p>Art. 156 - Subtrair o cond\xF4mino:</p>";
    const auto headings = HeadingsOf(page);
    ASSERT_EQ(headings.size(), 3u);
    EXPECT_EQ(headings[0].label, "T\xCDTULO II");
    EXPECT_EQ(headings[0].name, "DOS CRIMES CONTRA O PATRIM\xD4NIO");
    EXPECT_EQ(page.substr(headings[0].anchorAt, 6), "T\xCDTULO");
    EXPECT_EQ(headings[1].name, "Furto");
    EXPECT_EQ(page.substr(headings[1].anchorAt, 5), "Furto");
    EXPECT_EQ(headings[2].name, "");  // "Pena - ..." is the previous article's body
    EXPECT_EQ(page.substr(headings[2].anchorAt, 8), "Art. 156");
}

TEST(RecognizeHeadings, StruckOldWordingOpensNoHeading) {
    const auto headings = HeadingsOf(
        "<p><strike>CAP\xCDTULO IV<br>DA APRESENTA\xC7\xC3O ESPONT\xC2NEA</strike></p>"
        "<p><strike>Art. 317. O texto antigo.</strike></p><p>CAP\xCDTULO IV<br>DA PRIS\xC3O DOMICILIAR</p>"
        "<p>Art. 317. Texto de hoje.</p>");
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[0].name, "DA PRIS\xC3O DOMICILIAR");
    EXPECT_EQ(headings[1].articleKey, "317");
}

TEST(RecognizeHeadings, AMixedCaseNameIsOneLineAndTheEpigraphBelowItStaysTheArticles) {
    const auto headings = HeadingsOf(
        "<p>Se\xE7\xE3o I<br>Da Acusa\xE7\xE3o e da Instru\xE7\xE3o Preliminar</p>"
        "<p>Penas restritivas de direitos</p><p>Art. 406. O juiz, ao receber a den\xFAncia:</p>");
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[0].name, "Da Acusa\xE7\xE3o e da Instru\xE7\xE3o Preliminar");
    EXPECT_EQ(headings[1].name, "Penas restritivas de direitos");
}

TEST(RecognizeHeadings, ItemsAndPenaltiesAreNeverEpigraphs) {
    for (std::string_view body : {"Vl - se for s\xF3""cio", "II - os crimes", "Pena - deten\xE7\xE3o", "\xA7 1\xBA - Texto",
                                  "Par\xE1grafo \xFAnico - Texto", "a) de pedido"}) {
        SCOPED_TRACE(body);
        const auto headings = HeadingsOf("<p>Art. 1\xBA Texto:</p><p>" + std::string(body) + "</p><p>Art. 2\xBA Texto.</p>");
        ASSERT_EQ(headings.size(), 2u);
        EXPECT_EQ(headings[1].name, "");
    }
}

}  // namespace
}  // namespace cp
