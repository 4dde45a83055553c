// The places that the HTML carries through the text view's layout: where the
// model's paragraphs and the search's marks are on screen.
#include "app/viewer/html_viewer.h"
#include "app/viewer/mark_navigation.h"
#include "app/viewer/viewer_links.h"
#include "app/viewer/viewer_paragraphs.h"
#include "library/shown_places.h"
#include "output_qt/qt_text.h"
#include "reading/shown_paragraphs.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include <optional>
#include <vector>

namespace cp {
namespace {

// A section with struck wording, a table, and red bold of the page's own.
constexpr std::string_view kDocument =
    "<A NAME=\"Art. 1\"><p>Art. 1\xBA Primeiro <font color=\"#ff0000\"><b>aviso</b></font> da pena.</p>"
    "<p><strike>Texto antigo</strike> Texto novo da pena.</p>"
    "<p><strike>Todo revogado.</strike></p>"
    "<table><tr><td>C\xE9lula um</td><td>C\xE9lula da pena</td></tr></table>"
    "<p>Fim.</p>";

// The document with each paragraph's place in front, as the library gives it.
std::string Carried(const std::vector<ShownParagraph>& paragraphs) {
    // The index p is stored in the place beside the paragraph's byte offset, so the place can be
    // led back to the paragraph it came from. The offsets count bytes of kDocument, so the
    // paragraphs given here must have been read from that same text.
    std::vector<PlaceAt> places;
    for (std::size_t p = 0; p < paragraphs.size(); ++p)
        places.push_back({paragraphs[p].source.begin, {PlaceKind::Paragraph, p}});
    return WithPlaceAnchors(kDocument, places);
}

// QTextCursor only takes a non-const document; the cast does no harm because the cursor selects
// and never edits. The range is half open, and a range that ran over a paragraph's end would bring
// Qt's separator character into the text and so fail a comparison.
QString Text(const QTextDocument& document, int begin, int end) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(begin);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

TEST(ViewerPlaces, ParagraphsStandWhereTheirPlacesWereCarriedAsTheOptionsLeaveThem) {
    const std::vector<ShownParagraph> paragraphs = ShownParagraphs(kDocument);
    // Three paragraphs, two table cells and the closing paragraph. The loop below indexes c.shown
    // by paragraph, so another count must stop the test here.
    ASSERT_EQ(paragraphs.size(), 6u);
    struct Case {
        bool hideStruck;
        std::vector<std::optional<QString>> shown;  // each paragraph's place, as text
    };
    // Hiding struck wording shortens the second paragraph to its unstruck rest, and leaves the
    // third, struck throughout, with no place at all.
    const Case cases[] = {
        {false,
         {QStringLiteral("Art. 1º Primeiro aviso da pena."), QStringLiteral("Texto antigo Texto novo da pena."), QStringLiteral("Todo revogado."),
          QStringLiteral("Célula um"), QStringLiteral("Célula da pena"), QStringLiteral("Fim.")}},
        {true,
         {QStringLiteral("Art. 1º Primeiro aviso da pena."), QStringLiteral("Texto novo da pena."), std::nullopt, QStringLiteral("Célula um"),
          QStringLiteral("Célula da pena"), QStringLiteral("Fim.")}},
    };
    for (const Case& c : cases) {
        HtmlViewer viewer;
        viewer.LoadHtml(ViewerSectionHtml(Carried(paragraphs), "Art. 1", {}, {.hideStruck = c.hideStruck}));
        const ViewerParagraphs places(*viewer.document(), paragraphs, 0, paragraphs.size());
        for (std::size_t p = 0; p < paragraphs.size(); ++p) {
            const std::optional<ViewerParagraphs::Place> place = places.PlaceOf(p);
            // An absent place stays an empty optional, which equals only std::nullopt; a place
            // found with empty text would therefore still differ from a hidden paragraph.
            const std::optional<QString> shown =
                place ? std::optional(Text(*viewer.document(), place->begin, place->end)) : std::nullopt;
            EXPECT_EQ(shown, c.shown[p]) << "paragraph " << p << (c.hideStruck ? ", struck hidden" : "");
        }
        // The places show nothing.
        EXPECT_EQ(viewer.toPlainText().count(QStringLiteral("revogado")), c.hideStruck ? 0 : 1);
        EXPECT_FALSE(viewer.toPlainText().contains(QStringLiteral("cp-")));
    }
}

TEST(ViewerPlaces, MarksAreTheSearchsOccurrencesNotThePagesRedBold) {
    const std::vector<ShownParagraph> paragraphs = ShownParagraphs(kDocument);
    struct Case {
        // The search is given in Windows-1252 bytes, as kDocument is, while the marks are read
        // back as Unicode: \xE9 comes out as é.
        const char* find;
        bool hideStruck;
        std::vector<QString> marks;
    };
    // "pena" stands in the first two paragraphs and the second cell, hence three marks. "texto"
    // also finds "Texto", and loses the struck one of its two when struck wording is hidden. The
    // red bold "aviso" appears in no list.
    const Case cases[] = {
        {"pena", false, {QStringLiteral("pena"), QStringLiteral("pena"), QStringLiteral("pena")}},
        {"texto", false, {QStringLiteral("Texto"), QStringLiteral("Texto")}},
        {"texto", true, {QStringLiteral("Texto")}},
        {"c\xE9lula", false, {QStringLiteral("Célula"), QStringLiteral("Célula")}},
        {"nada disso", false, {}},
    };
    for (const Case& c : cases) {
        HtmlViewer viewer;
        viewer.LoadHtml(ViewerSectionHtml(Carried(paragraphs), "Art. 1", c.find, {.hideStruck = c.hideStruck}));
        std::vector<QString> marks;
        for (const MarkSpan& mark : MarksIn(*viewer.document()))
            marks.push_back(Text(*viewer.document(), mark.from, mark.to));
        EXPECT_EQ(marks, c.marks) << c.find;
    }
}

// Qt keeps an anchor's name on the next character alone and leaves the rest of
// a link there without its anchor flag: the whole link must still be one, to
// click and to draw without an underline.
TEST(ViewerPlaces, ALinkThatAPlaceStartsIsALinkOverAllItsText) {
    const std::string_view paragraph = "<p><a href=\"#art2\">(Vide art. 2)</a> fim</p>";
    // The offset of the bracket, 19, lies just behind the link's opening tag, so the place goes
    // inside the link and before its first character.
    const std::size_t link = paragraph.find('(');
    for (const PlaceKind kind : {PlaceKind::Paragraph, PlaceKind::MarkFirst}) {
        HtmlViewer viewer;
        viewer.LoadHtml(WithPlaceAnchors(paragraph, {{link, {kind, 0}}}));
        const std::vector<ViewerLink> links = LinksOf(*viewer.document());
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(Text(*viewer.document(), links[0].begin, links[0].end), QStringLiteral("(Vide art. 2)"));
        for (int at = links[0].begin; at < links[0].end; ++at) {
            QTextCursor cursor(viewer.document());
            // A cursor reports the format of the character before it, so position at + 1 reads the
            // character at `at`.
            cursor.setPosition(at + 1);
            EXPECT_TRUE(cursor.charFormat().isAnchor()) << at;
            EXPECT_EQ(cursor.charFormat().anchorHref(), QStringLiteral("#art2")) << at;
            EXPECT_FALSE(cursor.charFormat().fontUnderline()) << at;
        }
    }
}

}  // namespace
}  // namespace cp
