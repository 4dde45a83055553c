/*
 * Drives cp::SectionHtml with small documents built from Anchor() strings and compares the
 * returned bytes exactly. A table covers the cutting alone: the text starts behind the heading's
 * anchor and runs to the first later anchor that ranks high enough to end it, or to the end of the
 * document. The separate tests at the bottom add a search text and options, and show the order of
 * work: cut first, then leave out struck wording if asked, then mark the matches in what remains.
 */
#include "text/section_html.h"

#include "anchor_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cp::testing::Anchor;
using cp::testing::Join;
using cp::testing::kCapitulo;
using cp::testing::kSecao;
using cp::testing::kSubsecao;
using cp::testing::kTitulo;

const std::string kParte = "PARTE GERAL";
const std::string kLivro1 = "LIVRO I";
const std::string kLivro2 = "LIVRO II";
const std::string kTitulo1 = Join(kTitulo, " I");
const std::string kTitulo2 = Join(kTitulo, " II");
const std::string kCap1 = Join(kCapitulo, " I");
const std::string kCap2 = Join(kCapitulo, " II");
// Mixed case, unlike the chapter and title keywords. Anchor names are matched case-sensitively, so
// an anchor spelled with capitals does not end a section that starts at this one.
const std::string kSecao1 = Join(kSecao, " I");
const std::string kSecao2 = Join(kSecao, " II");

struct SectionCase {
    // Also becomes the test's name in gtest, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::string document;
    std::string heading;
    std::string section;
};

// gtest finds this overload by argument-dependent lookup and prints a failing case by its name;
// without it the parameter would be dumped as raw bytes.
void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

class SectionCutTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionCutTest, CutsTheSectionByTheHeadingsLevel) {
    const SectionCase& c = GetParam();
    // The empty search text keeps marks out of the result, so only the cut is compared.
    EXPECT_EQ(cp::SectionHtml(c.document, c.heading, ""), c.section);
}

// Parts and books look for a title first. A part runs over its first title and ends at the next
// title or at a book behind the first one; a book with a title ends at the title after it. A book
// without a title ends at a later book anchor, but only from position nine of its text on, counted
// from one: after "1234567" the anchor stands at position eight and is kept as text, after
// "12345678" it stands at nine and ends the section.
std::vector<SectionCase> SectionCases() {
    // A heading without an anchor still yields text, from position 11 plus its length, counted
    // from one; 11 is the length of the anchor mark-up around a name, 9 bytes before it and 2
    // behind. "Nada" has 4 bytes, so the text starts at position 15, the "e" of "0123456789abcde",
    // and a document of 14 bytes gives nothing. The end is still chosen by the heading's level.
    return {
        {"ChapterBeginsWithLinkTextAndKeepsTheParagraphTagBeforeTheNextChapter",
         "<P>" + Anchor(kCap1) + "Cap I</A> texto<P>" + Anchor(kCap2) + "Cap II</A>", kCap1, "Cap I</A> texto<P>"},
        {"SectionIsEmptyWhenTheEndingAnchorFollowsDirectly",
         Anchor(kSecao1) + Anchor(kSecao2) + "x", kSecao1, ""},
        {"LevelSevenSectionIsEmptyWhenAnotherAnchorFollowsDirectly",
         Anchor("Art. 1") + Anchor("Art. 2") + "x", "Art. 1", ""},
        {"LevelSevenSectionEndsBeforeTheNextLevelSevenAnchor",
         Anchor(kCap1) + "c" + Anchor("Art. 1") + "um" + Anchor("Art. 2") + "dois", "Art. 1", "um"},
        {"LevelSevenSectionEndsAtAnAnchorOfAnyName",
         Anchor("Art. 1") + "um" + Anchor("nota") + "n", "Art. 1", "um"},
        {"CapitalisedSectionAnchorAndSubsectionAnchorDoNotEndASection",
         Anchor(kSecao1) + "a" + Anchor("SE\xC7\xC3O II") + "b" + Anchor(Join(kSubsecao, " I")) + "c" +
             Anchor(kSecao2) + "d",
         kSecao1, "a" + Anchor("SE\xC7\xC3O II") + "b" + Anchor(Join(kSubsecao, " I")) + "c"},
        {"ChapterKeepsLowerRankedAnchorsAndEndsAtATitle",
         Anchor(kCap1) + "a" + Anchor(kSecao1) + "b" + Anchor("Art. 1") + "c" + Anchor(kTitulo2) + "d",
         kCap1, "a" + Anchor(kSecao1) + "b" + Anchor("Art. 1") + "c"},
        {"ChapterEndsAtAPart", Anchor(kCap1) + "a" + Anchor("PARTE ESPECIAL") + "b", kCap1, "a"},
        {"ChapterIsNotEndedByAChapterAnchorInAnotherCase",
         Anchor(kCap1) + "a" + Anchor("Cap\xEDtulo II") + "b", kCap1, "a" + Anchor("Cap\xEDtulo II") + "b"},
        {"PartRunsOverABookAndItsFirstTitle",
         Anchor(kParte) + "p" + Anchor(kLivro1) + "l" + Anchor(kTitulo1) + "t" + Anchor(kCap1) + "c" +
             Anchor(kTitulo2) + "t2",
         kParte, "p" + Anchor(kLivro1) + "l" + Anchor(kTitulo1) + "t" + Anchor(kCap1) + "c"},
        {"PartEndsAtABookAfterItsFirstTitle",
         Anchor(kParte) + "p" + Anchor(kTitulo1) + "t" + Anchor(kLivro2) + "l", kParte, "p" + Anchor(kTitulo1) + "t"},
        {"BookEndsAtTheNextTitleAfterItsFirstTitle",
         Anchor(kLivro1) + Anchor(kTitulo1) + "t" + Anchor(kTitulo2) + "u", kLivro1, Anchor(kTitulo1) + "t"},
        {"BookWithoutTitleIgnoresABookAnchorAtPositionOne",
         Anchor(kLivro1) + Anchor(kLivro2) + "x" + Anchor("LIVRO III") + "y", kLivro1, Anchor(kLivro2) + "x"},
        {"BookWithoutTitleIgnoresABookAnchorAtPositionEight",
         Anchor(kLivro1) + "1234567" + Anchor(kLivro2) + "x", kLivro1, "1234567" + Anchor(kLivro2) + "x"},
        {"BookWithoutTitleEndsAtABookAnchorAtPositionNine",
         Anchor(kLivro1) + "12345678" + Anchor(kLivro2) + "x", kLivro1, "12345678"},
        {"BookWithoutAnyLaterAnchorRunsToTheEnd", Anchor(kLivro1) + "fim", kLivro1, "fim"},
        {"SectionBeginsBehindTheFirstOfTwoEqualAnchors",
         Anchor("Art. 1") + "primeiro" + Anchor("Art. 2") + "x" + Anchor("Art. 1") + "segundo", "Art. 1", "primeiro"},
        {"AnchorNameIsCaseSensitive",  // missing: from position 11 + 6 on
         "0123456789abcdefghij" + Anchor("Art. 1") + "x", "art. 1", "ghij"},
        {"MissingAnchorTakesTheTextFromPositionElevenPlusTheHeadingLength",
         "0123456789abcdefGH" + Anchor("Art. 2") + "z", "Nada", "efGH"},
        {"MissingAnchorOfAChapterIsCutAsAChapter",
         "0123456789abcdefghijklmnop" + Anchor("Art. 2") + "z" + Anchor(kCap2) + "w", kCap1,
         "klmnop" + Anchor("Art. 2") + "z"},
        {"MissingAnchorInADocumentOfExactlyThatLengthGivesItsLastByte", "0123456789abcde", "Nada", "e"},
        {"MissingAnchorInAShorterDocumentGivesNothing", "0123456789abcd", "Nada", ""},
        {"EmptyDocumentGivesNothing", "", kCap1, ""},
    };
}

