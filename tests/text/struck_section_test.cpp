/*
 * Checks the hideStruck option of SectionHtml on a document with struck wording in both articles.
 * The option acts on the cut section before the search text is marked, so hidden wording can never
 * carry a mark, while its emptied tags remain.
 */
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

TEST(StruckSection, ShowingStruckWordingMarksItToo) {
    EXPECT_EQ(SectionHtml(kDocument, "Art. 1", "furto", {.hideStruck = false}),
              "<p>" + kMarked + " <strike>" + kMarked + " antigo</strike> fim</p>");
}

TEST(StruckSection, HidingLeavesStruckWordingOutBeforeMarking) {
    EXPECT_EQ(SectionHtml(kDocument, "Art. 1", "furto", {.hideStruck = true}), "<p>" + kMarked + " <strike></strike> fim</p>");
    EXPECT_EQ(SectionHtml(kDocument, "Art. 1", "", {.hideStruck = true}), "<p>furto <strike></strike> fim</p>");
}

// No anchor follows Art. 2, so its section runs to the end of the document. Its one "furto" is
// struck, which makes the presence of a mark depend on the option alone.
TEST(StruckSection, ASectionWhoseOnlyOccurrenceIsStruckHasAMarkOnlyWhenShown) {
    EXPECT_TRUE(HasMark(SectionHtml(kDocument, "Art. 2", "furto", {.hideStruck = false})));
    EXPECT_FALSE(HasMark(SectionHtml(kDocument, "Art. 2", "furto", {.hideStruck = true})));
    EXPECT_FALSE(HasMark(SectionHtml(kDocument, "Art. 2", "", {.hideStruck = false})));
}

}  // namespace
}  // namespace cp
