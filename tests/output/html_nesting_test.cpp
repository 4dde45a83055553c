#include "output/html_nesting.h"

#include "output_qt/qt_text.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace cp {
namespace {

struct Repair {
    std::string_view what;
    std::string_view html;
    std::string_view repaired;
};

// What the codes' pages do, and what the viewer then gets.
constexpr Repair kRepairs[] = {
    {"a font opened before the paragraph and closed at its start",
     "<font SIZE=\"2\">\n<p ALIGN=\"JUSTIFY\"></font><font SIZE=\"2\" FACE=\"Arial\">"
     "Art. 1<strong>\xBA</strong> - N\xE3o h\xE1</font></p>",
     "<font style=\"font-size: 9.75pt\">\n</font><p ALIGN=\"JUSTIFY\"><font style=\"font-size: 9.75pt\" FACE=\"Arial\">"
     "Art. 1<strong>\xBA</strong> - N\xE3o h\xE1</font></p>"},
    {"italic and bold opened before the paragraph and closed at its start",
     "</font><i><b>\n<p ALIGN=\"JUSTIFY\"></b></i><font SIZE=\"2\"><strong>Art. 2\xBA</strong> - Ningu\xE9m</font></p>",
     "<i><b>\n</b></i><p ALIGN=\"JUSTIFY\"><font style=\"font-size: 9.75pt\"><strong>Art. 2\xBA</strong> - Ningu\xE9m</font></p>"},
    {"a bold opened before a paragraph and closed inside it ends there", "<b><p>Furto</b> simples</p>depois",
     "<b></b><p><b>Furto</b> simples</p>depois"},
    {"formatting open around paragraphs goes on inside and after each",
     "<font SIZE=\"2\"><p>um</p><p>dois</p>tr\xEAs</font>",
     "<font style=\"font-size: 9.75pt\"></font><p><font style=\"font-size: 9.75pt\">um</font></p><p><font style=\"font-size: 9.75pt\">dois</font></p><font "
     "style=\"font-size: 9.75pt\">tr\xEAs</font>"},
    {"nested formatting across a paragraph", "<font SIZE=\"2\"><b><p>um</b> dois</p>tr\xEAs</font>",
     "<font style=\"font-size: 9.75pt\"><b></b></font><p><font style=\"font-size: 9.75pt\"><b>um</b> dois</font></p><font style=\"font-size: 9.75pt\">tr\xEAs</font>"},
    {"a paragraph ended by the next one", "<i><p>um<p>dois</i> tr\xEAs",
     "<i></i><p><i>um</i><p><i>dois</i> tr\xEAs"},
    {"formatting left open in a paragraph goes on after it", "<p><b>um</p>dois</b>", "<p><b>um</b></p><b>dois</b>"},
    {"a bold opened at the end of a paragraph goes into the next",
     "<p>um<b><p>dois</b></p>", "<p>um<b></b><p><b>dois</b></p>"},
    {"misnested formatting goes on after the inner end tag", "<b><i>um</b> dois</i>",
     "<b><i>um</i></b><i> dois</i>"},
    {"end tags that match no open element are dropped", "</A>Anterioridade</b> </font></p>texto</span>",
     "Anterioridade texto"},
    {"an end tag that would end the block around it is dropped, the anchor stays",
     "<b><a name=\"art1\"><p>um</b> dois</a> tr\xEAs</p>", "<b><a name=\"art1\"><p>um dois tr\xEAs</p>"},
    {"a comment and an attribute holding '>' and end tags stay as they are",
     "<font title=\"a>b\"><p><!-- </font></p> --></font>x</p>",
     "<font title=\"a>b\"></font><p><!-- </font></p> -->x</p>"},
    {"formatting is not carried into a table cell",
     "<font SIZE=\"2\"><table>\n<tr><td>x</td></tr>\n</table>y</font>",
     "<font style=\"font-size: 9.75pt\"></font><table>\n<tr><td>x</td></tr>\n</table><font style=\"font-size: 9.75pt\">y</font>"},
    {"a block other than a paragraph ends an open paragraph", "<p>um<div>dois</div>", "<p>um</p><div>dois</div>"},
    {"formatting around a rule", "<u>um<hr>dois</u>", "<u>um</u><hr><u>dois</u>"},
    {"struck text in any of its tags and letter cases becomes <s>",
     "<strike>um</strike><STRIKE>dois</Strike><del datetime=\"x\">tr\xEAs</DEL><S>quatro</S>",
     "<s>um</s><s>dois</s><s datetime=\"x\">tr\xEAs</s><S>quatro</S>"},
    {"struck text across a paragraph is struck inside and after it",
     "<strike><p>Art. 1\xBA</strike> novo</p><p><font face=\"Arial\"><strike>velho</font></strike></p>",
     "<s></s><p><s>Art. 1\xBA</s> novo</p><p><font face=\"Arial\"><s>velho</s></font></p>"},
    {"a struck end tag ends only the struck element", "<strike><b>um</strike> dois</b>",
     "<s><b>um</b></s><b> dois</b>"},
    {"a font's size takes a browser's size in points",
     "<font size=\"1\">a</font><font size=2>b</font><font SIZE='3'>c</font><font size=\" 4 \">d</font>"
     "<font size=\"5\">e</font><font size=\"6\">f</font><font size=\"7\">g</font>",
     "<font style=\"font-size: 7.5pt\">a</font><font style=\"font-size: 9.75pt\">b</font><font "
     "style=\"font-size: 12pt\">c</font><font style=\"font-size: 13.5pt\">d</font><font style=\"font-size: "
     "18pt\">e</font><font style=\"font-size: 24pt\">f</font><font style=\"font-size: 36pt\">g</font>"},
    {"relative sizes count from 3 and every size stays within 1 to 7",
     "<font size=\"+1\">a</font><font size=\"-1\">b</font><font size=\"+9\">c</font><font size=\"0\">d</font>"
     "<font size=\"2px\">e</font>",
     "<font style=\"font-size: 13.5pt\">a</font><font style=\"font-size: 9.75pt\">b</font><font "
     "style=\"font-size: 36pt\">c</font><font style=\"font-size: 7.5pt\">d</font><font style=\"font-size: "
     "9.75pt\">e</font>"},
    {"a size in the font's own style wins over its size attribute",
     "<font face=\"Arial\" size=\"2\" style=\"color: red; font-size: 12pt\">a</font>"
     "<font style=\"color: red\" size=\"4\">b</font>",
     "<font face=\"Arial\" style=\"font-size: 9.75pt; color: red; font-size: 12pt\" >a</font>"
     "<font style=\"font-size: 13.5pt; color: red\" >b</font>"},
    {"a style without a value or quotes takes the size too",
     "<font size=2 style>a</font><font style=a\"b size=2>b</font><font style=a\"b' size=2>c</font>",
     "<font style=\"font-size: 9.75pt\" >a</font><font style='font-size: 9.75pt; a\"b' >b</font>"
     "<font style=a\"b' >c</font>"},
    {"a size attribute that gives no size is dropped", "<font size=\"x\" color=\"red\">a</font>",
     "<font  color=\"red\">a</font>"},
    {"sizes in styles stay as written", "<span style=\"font-size: 10pt\">a</span><p style=\"font-size:13px\">b</p>",
     "<span style=\"font-size: 10pt\">a</span><p style=\"font-size:13px\">b</p>"},
};

TEST(RepairNestingForViewer, RewritesTheTagsAsABrowserNestsThem) {
    for (const Repair& repair : kRepairs) {
        EXPECT_EQ(RepairNestingForViewer(repair.html), repair.repaired) << repair.what;
    }
}

TEST(RepairNestingForViewer, LeavesItsOwnResultAsItIs) {
    for (const Repair& repair : kRepairs) {
        EXPECT_EQ(RepairNestingForViewer(repair.repaired), repair.repaired) << repair.what;
    }
}

TEST(RepairNestingForViewer, LeavesWellNestedMarkUpByteForByte) {
    constexpr std::string_view kWellNested[] = {
        "",
        "texto sem marcas, 3 < 4 e 5 > 2",
        "<html>\r\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
        "<title>Del2848</title></head>\r\n<body bgcolor=\"#FFFFFF\">\r\n<p align=\"justify\">Art. <b>1\xBA</b> - "
        "<font face=\"Arial\">N\xE3o h\xE1</font></p>\r\n</body>\r\n</html>\r\n",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"><div align=\"center\"><center><table "
        "border=\"0\"><tr><td width=\"14%\"><p align=\"center\"><img src=\"Brastra.gif\" alt=\"a > b\" "
        "width=\"74\"></td></tr></table></center></div>",
        "<p>um<br>dois<p>tr\xEAs<br/>quatro",
        "<ul><li>um</li><li><i>dois</i></li></ul><ol><li>tr\xEAs<li>quatro</ol><dl><dt>t</dt><dd>d</dd></dl>",
        "<blockquote><p class=\"texto2\"><span style=\"color: black\">x</span></p></blockquote>",
        "<style>p > b { color: red }</style><script>var s = \"</b></p>\";</script><p>x</p>",
        "<p><!-- <b> </p> --><a name=\"art1\"></a><A NAME=\"Art. 1\xBA\">x</A></p>",
        "<P ALIGN=JUSTIFY><FONT FACE=Arial>x</FONT></P><p title='</p>'>y</p>",
        "<p>a<o:p></o:p>b<font face=\"Arial\"><a href=\"L7209.htm#art1\">(Reda\xE7\xE3o)</a></font></p>",
    };
    for (std::string_view html : kWellNested) EXPECT_EQ(RepairNestingForViewer(html), html);
}

TEST(RepairNestingForViewer, TakesFontSizesFromTheTableItIsGiven) {
    EXPECT_EQ(RepairNestingForViewer("<font size=\"2\">a</font>", BrowserFontSizes(2.0)),
              "<font style=\"font-size: 19.5pt\">a</font>");
    FontSizeTable sizes{};
    sizes[2] = 11.3;
    EXPECT_EQ(RepairNestingForViewer("<font size=\"+0\">a</font>", sizes), "<font style=\"font-size: 11.3pt\">a</font>");
    EXPECT_EQ(RepairNestingForViewer("<font size=\"2\"><strike>a</strike></font>", kSizesRelativeToDefault),
              "<font size=\"2\"><s>a</s></font>");
}

struct SizedTag {
    std::string_view what;
    std::string_view html;
    std::string_view repaired;
};

// Sizes and lengths as a browser computes them, from its 16 px (12 pt) root.
constexpr SizedTag kSizedTags[] = {
    {"small under the root is one step of 1.2 below 16 px", "<small>a</small>",
     "<small style=\"font-size: 10pt\">a</small>"},
    {"big and small step from the size around them", "<font size=\"2\"><big>a<small>b</small></big></font>",
     "<font style=\"font-size: 9.75pt\"><big style=\"font-size: 11.7pt\">a<small style=\"font-size: 9.75pt\">b</small></big></font>"},
    {"small inside small", "<small><small>a</small></small>",
     "<small style=\"font-size: 10pt\"><small style=\"font-size: 8.33pt\">a</small></small>"},
    {"headings take a browser's em", "<h1>a</h1><h3 class=\"t\">b</h3><h6>c</h6>",
     "<h1 style=\"font-size: 24pt\">a</h1><h3 style=\"font-size: 14.04pt\" class=\"t\">b</h3><h6 style=\"font-size: 8.04pt\">c</h6>"},
    {"a relative style size goes after the element's own style",
     "<font face=\"arial\" style=\"font-size: smaller\" color=\"#ff0000\">a</font><span style=\"font-size: 150%;\">b</span>",
     "<font face=\"arial\" style=\"font-size: smaller; font-size: 10pt\" color=\"#ff0000\">a</font><span "
     "style=\"font-size: 150%; font-size: 18pt\">b</span>"},
    {"a keyword takes the browser's size", "<span style=\"font-size: x-small\">a</span>",
     "<span style=\"font-size: x-small; font-size: 7.5pt\">a</span>"},
    {"a style's size in points wins over small's step", "<small style=\"font-size: 11pt\"><big>a</big></small>",
     "<small style=\"font-size: 11pt\"><big style=\"font-size: 13.2pt\">a</big></small>"},
    {"a table starts again from the root size", "<font size=\"1\"><table><tr><td><small>a</small></td></tr></table></font>",
     "<font style=\"font-size: 7.5pt\"></font><table><tr><td><small style=\"font-size: 10pt\">a</small></td></tr></table>"},
    {"indents in cm become pixels after the paragraph's own style",
     "<p style=\"text-indent: 1cm; margin-top: 0px; margin-bottom: 0px\">a</p>",
     "<p style=\"text-indent: 1cm; margin-top: 0px; margin-bottom: 0px; text-indent: 38px\">a</p>"},
    {"every margin in every unit Qt ignores", "<div style='margin-left: 0.5in; margin-right: 1cm; margin-top: 6pt; margin-bottom: 2mm;'>a</div>",
     "<div style='margin-left: 0.5in; margin-right: 1cm; margin-top: 6pt; margin-bottom: 2mm; margin-left: 48px; "
     "margin-right: 38px; margin-top: 8px; margin-bottom: 8px'>a</div>"},
    {"em counts from the paragraph's own size", "<font size=\"2\"><p style=\"text-indent: 2em\">a</p></font>",
     "<font style=\"font-size: 9.75pt\"></font><p style=\"text-indent: 2em; text-indent: 26px\"><font style=\"font-size: 9.75pt\">a</font></p>"},
    {"lengths in px, bare zeros and values no browser takes stay as written",
     "<p style=\"text-indent: 35px; margin-top: 0; margin-left: 1 cm\">a</p><p style=\"text-indent: 1cm; text-indent: 20px\">b</p>",
     "<p style=\"text-indent: 35px; margin-top: 0; margin-left: 1 cm\">a</p><p style=\"text-indent: 1cm; text-indent: 20px\">b</p>"},
    {"struck text keeps its size", "<strike style=\"font-size: 80%\">a</strike>",
     "<s style=\"font-size: 80%; font-size: 9.6pt\">a</s>"},
};

TEST(RepairNestingForViewer, GivesEverySizeAndLengthAsABrowserComputesIt) {
    for (const SizedTag& c : kSizedTags) {
        EXPECT_EQ(RepairNestingForViewer(c.html), c.repaired) << c.what;
        EXPECT_EQ(RepairNestingForViewer(c.repaired), c.repaired) << c.what;
    }
}

TEST(RepairNestingForViewer, LeavesSizesToQtWithoutATable) {
    constexpr std::string_view kHtml = "<small>a</small><h1>b</h1><p style=\"text-indent: 1cm\">c</p>";
    EXPECT_EQ(RepairNestingForViewer(kHtml, kSizesRelativeToDefault), kHtml);
}

TEST(BrowserFontSizes, AreABrowsersPixelsInPointsAtNinetySixPixelsPerInch) {
    constexpr FontSizeTable kPoints = {7.5, 9.75, 12, 13.5, 18, 24, 36};
    EXPECT_EQ(BrowserFontSizes(), kPoints);
    EXPECT_DOUBLE_EQ(BrowserFontSizes(0.5)[6], 18);
}

TEST(RepairNestingForViewer, KeepsATagCutOffByTheEnd) {
    EXPECT_EQ(RepairNestingForViewer("<p>um</p><font face=\"Ari"), "<p>um</p><font face=\"Ari");
}

TEST(RepairNestingForViewer, KeepsTheOutputLinearForMarkUpThatNeverCloses) {
    std::string deep, distinct, repeated;
    for (int i = 0; i < 2000; ++i) {
        deep += "<span><div>";
        distinct += "<p><font size=\"" + std::to_string(i) + "\">x";
        repeated += "<b><p>x";
    }
    for (const std::string& html : {deep, distinct, repeated}) {
        EXPECT_LT(RepairNestingForViewer(html).size(), 20 * html.size()) << html.substr(0, 40);
    }
}

// The block that holds `text`, with the laid-out line where it begins.
struct Found {
    QTextBlock block;
    QTextLine line;
    qsizetype at = -1;
};

Found FindText(const QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qsizetype at = block.text().replace(QChar(0xA0), u' ').indexOf(text);
        if (at >= 0) return {block, block.layout()->lineForTextPosition(static_cast<int>(at)), at};
    }
    return {};
}

