// The cuts that every search of a document shares: each heading's section
// where SectionSpan cuts it, the first time and every later time alike.
#include "search/section_cuts.h"

#include "text/section_html.h"
#include "text/struck_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace cp {
namespace {

const std::string kDocument =
    "<A NAME=\"T\xCDTULO I\">T\xCDTULO I</A> furto\r\n"
    "<A NAME=\"Art. 1\">Art. 1</A> <s>furto um</s>, furto dois\r\n"
    "<A NAME=\"Art. 2\">Art. 2</A> nada\r\n"
    "<A NAME=\"Art. 2\">Art. 2</A> repetido\r\n"
    "<A NAME=\"Art. \">3\">Art. 3</A> nome com o fim da \xE2ncora\r\n"
    "<A NAME=\"T\xCDTULO II\">T\xCDTULO II</A> roubo\r\n";

struct CutCase {
    const char* name;
    std::string_view heading;
};

class SectionCutsTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(SectionCutsTest, CutsWhereSectionSpanCutsEveryTimeAsked) {
    for (const bool hideStruck : {false, true}) {
        SectionCuts cuts(kDocument, hideStruck);
        const std::string text = hideStruck ? WithoutStruckText(kDocument) : kDocument;
        ASSERT_EQ(cuts.Text(), text);
        const SourceSpan expected = SectionSpan(text, GetParam().heading);
        for (int time = 0; time < 2; ++time) {
            const SourceSpan cut = cuts.Section(GetParam().heading);
            EXPECT_EQ(cut.begin, expected.begin) << hideStruck;
            EXPECT_EQ(cut.end, expected.end) << hideStruck;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Headings, SectionCutsTest,
                         ::testing::Values(CutCase{"Title", "T\xCDTULO I"}, CutCase{"Article", "Art. 1"},
                                           CutCase{"FirstOfTwoAnchors", "Art. 2"},
                                           CutCase{"NameHoldingTheAnchorsEnd", "Art. \">3"},
                                           CutCase{"LastTitle", "T\xCDTULO II"}, CutCase{"Missing", "Art. 9"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SectionCuts, KeepTheStruckWordingOfTheDocument) {
    SectionCuts cuts(kDocument, true);
    const std::vector<SourceSpan> struck = StruckTextSpans(kDocument);
    ASSERT_EQ(cuts.StruckSpans().size(), struck.size());
    for (std::size_t i = 0; i < struck.size(); ++i) {
        EXPECT_EQ(cuts.StruckSpans()[i].begin, struck[i].begin);
        EXPECT_EQ(cuts.StruckSpans()[i].end, struck[i].end);
    }
}

}  // namespace
}  // namespace cp
