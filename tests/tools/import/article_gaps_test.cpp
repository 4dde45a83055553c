#include "article_gaps.h"

#include <gtest/gtest.h>

namespace cp {
namespace {

// Index lines for Art. 1º to Art. `last`, none missing.
std::string Articles(int last) {
    std::string index;
    for (int n = 1; n <= last; ++n) index += "Art. " + std::to_string(n) + (n < 10 ? "\xBA" : "") + "\r\n";
    return index;
}

std::string Letters(int number, char from, char to) {
    std::string index;
    for (char letter = from; letter <= to; ++letter) index += "Art. " + std::to_string(number) + "-" + letter + "\r\n";
    return index;
}

TEST(MissingArticles, NamesEachNumberAndLetterThatNoLineCovers) {
    struct Case {
        Code code;
        std::string index;
        std::vector<std::string> missing;
    };
    const Case cases[] = {
        {Code::Penal(), "T\xCDTULO I\r\nArt. 1\xBA - A\r\nArt. 2\xBA\r\nCAP\xCDTULO I\r\nArt. 3\xBA\r\n", {}},
        {Code::Penal(), "Art. 1\xBA\r\nArt. 2\xBA\r\nArt. 5\xBA\r\n", {"Art. 3\xBA", "Art. 4\xBA"}},
        {Code::Penal(), "Art. 2\xBA\r\n", {"Art. 1\xBA"}},
        {Code::Penal(), "Art 1o.\r\nArt. 2\xB0\r\n", {}},
        {Code::Procedure(), "Art. 1\xBA\r\nArt. 2 a 5\r\nArt. 6 e 7 - B\r\nArt. 8\r\n", {}},
        {Code::Procedure(), Articles(2) + "Art. 3-A\r\nArt. 3-C\r\nArt. 4\xBA\r\n", {"Art. 3\xBA", "Art. 3\xBA-B"}},
        {Code::Penal(), Articles(121) + Letters(121, 'A', 'A') + Letters(121, 'C', 'C'), {"Art. 121-B"}},
        {Code::Penal(), Articles(121) + Letters(121, 'B', 'C'), {"Art. 121-A"}},
        // The absences the official pages have, each only in its own code.
        {Code::Procedure(), Articles(193) + "Art. 195\r\n", {}},
        {Code::Procedure(), Articles(610) + "Art. 612\r\n", {}},
        {Code::Penal(), Articles(610) + "Art. 612\r\n", {"Art. 611"}},
        {Code::Penal(), Articles(193) + "Art. 195\r\n", {"Art. 194"}},
        {Code::Penal(), Articles(359) + Letters(359, 'A', 'R') + Letters(359, 'T', 'U'), {}},
        {Code::Procedure(), Articles(359) + Letters(359, 'A', 'R') + Letters(359, 'T', 'U'), {"Art. 359-S"}},
    };
    for (const Case& c : cases) EXPECT_EQ(MissingArticles(c.code, c.index), c.missing) << c.index.substr(0, 80);
}

TEST(MissingArticles, ANumberNoCodeHasIsAMisprintNotAGap) {
    EXPECT_EQ(MissingArticles(Code::Penal(), "Art. 1\xBA\r\nArt. 999999\r\nArt. 2 a 999999\r\n"), std::vector<std::string>{});
}

TEST(JoinedArticles, ListsThemAndCountsBeyondTwoHundred) {
    EXPECT_EQ(JoinedArticles({"Art. 149", "Art. 149-A"}), "Art. 149, Art. 149-A");
    EXPECT_EQ(JoinedArticles({"Art. 1\xBA"}), "Art. 1\xC2\xBA");  // for the terminal
    const std::vector<std::string> many(205, "Art. 9");
    EXPECT_TRUE(JoinedArticles(many).ends_with("Art. 9 e mais 5"));
}

}  // namespace
}  // namespace cp
