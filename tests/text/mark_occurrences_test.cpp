#include "text/mark_occurrences.h"
#include "without_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "[" and "]" stand for the open and close mark-up in the expectations.
std::string Marked(std::string_view pattern) {
    std::string out;
    for (const char c : pattern) {
        if (c == '[') out += cp::kMarkOpen;
        else if (c == ']') out += cp::kMarkClose;
        else out += c;
    }
    return out;
}

struct MarkCase {
    const char* name;
    std::string text;
    std::string find;
    std::string marked;  // with [ and ]
    cp::MatchOptions options = {};
};

class MarkOccurrencesTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkOccurrencesTest, WrapsOccurrencesLeftToRightSkippingTheByteBehindEach) {
    const MarkCase& c = GetParam();
    EXPECT_EQ(cp::MarkOccurrences(c.text, c.find, c.options), Marked(c.marked));
}

std::vector<MarkCase> MarkCases() {
    return {
        {"SkipsTheByteBehindAnOccurrence", "AAA", "a", "[A]A[A]"},
        {"AdjacentOccurrenceIsNotMarked", "abab", "AB", "[ab]ab"},
        {"EveryOtherOfARun", "aaaaa", "A", "[a]a[a]a[a]"},
        {"OccurrenceTwoBytesLaterIsMarked", "abxab", "ab", "[ab]x[ab]"},
        {"TrailingBlankOfTheFindTextCounts", "x,x y", "x ", "x,[x ]y"},
        {"LeadingBlankOfTheFindTextCounts", "furto, furto", " FURTO", "furto,[ furto]"},
        {"AccentedLettersMatchAcrossCaseAndKeepTheirOwnCase", "\xE7" "a\xC7", "\xE7", "[\xE7]a[\xC7]"},
        {"DiaeresisYMatchesItsCapital", "\xFF", "\x9F", "[\xFF]"},
        {"SharpSIsNotExpanded", "\xDF", "SS", "\xDF"},
        {"CharacterReferenceIsMatchedAsDecoded", "les&atilde;o", "\xE3", "les[&atilde;]o"},
        {"OccurrenceAtTheEndIsClosedByTheLastBytes", "ab", "b", "a[b]"},
        {"WholeTextIsOneOccurrence", "Furto", "furto", "[Furto]"},
        {"EmptyFindTextMarksNothing", "abc", "", "abc"},
        {"AbsentFindTextMarksNothing", "abc", "d", "abc"},
        {"FindTextLongerThanTheTextMarksNothing", "ab", "abc", "ab"},
        {"EmptyTextStaysEmpty", "", "a", ""},
    };
}