TEST(RepairNestingForViewer, QtLaysTheArticleOutAsOneLineOfOneParagraph) {
    // The start of the Código Penal's first article, as the page has it.
    const std::string html =
        "</A>Anterioridade da Lei </b> </font></p>\n<font SIZE=\"2\">\n\n<p ALIGN=\"JUSTIFY\"></font><font SIZE=\"2\" "
        "FACE=\"Arial\">&nbsp;&nbsp;&nbsp;\nArt. 1<strong>\xBA</strong> - N\xE3o h\xE1 crime sem lei anterior que o "
        "defina.</font></p>\n</font><i><b>\n\n<p ALIGN=\"JUSTIFY\"></b></i><font SIZE=\"2\" "
        "FACE=\"Arial\"><strong>&nbsp;&nbsp;&nbsp;\nArt. 2\xBA</strong> - Ningu\xE9m pode ser punido</font></p>";
    const QString article = QStringLiteral("Art. 1º - Não há crime");
    const auto layOut = [](QTextDocument& document, const std::string& cp1252) {
        document.setHtml(FromCp1252(Cp1252View(cp1252)));
        document.setTextWidth(400);
        (void)document.size();
    };

    QTextDocument asGiven;
    layOut(asGiven, html);
    ASSERT_FALSE(FindText(asGiven, article).block.isValid()) << "Qt no longer splits the paragraph";

    QTextDocument repaired;
    layOut(repaired, RepairNestingForViewer(html));
    const Found found = FindText(repaired, article);
    ASSERT_TRUE(found.block.isValid());
    ASSERT_TRUE(found.line.isValid());
    EXPECT_GE(found.line.textStart() + found.line.textLength(), found.at + article.size());
    EXPECT_TRUE(FindText(repaired, QStringLiteral("Art. 2º - Ninguém pode")).block.isValid());
}

