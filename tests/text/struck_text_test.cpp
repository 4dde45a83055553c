/*
 * Checks the removal of struck-out wording from HTML and the mapping of offsets in the shortened
 * text back to the original. WithoutStruckText drops the text inside strike, s and del elements
 * but keeps tags and comments, so the structure around it survives. StruckTextSpans gives the
 * ranges that StruckTextOffsets needs for the way back.
 */
#include "text/struck_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct StruckCase {
    const char* name;
    std::string html;
    std::string shown;
};

class WithoutStruckTextTest : public ::testing::TestWithParam<StruckCase> {};

TEST_P(WithoutStruckTextTest, LeavesOutStruckWordingAndKeepsEveryTag) {
    EXPECT_EQ(cp::WithoutStruckText(GetParam().html), GetParam().shown);
}

// "Nested" needs the open elements counted: in "<s>a<s>b</s>c</s>d" the "c" is still struck after
// the first end tag. An end tag of another kind closes nothing, and an element never closed
// strikes the text to the end. Tags spelled inside comments or scripts are not taken for mark-up.
INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutStruckTextTest,
    ::testing::Values(
        StruckCase{"Plain", "<p>Art. 1&nbsp;x</p>", "<p>Art. 1&nbsp;x</p>"},
        StruckCase{"Strike", "a <strike>old &amp; gone</strike> b", "a <strike></strike> b"},
        StruckCase{"AnyCaseAndKind", "<S>x</S><DEL>y</del><Strike>z</STRIKE>w", "<S></S><DEL></del><Strike></STRIKE>w"},
        StruckCase{"TagsInsideStay",
                   "<p><strike><font face=\"Arial\"><a name=\"art86i\"></a> CAP\xCDTULO IV</font></strike></p>",
                   "<p><strike><font face=\"Arial\"><a name=\"art86i\"></a></font></strike></p>"},
        StruckCase{"LineBreakInsideStays", "invento <strike><br>\n</strike></b> Art", "invento <strike><br></strike></b> Art"},
        StruckCase{"Nested", "<s>a<s>b</s>c</s>d", "<s><s></s></s>d"},
        StruckCase{"EndTagOfAnotherKindDoesNotClose", "<s>a</del>b</s>c", "<s></del></s>c"},
        StruckCase{"StrayEndTag", "a</strike>b", "a</strike>b"},
        StruckCase{"OpenToTheEnd", "a<strike>b</p><p>c", "a<strike></p><p>"},
        StruckCase{"SlashStillOpens", "<s/>a</s>b", "<s/></s>b"},
        StruckCase{"OtherNamesAreNotStruck", "<span>a</span><sup>b</sup><small>c</small><strong>d</strong>",
                   "<span>a</span><sup>b</sup><small>c</small><strong>d</strong>"},
        StruckCase{"QuotedGreaterThanInAttribute", "<strike title=\"a>b\">x</strike>y", "<strike title=\"a>b\"></strike>y"},
        StruckCase{"CommentKept", "<strike><!-- </strike> -->x</strike>y", "<strike><!-- </strike> --></strike>y"},
        StruckCase{"LessThanAsText", "<strike>a < b</strike>c", "<strike></strike>c"},
        StruckCase{"CutOffTagIsText", "<strike>a</strike><b", "<strike></strike><b"},
        StruckCase{"ScriptContentIsNotMarkUp", "<script>x='<strike>'</script>y", "<script>x='<strike>'</script>y"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IsStruckElement, KnowsTheThreeNamesInAnyCase) {
    EXPECT_TRUE(cp::IsStruckElement("STRIKE"));
    EXPECT_TRUE(cp::IsStruckElement("s"));
    EXPECT_TRUE(cp::IsStruckElement("Del"));
    EXPECT_FALSE(cp::IsStruckElement("span"));
    EXPECT_FALSE(cp::IsStruckElement(""));
}

}  // namespace

namespace {

TEST(StruckTextOffsets, MapsEveryByteWithoutTheStruckWordingBackToTheHtml) {
    // Three spans go: "bc", "e&amp;" and "g". The "d" moves from 10 to 8 and the "f" from 34 to
    // 26, so mapping back adds 2 and then 8.
    const std::string html = "a<s>bc</s>d<strike>e&amp;</strike>f<del>g";
    const std::string without = cp::WithoutStruckText(html);
    // The spans must come from the original HTML, not from the shortened text.
    const cp::StruckTextOffsets offsets(cp::StruckTextSpans(html));
    for (std::size_t at = 0; at < without.size(); ++at)
        EXPECT_EQ(html[offsets.InHtml(at)], without[at]) << at;
    // Comparing bytes alone would accept an equal byte at a wrong place; these letters pin exact
    // positions.
    EXPECT_EQ(offsets.InHtml(without.find('d')), html.find('d'));
    EXPECT_EQ(offsets.InHtml(without.find('f')), html.find('f'));
}

}  // namespace
