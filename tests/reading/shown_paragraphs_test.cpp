#include "reading/shown_paragraphs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace cp {
namespace {

std::vector<std::string> Texts(std::string_view html) {
    std::vector<std::string> texts;
    for (const ShownParagraph& paragraph : ShownParagraphs(html)) texts.push_back(paragraph.text);
    return texts;
}

std::vector<std::pair<std::size_t, std::size_t>> Spans(const std::vector<SourceSpan>& spans) {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (const SourceSpan& span : spans) pairs.emplace_back(span.begin, span.end);
    return pairs;
}

struct ParagraphCase {
    const char* html;
    std::vector<std::string> texts;
};

TEST(ShownParagraphs, BreakWhereABrowserBreaksTheLineAndReadAsShown) {
    const ParagraphCase cases[] = {
        {"<p>Art. 1</p><p>Art. 2</p>", {"Art. 1", "Art. 2"}},
        {"<p>T\xCDTULO II<br>DOS CRIMES</p>", {"T\xCDTULO II", "DOS CRIMES"}},
        {"<div>a<table><tr><td>b</td><td>c</td></tr></table>d</div>", {"a", "b", "c", "d"}},
        // Inline mark-up joins; blanks of every kind are one blank, none at the ends.
        {"<p>&nbsp;&nbsp; Art. 155\r\n- Sub<b>trair</b>,\t\xA0 para</p>", {"Art. 155 - Subtrair, para"}},
        {"<p> </p><p>&nbsp;</p><p><b></b></p>", {}},
        // The ordinal indicator, whatever the page wrote.
        {"<p>\xA7 4<sup><u>o</u></sup> - A pena</p>", {"\xA7 4\xBA - A pena"}},
        {"<p>\xA7 4<sup>o</sup>-A</p><p>1<sup>a</sup> parte</p>", {"\xA7 4\xBA-A", "1\xAA parte"}},
        {"<p>\xA7 3\xB0 Se resulta</p><p>\xA7 3&ordm; e 3&#186;</p>", {"\xA7 3\xBA Se resulta", "\xA7 3\xBA e 3\xBA"}},
        // A raised word is not an ordinal, nor an "o" raised apart from its number.
        {"<p>x<sup>os</sup> 4 <sup>o</sup></p>", {"xos 4 o"}},
        // References decoded; a combining mark composed with its letter.
        {"<p>a&amp;b &lt;c&gt; n&#186; Co&#769;digo</p>", {"a&b <c> n\xBA C\xF3" "digo"}},
        // No text from the head's title, scripts, styles or comments.
        {"<title>T</title><script>var p='<p>x</p>';</script><style>p{}</style><!-- <p>c</p> --><p>y</p>", {"y"}},
    };
    for (const ParagraphCase& c : cases) EXPECT_EQ(Texts(c.html), c.texts) << c.html;
}

TEST(ShownParagraphs, AParagraphIsStruckOnlyWhenAllItShowsIsStruck) {
    const std::vector<ShownParagraph> paragraphs =
        ShownParagraphs("<p><strike>Art. 1 old</strike></p><p><s>I -</s> new</p><p><del>x</del> <del>y</del></p>");
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_TRUE(paragraphs[0].struck);
    EXPECT_FALSE(paragraphs[1].struck);
    EXPECT_TRUE(paragraphs[2].struck);
}

TEST(ShownParagraphs, MapEachCharacterBackToItsBytes) {
    const std::string html = "<p> A&nbsp;&nbsp;2<sup>o</sup> </p>";
    const std::vector<ShownParagraph> paragraphs = ShownParagraphs(html, true);
    ASSERT_EQ(paragraphs.size(), 1u);
    const ShownParagraph& p = paragraphs[0];
    ASSERT_EQ(p.text, "A 2\xBA");
    ASSERT_EQ(p.characters.size(), p.text.size());
    EXPECT_EQ(html.substr(p.characters[0].begin, p.characters[0].end - p.characters[0].begin), "A");
    EXPECT_EQ(html.substr(p.characters[1].begin, p.characters[1].end - p.characters[1].begin), "&nbsp;&nbsp;");
    EXPECT_EQ(html.substr(p.characters[3].begin, 1), "o");
    EXPECT_EQ(p.source.begin, html.find('A'));
    EXPECT_EQ(p.source.end, html.find("o<") + 1);
    EXPECT_TRUE(ShownParagraphs(html).front().characters.empty());
}

// The paragraphs, the display text and the search's text are one walk: each
// paragraph is the stretch of the display text from its first character,
// byte for byte and span for span, and the search reads the same characters
// from the same bytes.
TEST(ShownParagraphs, AreStretchesOfTheDisplayTextWhoseCharactersTheSearchReads) {
    const char* const fragments[] = {
        "<p>Art. 1<sup>o</sup> - Co&#769;digo&nbsp; Penal</p><p>Par\xE1grafo 2\xB0 <b>dois</b>,\t\r\ntr\xEAs</p>",
        "<div>a<table><tr><td>b &amp; c</td><td><strike>d</strike></td></tr></table>e<br>f</div>",
        "<p>n<sup>o</sup> 11.719 <!-- x --> <script>y</script>1<sup>a</sup> parte</p> <p> g </p>",
    };
    for (const char* html : fragments) {
        const ShownText display = MapDisplayText(html);
        EXPECT_EQ(Spans(MapShownText(html, {}).characters), Spans(display.characters)) << html;
        const std::vector<ShownParagraph> paragraphs = ShownParagraphs(html, true);
        ASSERT_FALSE(paragraphs.empty()) << html;
        for (const ShownParagraph& paragraph : paragraphs) {
            std::size_t at = 0;
            while (at < display.characters.size() && display.characters[at].begin != paragraph.source.begin) ++at;
            ASSERT_LE(at + paragraph.text.size(), display.text.size()) << paragraph.text;
            EXPECT_EQ(display.text.substr(at, paragraph.text.size()), paragraph.text);
            const auto stretch = display.characters.begin() + static_cast<std::ptrdiff_t>(at);
            EXPECT_EQ(Spans(paragraph.characters),
                      Spans({stretch, stretch + static_cast<std::ptrdiff_t>(paragraph.text.size())})) << paragraph.text;
        }
    }
}

// The one walker in its two readings: as a reader reads the text, and as
// the importer reads a page's lines, in the page's own writing.
TEST(PageLines, ReadThePageAsWrittenItsTitleTooAndStruckByTheFirstCharacter) {
    const std::string page =
        "<html><head><title>DEL2848compilado</title></head><body>"
        "<p>Art. 1<sup>o</sup> - Ume&#769;</p><p>\xA7 2\xB0 dois\x0B tr\xEAs</p>"
        "<p><strike>Art. 3 velho</strike> Art. 3 novo</p></body></html>";
    const struct {
        std::vector<ShownParagraph> paragraphs;
        std::vector<std::string> texts;
        std::vector<bool> struck;
    } readings[] = {
        {ShownParagraphs(page),
         {"Art. 1\xBA - Um\xE9", "\xA7 2\xBA dois\x0B tr\xEAs", "Art. 3 velho Art. 3 novo"},
         {false, false, false}},
        {PageLines(page),
         {"DEL2848compilado", "Art. 1o - Ume?", "\xA7 2\xB0 dois tr\xEAs", "Art. 3 velho Art. 3 novo"},
         {false, false, false, true}},
    };
    for (const auto& reading : readings) {
        std::vector<std::string> texts;
        std::vector<bool> struck;
        for (const ShownParagraph& paragraph : reading.paragraphs) {
            texts.push_back(paragraph.text);
            struck.push_back(paragraph.struck);
        }
        EXPECT_EQ(texts, reading.texts);
        EXPECT_EQ(struck, reading.struck);
    }
}

}  // namespace
}  // namespace cp