INSTANTIATE_TEST_SUITE_P(Documents, SectionCutTest, ::testing::ValuesIn(SectionCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The search ignores case but the marked text keeps its own spelling. The third "furto" lies
// behind the next chapter's anchor and so is not in the result at all.
TEST(SectionHtml, MarksTheFindTextInsideTheCutSectionOnly) {
    const std::string document = Anchor(kCap1) + "Furto " + Anchor("Art. 155") + "furto" + Anchor(kCap2) + "furto";
    EXPECT_EQ(cp::SectionHtml(document, kCap1, "FURTO"),
              std::string(cp::kMarkOpen) + "Furto" + std::string(cp::kMarkClose) + " " + Anchor("Art. 155") +
                  std::string(cp::kMarkOpen) + "furto" + std::string(cp::kMarkClose));
}

// "art." occurs only inside the anchor's tag here; a mark put there would break the tag.
TEST(SectionHtml, LeavesTheTagOfALowerRankedAnchorUnmarked) {
    const std::string document = Anchor(kCap1) + Anchor("Art. 155") + "x";
    EXPECT_EQ(cp::SectionHtml(document, kCap1, "art."), Anchor("Art. 155") + "x");
}

TEST(SectionHtml, MarksWithAccentsIgnoredOnRequest) {
    // The literal is split because the "d" would otherwise be read as a further digit of the hex
    // escape.
    const std::string document = Anchor("Art. 121") + "Homic\xED" "dio";
    EXPECT_EQ(cp::SectionHtml(document, "Art. 121", "homicidio", {.ignoreAccents = true}),
              std::string(cp::kMarkOpen) + "Homic\xED" "dio" + std::string(cp::kMarkClose));
    EXPECT_EQ(cp::SectionHtml(document, "Art. 121", "homicidio"), "Homic\xED" "dio");
}

TEST(SectionHtml, LeavesStruckWordingOutOnRequestBeforeMarking) {
    const std::string document = Anchor("Art. 1") + "<strike>furto</strike> <S>roubo</S> furto";
    EXPECT_EQ(cp::SectionHtml(document, "Art. 1", {}, {.hideStruck = true}), "<strike></strike> <S></S> furto");
    // "roubo" is gone before the search starts, so nothing is marked, while the emptied tags stay
    // in place.
    EXPECT_EQ(cp::SectionHtml(document, "Art. 1", "roubo", {.hideStruck = true}), "<strike></strike> <S></S> furto");
    EXPECT_EQ(cp::SectionHtml(document, "Art. 1", "furto", {.hideStruck = true}),
              "<strike></strike> <S></S> " + std::string(cp::kMarkOpen) + "furto" + std::string(cp::kMarkClose));
    EXPECT_EQ(cp::SectionHtml(document, "Art. 1", "roubo"),
              "<strike>furto</strike> <S>" + std::string(cp::kMarkOpen) + "roubo" + std::string(cp::kMarkClose) +
                  "</S> furto");
}

}  // namespace
