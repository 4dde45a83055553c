/*
 * Checks where anchors go in a page: in front of the block in which a heading's line begins, or at
 * the line itself where the block can't be used. The table pairs small pages with the expected
 * result, and Anchored() gets there by finding the headings, applying the edits from AnchorEdits()
 * and shortening the anchors for reading. The last test feeds both placements to CheckCodeFiles(),
 * which has to accept them.
 */
#include "anchor_insertion.h"
#include "anchor_placement.h"
#include "data_check.h"
#include "page_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace cp {
namespace {

struct Heading {
    // A smaller number is an outer level: the table has 0 for a part, 2 for a title, 4 for a
    // chapter, 5 for a section and 7 for an article or its epigraph.
    int level;
    std::string_view text;  // its anchor's name and its line's first words in the page
};

struct Placement {
    std::string_view what;
    std::string_view page;
    std::vector<Heading> headings;
    std::string_view anchored;  // the page with the anchors in, written <T> for <A NAME="T"></A>
};

std::string Anchored(std::string_view page, const std::vector<Heading>& given) {
    std::vector<FoundHeading> headings;
    std::size_t from = 0;
    for (const Heading& heading : given) {
        FoundHeading found;
        found.level = heading.level;
        found.text = std::string(heading.text);
        // The search goes on behind the previous heading's start, so the headings have to be given
        // in page order, and a text that recurs is found at its next place.
        found.anchorAt = page.find(heading.text, from);
        from = found.anchorAt + 1;
        headings.push_back(found);
    }
    std::string anchored = ApplyEdits(page, AnchorEdits(page, headings));
    for (const Heading& heading : given) {
        const std::string anchor = InsertedAnchor(heading.text);
        // For an anchor that was not inserted find() gives npos, and replace() then throws, which
        // fails the test.
        anchored.replace(anchored.find(anchor), anchor.size(), "<" + std::string(heading.text) + ">");
    }
    return anchored;
}

// Headings in one paragraph stand together in front of it while the levels go inward, as 0 then 2,
// or 4 then 5. At an equal level, 7 then 7, the second anchor would leave the first section empty,
// so it stays at its line and so does a third. Opening formatting tags and blanks before a block
// end up behind the anchor; end tags and comments stay in front of it.
const Placement kPlacements[] = {
    {"in front of the paragraph that holds the heading's line",
     "<p align=\"center\"><strong>CAP\xCDTULO I<br>DO FURTO</strong></p>", {{4, "CAP\xCDTULO I"}},
     "<CAP\xCDTULO I><p align=\"center\"><strong>CAP\xCDTULO I<br>DO FURTO</strong></p>"},
    {"the formatting and the blanks in front of the block go with it, an end tag does not",
     "x</p>\n</font><b><i>\n\n<p ALIGN=\"JUSTIFY\">&nbsp; </i>Furto</b></p>", {{7, "Furto"}},
     "x</p>\n</font><Furto><b><i>\n\n<p ALIGN=\"JUSTIFY\">&nbsp; </i>Furto</b></p>"},
    {"the previous section ends behind its own last paragraph",
     "<p>Art. 1 - um</p>\r\n<p><b>Art. 2 - dois</b></p>", {{7, "Art. 1"}, {7, "Art. 2"}},
     "<Art. 1><p>Art. 1 - um</p><Art. 2>\r\n<p><b>Art. 2 - dois</b></p>"},
    {"a paragraph ended by the next one", "<p>um<p>Art. 1 - dois", {{7, "Art. 1"}},
     "<p>um<Art. 1><p>Art. 1 - dois"},
    {"headings that share a paragraph keep their order in front of it when the first runs over the second",
     "<b><p align=\"center\">PARTE GERAL<br>T\xCDTULO I<br>DA LEI</p></b><p>Art. 1</p>",
     {{0, "PARTE GERAL"}, {2, "T\xCDTULO I"}, {7, "Art. 1"}},
     "<PARTE GERAL><T\xCDTULO I><b><p align=\"center\">PARTE GERAL<br>T\xCDTULO I<br>DA LEI</p></b><Art. 1><p>Art. 1</p>"},
    {"a chapter and its section in one paragraph", "<p>CAP\xCDTULO I<br>Se\xE7\xE3o I</p>",
     {{4, "CAP\xCDTULO I"}, {5, "Se\xE7\xE3o I"}}, "<CAP\xCDTULO I><Se\xE7\xE3o I><p>CAP\xCDTULO I<br>Se\xE7\xE3o I</p>"},
    {"a heading that would end the section of one in its paragraph stays at its line, and so do those after it",
     "<p>Art. 1 - um<br>Art. 2 - dois<br>Art. 3 - tr\xEAs</p>", {{7, "Art. 1"}, {7, "Art. 2"}, {7, "Art. 3"}},
     "<Art. 1><p>Art. 1 - um<br><Art. 2>Art. 2 - dois<br><Art. 3>Art. 3 - tr\xEAs</p>"},
    {"a title after a title in one paragraph", "<p>T\xCDTULO I<br>T\xCDTULO II</p>",
     {{2, "T\xCDTULO I"}, {2, "T\xCDTULO II"}}, "<T\xCDTULO I><p>T\xCDTULO I<br><T\xCDTULO II>T\xCDTULO II</p>"},
    {"a line in no block stays where it is", "<p>um</p>\n<b>Art. 1</b> - dois", {{7, "Art. 1"}},
     "<p>um</p>\n<b><Art. 1>Art. 1</b> - dois"},
    {"a line in a table: in front of the table",
     "<p>um</p><table><tr><td><font>Art. 1</font></td></tr></table>", {{7, "Art. 1"}},
     "<p>um</p><Art. 1><table><tr><td><font>Art. 1</font></td></tr></table>"},
    {"a block quote opened right in front of the paragraph goes with it",
     "x</p>\n\n<blockquote>\n<p>Art. 1</p><p>Art. 2</p></blockquote>", {{7, "Art. 1"}, {7, "Art. 2"}},
     "x</p><Art. 1>\n\n<blockquote>\n<p>Art. 1</p><Art. 2><p>Art. 2</p></blockquote>"},
    {"a block that holds an earlier heading's line in a block of its own keeps the later one at its line",
     "<blockquote><p>Art. 1</p>Art. 2</blockquote>", {{7, "Art. 1"}, {7, "Art. 2"}},
     "<Art. 1><blockquote><p>Art. 1</p><Art. 2>Art. 2</blockquote>"},
    {"a comment in front of the block stays in the section before", "x</p><!-- c --><b><p>Art. 1</p>",
     {{7, "Art. 1"}}, "x</p><!-- c --><Art. 1><b><p>Art. 1</p>"},
};

TEST(AnchorPlaces, PutEachAnchorInFrontOfTheBlockWhereItsLineBegins) {
    for (const Placement& placement : kPlacements) {
        EXPECT_EQ(Anchored(placement.page, placement.headings), placement.anchored) << placement.what;
    }
}

TEST(CheckCodeFiles, AcceptsAnchorsInFrontOfTheirBlocks) {
    // Two anchors stand together in front of the first paragraph, and Art. 2º has its anchor
    // inside a paragraph. The index lists the same names in the same order.
    const std::string document =
        "<html><body>\r\n<A NAME=\"PARTE GERAL\"></A><A NAME=\"T\xCDTULO I - DO CRIME\"></A>\r\n"
        "<p align=\"center\"><b>PARTE GERAL<br>T\xCDTULO I<br>DO CRIME</b></p><A NAME=\"Art. 1\xBA\"></A>\r\n"
        "<p>Art. 1\xBA Texto.<br><A NAME=\"Art. 2\xBA\"></A>Art. 2\xBA Texto.</p>\r\n</body></html>\r\n";
    const std::string index = "PARTE GERAL\r\nT\xCDTULO I - DO CRIME\r\nArt. 1\xBA\r\nArt. 2\xBA\r\n";
    const std::vector<DataProblem> problems = CheckCodeFiles("cpenal.htm", document, "cpenal.idx", index);
    // The message is built when the check fails and not otherwise, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << FormatProblem(problems.front());
}

}  // namespace
}  // namespace cp
