/*
 * Checks the comparison of two editions of a code, each given as an HTML document plus an index of
 * its headings. MakeCode builds both from one list of sections, Edited swaps a single section of
 * the base list, and Compare passes the two results on. CompareCode then sorts the differences
 * into articles changed, added or removed and other headings renamed, added or removed. What a
 * reader would not see, such as mark-up, blank runs or the spelling of a character, must not count
 * as a change.
 */
#include "code_comparison.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace cp {
namespace {

// A code as the import writes it: each heading's anchor, then its text.
struct Code {
    std::string document;
    // One heading per line, in document order and spelled as in the anchors.
    std::string index;
};

Code MakeCode(const std::vector<std::pair<std::string, std::string>>& sections) {
    Code code{"<html><body>\r\n", ""};
    for (const auto& [heading, body] : sections) {
        code.document += "<p><A NAME=\"" + heading + "\"></A>" + body + "</p>\r\n";
        code.index += heading + "\r\n";
    }
    code.document += "</body></html>\r\n";
    return code;
}

CodeChanges Compare(const Code& before, const Code& after) {
    return CompareCode(before.document, before.index, after.document, after.index);
}

const std::vector<std::pair<std::string, std::string>> kCode = {
    {"T\xCDTULO I - DO CRIME", "T\xCDTULO I<br>DO CRIME"},
    {"CAP\xCDTULO I - DISPOSI\xC7\xD5" "ES GERAIS (arts. 1 e 2)", "CAP\xCDTULO I<br>DISPOSI\xC7\xD5" "ES GERAIS"},
    {"Art. 1\xBA - Anterioridade", "<b>Anterioridade</b><p>Art. 1\xBA N\xE3o h\xE1 crime sem lei."},
    {"Art. 2\xBA", "Art. 2\xBA Ningu\xE9m ser\xE1 punido."},
    {"T\xCDTULO II - DA PENA", "T\xCDTULO II<br>DA PENA"},
    {"CAP\xCDTULO I - DISPOSI\xC7\xD5" "ES GERAIS (art. 3)", "CAP\xCDTULO I<br>DISPOSI\xC7\xD5" "ES GERAIS"},
    {"Art. 3\xBA", "Art. 3\xBA A pena &eacute; de reclus&atilde;o."},
};

// Takes heading and body together, so a test can change either one while the other stays as in the
// base list.
std::vector<std::pair<std::string, std::string>> Edited(std::size_t at, std::string heading, std::string body) {
    auto sections = kCode;
    sections[at] = {std::move(heading), std::move(body)};
    return sections;
}

TEST(CodeComparison, FindsNothingBetweenACodeAndItself) {
    EXPECT_TRUE(Compare(MakeCode(kCode), MakeCode(kCode)).Empty());
}

// The new body writes \xE9 and \xE3 as bytes where the base list has character references, and
// adds a font tag and a line break.
TEST(CodeComparison, IgnoresMarkUpBlanksAndCharacterReferences) {
    const CodeChanges changes = Compare(
        MakeCode(kCode), MakeCode(Edited(6, "Art. 3\xBA", "<font face=Arial>Art. 3\xBA  A pena\r\n\xE9 de</font> reclus\xE3o.")));
    EXPECT_TRUE(changes.Empty());
}

TEST(CodeComparison, ShowsAChangedWordingWordByWord) {
    const CodeChanges changes =
        Compare(MakeCode(kCode), MakeCode(Edited(3, "Art. 2\xBA", "Art. 2\xBA Ningu\xE9m ser\xE1 condenado.")));
    ASSERT_EQ(changes.changedArticles.size(), 1u);
    EXPECT_EQ(changes.changedArticles[0].heading, "Art. 2\xBA");
    // Removed words stand in [-...-] and new ones in {+...+}. The full stop stays outside both, so
    // it is compared apart from the word before it.
    EXPECT_EQ(changes.changedArticles[0].changes, std::vector<std::string>{"Art. 2\xBA Ningu\xE9m ser\xE1 [-punido-]{+condenado+}."});
    EXPECT_TRUE(changes.addedArticles.empty() && changes.removedArticles.empty());
}

// The article is matched by its number, not by its whole heading, and is listed under the new one.
// Unchanged text after the change is cut short with "...", here before "lei."
TEST(CodeComparison, TakesANewEpigraphForAChangeOfTheSameArticle) {
    const CodeChanges changes = Compare(
        MakeCode(kCode),
        MakeCode(Edited(2, "Art. 1\xBA - Anterioridade da lei", "<b>Anterioridade da lei</b><p>Art. 1\xBA N\xE3o h\xE1 crime sem lei.")));
    ASSERT_EQ(changes.changedArticles.size(), 1u);
    EXPECT_EQ(changes.changedArticles[0].heading, "Art. 1\xBA - Anterioridade da lei");
    EXPECT_EQ(changes.changedArticles[0].changes, std::vector<std::string>{"Anterioridade {+da lei+} Art. 1\xBA N\xE3o h\xE1 crime sem ..."});
    EXPECT_TRUE(changes.addedArticles.empty() && changes.removedArticles.empty());
}

// Art. 3-A has its own number, so it counts as added and not as a change of Art. 3. The summary
// uses the singular for one and the plural for zero.
TEST(CodeComparison, ListsAddedAndRemovedArticlesByHeading) {
    auto sections = kCode;
    sections.erase(sections.begin() + 3);
    sections.push_back({"Art. 3\xBA-A - Nova pena", "<b>Nova pena</b><p>Art. 3\xBA-A Texto novo."});
    const CodeChanges changes = Compare(MakeCode(kCode), MakeCode(sections));
    EXPECT_EQ(changes.addedArticles, std::vector<std::string>{"Art. 3\xBA-A - Nova pena"});
    EXPECT_EQ(changes.removedArticles, std::vector<std::string>{"Art. 2\xBA"});
    EXPECT_TRUE(changes.changedArticles.empty());
    EXPECT_EQ(ChangeSummary("C\xF3" "digo Penal", changes),
              "C\xF3" "digo Penal: 0 artigos alterados, 1 inclu\xED" "do, 1 exclu\xED" "do");
}

// "TÍTULO II" pairs the old heading with the new one, while "TÍTULO III" has no partner and is
// added. The summary counts both as 2 other headings; that clause is absent when no such heading
// changed.
TEST(CodeComparison, TellsARenamedHeadingFromAnAddedOne) {
    auto sections = Edited(4, "T\xCDTULO II - DAS PENAS", "T\xCDTULO II<br>DAS PENAS");
    sections.push_back({"T\xCDTULO III - DISPOSI\xC7\xD5" "ES FINAIS", "T\xCDTULO III"});
    const CodeChanges changes = Compare(MakeCode(kCode), MakeCode(sections));
    ASSERT_EQ(changes.renamedHeadings.size(), 1u);
    EXPECT_EQ(changes.renamedHeadings[0].before, "T\xCDTULO II - DA PENA");
    EXPECT_EQ(changes.renamedHeadings[0].after, "T\xCDTULO II - DAS PENAS");
    EXPECT_EQ(changes.addedHeadings, std::vector<std::string>{"T\xCDTULO III - DISPOSI\xC7\xD5" "ES FINAIS"});
    EXPECT_TRUE(changes.removedHeadings.empty());
    EXPECT_EQ(ChangeSummary("C\xF3" "digo Penal", changes),
              "C\xF3" "digo Penal: 0 artigos alterados, 0 inclu\xED" "dos, 0 exclu\xED" "dos; 2 outros t\xED" "tulos alterados");
}

// The range moves whenever articles are added to a chapter, so "(art. 3)" becoming "(arts. 3 e 4)"
// must not be reported as a renaming.
TEST(CodeComparison, IgnoresTheArticleRangeThatTellsRepeatedHeadingsApart) {
    const CodeChanges changes =
        Compare(MakeCode(kCode), MakeCode(Edited(5, "CAP\xCDTULO I - DISPOSI\xC7\xD5" "ES GERAIS (arts. 3 e 4)",
                                                 "CAP\xCDTULO I<br>DISPOSI\xC7\xD5" "ES GERAIS")));
    EXPECT_TRUE(changes.Empty());
}

}  // namespace
}  // namespace cp
