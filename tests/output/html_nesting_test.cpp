#include "output/html_nesting.h"

#include "output/qt_text.h"

#include <QTextBlock>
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
     "<font SIZE=\"2\">\n</font><p ALIGN=\"JUSTIFY\"><font SIZE=\"2\" FACE=\"Arial\">"
     "Art. 1<strong>\xBA</strong> - N\xE3o h\xE1</font></p>"},
    {"italic and bold opened before the paragraph and closed at its start",
     "</font><i><b>\n<p ALIGN=\"JUSTIFY\"></b></i><font SIZE=\"2\"><strong>Art. 2\xBA</strong> - Ningu\xE9m</font></p>",
     "<i><b>\n</b></i><p ALIGN=\"JUSTIFY\"><font SIZE=\"2\"><strong>Art. 2\xBA</strong> - Ningu\xE9m</font></p>"},
    {"a bold opened before a paragraph and closed inside it ends there", "<b><p>Furto</b> simples</p>depois",
     "<b></b><p><b>Furto</b> simples</p>depois"},
    {"formatting open around paragraphs goes on inside and after each",
     "<font SIZE=\"2\"><p>um</p><p>dois</p>tr\xEAs</font>",
     "<font SIZE=\"2\"></font><p><font SIZE=\"2\">um</font></p><p><font SIZE=\"2\">dois</font></p><font "
     "SIZE=\"2\">tr\xEAs</font>"},
    {"nested formatting across a paragraph", "<font SIZE=\"2\"><b><p>um</b> dois</p>tr\xEAs</font>",
     "<font SIZE=\"2\"><b></b></font><p><font SIZE=\"2\"><b>um</b> dois</font></p><font SIZE=\"2\">tr\xEAs</font>"},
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
     "<font SIZE=\"2\"></font><table>\n<tr><td>x</td></tr>\n</table><font SIZE=\"2\">y</font>"},
    {"a block other than a paragraph ends an open paragraph", "<p>um<div>dois</div>", "<p>um</p><div>dois</div>"},
    {"formatting around a rule", "<u>um<hr>dois</u>", "<u>um</u><hr><u>dois</u>"},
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
        "<P ALIGN=JUSTIFY><FONT SIZE=2>x</FONT></P><p title='</p>'>y</p>",
        "<p>a<o:p></o:p>b<font face=\"Arial\"><a href=\"L7209.htm#art1\">(Reda\xE7\xE3o)</a></font></p>",
    };
    for (std::string_view html : kWellNested) EXPECT_EQ(RepairNestingForViewer(html), html);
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
        document.setHtml(FromCp1252(cp1252));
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

}  // namespace
}  // namespace cp