// The find text against the text as shown: marks only between tags, never
// inside a tag or a character reference.
std::vector<MarkCase> ShownTextCases() {
    const cp::MatchOptions ignoringAccents{.ignoreAccents = true};
    return {
        {"LinkAddressIsNotMarked", "<a href=\"LEIS/L7209.htm#art1\">lei</a>", "lei",
         "<a href=\"LEIS/L7209.htm#art1\">[lei]</a>"},
        {"AnchorNameIsNotMarked", "<A NAME=\"CAP\xCDTULO I - DO FURTO\">Furto", "furto",
         "<A NAME=\"CAP\xCDTULO I - DO FURTO\">[Furto]"},
        {"SingleLetterLeavesEveryTagWhole", "<p align=\"center\"><a name=\"x\">casa</a>", "a",
         "<p align=\"center\"><a name=\"x\">c[a]s[a]</a>"},
        {"TextOnlyInsideATagIsNotMarked", "<img alt=\"furto\">roubo", "furto", "<img alt=\"furto\">roubo"},
        {"CommentIsNotMarked", "<!-- furto -->furto", "furto", "<!-- furto -->[furto]"},
        {"NoBreakSpaceReferenceIsABlank", "Art.&nbsp;41.", "art. 41", "[Art.&nbsp;41]."},
        {"NoBreakSpaceByteIsABlank", "Art.\xA0" "41", "ART. 41", "[Art.\xA0" "41]"},
        {"LineBreakIsABlank", "pris\xE3o\r\npreventiva", "pris\xE3o preventiva", "[pris\xE3o\r\npreventiva]"},
        {"BlankRunIsOneBlank", "a \t\r\n b", "a b", "[a \t\r\n b]"},
        {"BlankRunInTheFindTextIsOneBlank", "a b", "a   b", "[a b]"},
        {"TrailingBlankMatchesABlankRun", "furto\r\n e", "furto ", "[furto\r\n ]e"},
        {"TrailingBlankNeedsABlankBehind", "furto.", "furto ", "furto."},
        {"NamedReferenceIsWrappedWhole", "a&ccedil;&atilde;o", "A\xC7\xC3O", "[a&ccedil;&atilde;o]"},
        {"NumericReferenceIsWrappedWhole", "&#231;&#xE3;", "\xE7\xE3", "[&#231;&#xE3;]"},
        {"EscapedLessThanIsText", "a &lt;b&gt;", "<b>", "a [&lt;b&gt;]"},
        {"UnknownReferenceIsText", "&furto;", "&furto", "[&furto];"},
        {"LetterRightBehindAReferenceWithoutSemicolonIsMarkedAlone", "&ampA", "a", "&amp[A]"},
        {"CombiningAcuteComposesWithItsLetter", "feminici&#769;dio", "feminic\xED" "dio", "[feminici&#769;dio]"},
        {"ComposedLetterDiffersFromTheBareOne", "feminici&#769;dio", "feminicidio", "feminici&#769;dio"},
        {"CombiningGraveComposes", "a&#768;", "\xC0", "[a&#768;]"},
        {"MarkWithoutACompositeGoesWithItsLetter", "x&#769;y", "xy", "[x&#769;y]"},
        {"MarkAfterATagShowsNothing", "<b>i</b>&#769;", "\xED", "<b>i</b>&#769;"},
        {"OccurrenceSpanningATagIsMarkedInPieces", "Fur<b>to</b> e", "furto", "[Fur]<b>[to]</b> e"},
        {"BlankRunAcrossATagIsMarkedInPieces", "a <br> b", "a b", "[a ]<br>[ b]"},
        {"TagBetweenWordsLeavesNoBlank", "a<br>b", "ab", "[a]<br>[b]"},
        {"CharacterBehindAnOccurrenceIsSkippedAcrossATag", "A<i>A</i>A", "a", "[A]<i>A</i>[A]"},
        {"CharacterBehindAnOccurrenceMayBeAReference", "a&nbsp; a", "a", "[a]&nbsp; [a]"},
        {"TagCutOffByTheEndIsNotMarked", "furto<a href=\"furto", "furto", "[furto]<a href=\"furto"},
        {"LessThanThatOpensNoTagIsText", "1 < 2", "1 < 2", "[1 < 2]"},
        {"IgnoringAccentsFoldsTheText", "Homic\xED" "dio", "homicidio", "[Homic\xED" "dio]", ignoringAccents},
        {"IgnoringAccentsFoldsTheFindText", "acao", "A\xC7\xC3O", "[acao]", ignoringAccents},
        {"IgnoringAccentsFoldsEveryListedAccent", "\xE0\xE1\xE2\xE3\xE4\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF1\xF2\xF3\xF4\xF5\xF6\xF9\xFA\xFB\xFC\xFD\xFF",
         "AAAAACEEEEIIIINOOOOOUUUUYY",
         "[\xE0\xE1\xE2\xE3\xE4\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF1\xF2\xF3\xF4\xF5\xF6\xF9\xFA\xFB\xFC\xFD\xFF]",
         ignoringAccents},
        {"IgnoringAccentsFoldsTheCapitals", "\xC0\xC1\xC2\xC3\xC4\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD1\xD2\xD3\xD4\xD5\xD6\xD9\xDA\xDB\xDC\xDD\x9F",
         "aaaaaceeeeiiiinooooouuuuyy",
         "[\xC0\xC1\xC2\xC3\xC4\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD1\xD2\xD3\xD4\xD5\xD6\xD9\xDA\xDB\xDC\xDD\x9F]",
         ignoringAccents},
        {"IgnoringAccentsKeepsOtherLetters", "\xE5\x9A\x9E\xF8", "aszo", "\xE5\x9A\x9E\xF8", ignoringAccents},
        {"IgnoringAccentsFoldsAComposedLetter", "feminici&#769;dio", "feminicidio", "[feminici&#769;dio]",
         ignoringAccents},
        {"IgnoringAccentsFoldsAReference", "les&atilde;o", "lesao", "[les&atilde;o]", ignoringAccents},
    };
}

INSTANTIATE_TEST_SUITE_P(Texts, MarkOccurrencesTest, ::testing::ValuesIn(MarkCases()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(ShownText, MarkOccurrencesTest, ::testing::ValuesIn(ShownTextCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever is marked, taking the mark-up out gives the text back.
TEST(MarkOccurrences, RemovingTheMarkUpGivesTheTextBack) {
    for (const MarkCase& c : ShownTextCases()) {
        EXPECT_EQ(cp::testing::WithoutMarks(cp::MarkOccurrences(c.text, c.find, c.options)), c.text) << c.name;
    }
}

// Marking what the search found, with empty anchors added in front of each
// character and at the end, is marking the text that holds them.
TEST(MarkOccurrences, MarkingWhatWasFoundWithAnchorsAddedIsMarkingTheTextWithThem) {
    std::vector<MarkCase> cases = MarkCases();
    for (const MarkCase& c : ShownTextCases()) cases.push_back(c);
    for (const MarkCase& c : cases) {
        const cp::ShownText shown = cp::MapShownText(c.text, c.options);
        const std::vector<cp::TextOccurrence> found =
            cp::FindOccurrences(shown, cp::ComparableFindText(c.find, c.options), c.options.wholeWords);
        std::vector<cp::MarkupAt> added;
        for (const cp::SourceSpan& character : shown.characters)
            added.push_back({character.begin, "<a name=\"" + std::to_string(added.size()) + "\"></a>"});
        added.push_back({c.text.size(), "<a name=\"end\"></a>"});
        std::string withAnchors;
        std::size_t copied = 0;
        for (const cp::MarkupAt& anchor : added) {
            withAnchors.append(c.text, copied, anchor.at - copied);
            withAnchors += anchor.markup;
            copied = anchor.at;
        }
        withAnchors.append(c.text, copied);
        EXPECT_EQ(cp::MarkFoundOccurrences(c.text, shown, found, added),
                  cp::MarkOccurrences(withAnchors, c.find, c.options))
            << c.name;
    }
}

}  // namespace