// The character format Qt gives the first letter of `text`.
QTextCharFormat FormatOf(const QTextDocument& document, const QString& text) {
    const Found found = FindText(document, text);
    if (!found.block.isValid()) return {};
    for (auto fragment = found.block.begin(); !fragment.atEnd(); ++fragment) {
        const qsizetype from = fragment.fragment().position() - found.block.position();
        if (from <= found.at && found.at < from + fragment.fragment().length()) return fragment.fragment().charFormat();
    }
    return {};
}

TEST(RepairNestingForViewer, QtDrawsStruckTextStruckAndSizesAsABrowser) {
    QTextDocument document;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    document.setDefaultFont(font);
    document.setHtml(FromCp1252(Cp1252View(RepairNestingForViewer(
        "<p><STRIKE>velho</STRIKE> <del>apagado</del> vigente <font size=\"2\">dois</font> <span "
        "style=\"font-size: 10pt\">dez</span> <font size=\"+1\">maior</font></p>"))));
    for (const char* struck : {"velho", "apagado"}) EXPECT_TRUE(FormatOf(document, struck).fontStrikeOut()) << struck;
    EXPECT_FALSE(FormatOf(document, "vigente").fontStrikeOut());
    EXPECT_DOUBLE_EQ(FormatOf(document, "vigente").font().pointSizeF(), 9);
    EXPECT_DOUBLE_EQ(FormatOf(document, "dois").font().pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(FormatOf(document, "dez").font().pointSizeF(), 10);
    EXPECT_DOUBLE_EQ(FormatOf(document, "maior").font().pointSizeF(), 13.5);
}

TEST(SizingFormattingOpenAt, GivesTheSizesAndFacesABrowserHasInEffectThere) {
    struct Case {
        std::string_view what;
        std::string_view before;  // the offset asked for is behind it
        std::string_view open;
    };
    const Case cases[] = {
        {"a font opened paragraphs before", "<font SIZE=\"2\"><p>um</p><p>dois ", "<font SIZE=\"2\">"},
        {"a font closed before", "<font SIZE=\"2\"><p>um</font></p><p>dois ", ""},
        {"a font closed at the start of a paragraph", "<font size=2>\n<p></font>x<p>", ""},
        {"nested, bold left out", "<font size=2><b><font face=\"Arial\"><i style=\"font-size: 10pt\">x",
         "<font size=2><font face=\"Arial\"><i style=\"font-size: 10pt\">"},
        {"small and big", "<small><p><big>x", "<small><big>"},
        {"a strike is no size", "<strike style=\"font-size: 8pt\"><font size=1>x", "<font size=1>"},
        {"a table cell starts afresh", "<font size=2><table><tr><td>x", ""},
        {"after the table the font again", "<font size=2><table><tr><td>x</td></tr></table>y", "<font size=2>"},
        {"nothing open", "<p>x</p>", ""},
    };
    for (const Case& c : cases) {
        const std::size_t offsets[] = {c.before.size()};
        const std::string html = std::string(c.before) + "<A NAME=\"Art. 1\">z</font>";
        EXPECT_EQ(SizingFormattingOpenAt(html, offsets), std::vector<std::string>{std::string(c.open)}) << c.what;
    }
    const std::string html = "a<font size=2>b<p>c</font><font face=x>d</font>e";
    const std::size_t offsets[] = {0, 15, html.find("<font face"), html.find('e'), html.size() + 10};
    EXPECT_EQ(SizingFormattingOpenAt(html, offsets),
              (std::vector<std::string>{"", "<font size=2>", "", "", ""}));
}

}  // namespace
}  // namespace cp
