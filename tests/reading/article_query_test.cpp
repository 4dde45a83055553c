/*
 * Checks how typed text such as "cp art. 155 § 4º" becomes an ArticleQuery, and how the paragraph
 * named in such a query is found in an article's plain text. The parser is run over a table of
 * accepted spellings and a list of refused ones. The search tests fill in the query by hand, so
 * they do not depend on the parser, and they compare the offsets returned with those of
 * std::string's own find.
 */
#include "reading/article_query.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace cp {
namespace {

// The absent values differ because 0 is a real code, the one typed as CP, while no paragraph is
// numbered 0.
struct QueryCase {
    const char* text;
    int code;  // -1: none given
    int number;
    const char* letters;
    int paragraph;  // 0: none
    bool sole;
};

TEST(ParseArticleQuery, AcceptsTheWaysLawyersWriteAnArticle) {
    // Several spellings share one meaning: case and outer spaces do not count, suffix letters come
    // back in upper case, and a dot either groups thousands, as in "1.015" for 1015, or merely
    // ends the text, as in "121.".
    const QueryCase cases[] = {
        {"121", -1, 121, "", 0, false},
        {"  121  ", -1, 121, "", 0, false},
        {"art. 121", -1, 121, "", 0, false},
        {"Art 121", -1, 121, "", 0, false},
        {"ART.121", -1, 121, "", 0, false},
        {"artigo 121", -1, 121, "", 0, false},
        {"1\xBA", -1, 1, "", 0, false},
        {"1o", -1, 1, "", 0, false},
        {"1\xB0", -1, 1, "", 0, false},
        {"121.", -1, 121, "", 0, false},
        {"Art. 5\xBA.", -1, 5, "", 0, false},
        {"121-A", -1, 121, "A", 0, false},
        {"121-a", -1, 121, "A", 0, false},
        {"121A", -1, 121, "A", 0, false},
        {"3\xBA-B", -1, 3, "B", 0, false},
        {"3o-b", -1, 3, "B", 0, false},
        {"1.015", -1, 1015, "", 0, false},
        {"155 \xA7 4\xBA", -1, 155, "", 4, false},
        {"155, \xA7 4\xBA", -1, 155, "", 4, false},
        {"155 \xA7" "4", -1, 155, "", 4, false},
        {"155 par. 4", -1, 155, "", 4, false},
        {"155 par\xE1grafo 2\xBA", -1, 155, "", 2, false},
        {"121 par\xE1grafo \xFAnico", -1, 121, "", 0, true},
        {"121 PAR\xC1GRAFO \xDANICO", -1, 121, "", 0, true},
        {"121 paragrafo unico", -1, 121, "", 0, true},
        {"121 par. \xFAnico", -1, 121, "", 0, true},
        {"CPP 41", 1, 41, "", 0, false},
        {"cpp 41", 1, 41, "", 0, false},
        {"CPP41", 1, 41, "", 0, false},
        {"CPP art. 3\xBA-B", 1, 3, "B", 0, false},
        {"CP 121", 0, 121, "", 0, false},
        {"cp art. 155 \xA7 4\xBA", 0, 155, "", 4, false},
    };
    for (const QueryCase& c : cases) {
        const std::optional<ArticleQuery> query = ParseArticleQuery(c.text);
        // Stops the test on a refusal, since the lines below dereference the optional.
        ASSERT_TRUE(query) << c.text;
        // Turns the table's -1 into an empty optional, so "121" must leave the code unset and not
        // default to 0.
        EXPECT_EQ(query->code, c.code < 0 ? std::nullopt : std::optional(c.code)) << c.text;
        EXPECT_EQ(query->article, (ArticleNumber{c.number, c.letters})) << c.text;
        EXPECT_EQ(query->paragraph, c.paragraph == 0 ? std::nullopt : std::optional(c.paragraph)) << c.text;
        EXPECT_EQ(query->soleParagraph, c.sole) << c.text;
    }
}

TEST(ParseArticleQuery, RefusesWhatIsNoArticle) {
    // The whole text has to make sense: a leftover word, a § without a number or a code placed
    // after the number refuses it all. Spaces decide too, as "121-A" is an article but "121 - A"
    // is not.
    for (const char* text : {"", "   ", "art.", "CPP", "furto", "0", "121 furto", "121-ABC", "121 \xA7", "121 \xA7 0",
                             "CPX 41", "41 CPP", "121 - A", "12 34"})
        EXPECT_FALSE(ParseArticleQuery(text)) << text;
}

TEST(FindParagraph, FindsTheNumberedOrTheSoleParagraph) {
    const std::string text =
        "Art. 155 - Subtrair coisa.\r\n\xA7 1\xBA - A pena aumenta.\r\n\xA7 10 - Dez.\r\n\xA7 4\xBA - A pena.\r\n";
    // One query is changed step by step through this test, so each check depends on the fields set
    // or reset before it.
    ArticleQuery query;
    query.paragraph = 4;
    EXPECT_EQ(FindParagraph(text, query), text.find("\xA7 4"));
    query.paragraph = 1;
    EXPECT_EQ(FindParagraph(text, query), text.find("\xA7 1\xBA"));
    // § 1º stands before § 10 in the text, so a comparison of the first digit alone would stop too
    // early.
    query.paragraph = 10;
    EXPECT_EQ(FindParagraph(text, query), text.find("\xA7 10"));
    query.paragraph = 7;
    EXPECT_EQ(FindParagraph(text, query), std::nullopt);
    // With neither a number nor the sole paragraph asked for, there is nothing to find.
    query.paragraph.reset();
    EXPECT_EQ(FindParagraph(text, query), std::nullopt);

    // The paragraph itself, not a sentence citing it.
    const std::string cited = "Art. 156 - Como no \xA7 4\xBA do art. 155.\r\n   \xA7 4\xBA - A pena.\r\n";
    query.paragraph = 4;
    // The 3 skips the indentation: the result points at the § sign itself and not at the start of
    // its line.
    EXPECT_EQ(FindParagraph(cited, query), cited.find("   \xA7") + 3);
    query.paragraph.reset();

    const std::string sole = "Art. 121 - Matar.\r\nPar\xE1grafo \xFAnico. Se o crime...";
    query.soleParagraph = true;
    EXPECT_EQ(FindParagraph(sole, query), sole.find("Par"));
    // The text has numbered paragraphs only, and none of them stands in for the sole one.
    EXPECT_EQ(FindParagraph(text, query), std::nullopt);
    const std::string citedSole = "Art. 122 - V\xEA o par\xE1grafo \xFAnico.\r\nPar\xE1grafo \xFAnico - Pena.";
    // The first mention is inside a sentence, so the one that opens a line wins although it comes
    // later.
    EXPECT_EQ(FindParagraph(citedSole, query), citedSole.rfind("Par"));
    // No line opens with the words here, so the mention inside the sentence is accepted. "Como o "
    // is 7 bytes long, which gives the offset.
    EXPECT_EQ(FindParagraph("Como o par\xE1grafo \xFAnico diz.", query), 7u);
}

}  // namespace
}  // namespace cp
