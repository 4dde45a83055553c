/*
 * Checks that ShownSection cuts one article out of a two-article document and marks the search
 * text in it, with the last argument deciding whether struck wording is dropped beforehand.
 */
#include "text/shown_section.h"

#include "text/section_html.h"

#include <gtest/gtest.h>

#include <string>

namespace cp {
namespace {

const std::string kDocument =
    "<A NAME=\"Art. 1\">"
    "<p>furto <strike>furto antigo</strike> fim</p>"
    "<A NAME=\"Art. 2\">"
    "<p><strike>furto</strike> outro</p>";

const std::string kMarked = std::string(kMarkOpen) + "furto" + std::string(kMarkClose);

TEST(ShownSection, ShowingStruckWordingMarksItToo) {
    EXPECT_EQ(ShownSection(kDocument, "Art. 1", "furto", false),
              "<p>" + kMarked + " <strike>" + kMarked + " antigo</strike> fim</p>");
}

TEST(ShownSection, HidingLeavesStruckWordingOutBeforeMarking) {
    EXPECT_EQ(ShownSection(kDocument, "Art. 1", "furto", true), "<p>" + kMarked + " <strike></strike> fim</p>");
    EXPECT_EQ(ShownSection(kDocument, "Art. 1", "", true), "<p>furto <strike></strike> fim</p>");
}

// The first "furto" of Art. 2 is its only one and is struck, so hiding leaves nothing to mark. The
// empty search shows that struck tags alone do not count as a mark.
TEST(ShownSection, ASectionWhoseOnlyOccurrenceIsStruckHasAMarkOnlyWhenShown) {
    EXPECT_TRUE(HasMark(ShownSection(kDocument, "Art. 2", "furto", false)));
    EXPECT_FALSE(HasMark(ShownSection(kDocument, "Art. 2", "furto", true)));
    EXPECT_FALSE(HasMark(ShownSection(kDocument, "Art. 2", "", false)));
}

}  // namespace
}  // namespace cp
