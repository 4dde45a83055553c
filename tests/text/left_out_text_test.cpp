#include "text/left_out_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cp {
namespace {

struct LeftOutCase {
    const char* name;
    std::string html;
    // Each stretch given by the text it covers, found in `html` from the end
    // of the one before.
    std::vector<std::pair<std::string, std::string>> stretches;  // covered text, stand-in
    std::string shown;
};

std::vector<LeftOutText> Stretches(const LeftOutCase& c) {
    std::vector<LeftOutText> stretches;
    std::size_t from = 0;
    for (const auto& [covered, standIn] : c.stretches) {
        const std::size_t at = c.html.find(covered, from);
        EXPECT_NE(at, std::string::npos) << covered;
        stretches.push_back({{at, at + covered.size()}, standIn});
        from = at + covered.size();
    }
    return stretches;
}

class WithoutLeftOutTextTest : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(WithoutLeftOutTextTest, LeavesOutTheStretchesTextAndKeepsEveryTag) {
    EXPECT_EQ(WithoutLeftOutText(GetParam().html, Stretches(GetParam())), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutLeftOutTextTest,
    ::testing::Values(
        LeftOutCase{"NoStretches", "<p>Art. 1&nbsp;x</p>", {}, "<p>Art. 1&nbsp;x</p>"},
        LeftOutCase{"NoteInALink",
                    "<p>Pena - multa. <a href=\"L1.htm\">(Inclu\xED" "do pela \r\nLei n\xBA 1, de 2024)</a></p>",
                    {{"(Inclu\xED" "do pela \r\nLei n\xBA 1, de 2024)", ""}},
                    "<p>Pena - multa. <a href=\"L1.htm\"></a></p>"},
        LeftOutCase{"StandInWhereTheTextBegan",
                    "Art. 43.&nbsp; <a href=\"L.htm\">(Revogado pela Lei \nn\xBA 11.719, de 2008)</a>.",
                    {{"(Revogado pela Lei \nn\xBA 11.719, de 2008)", "(Revogado)"}},
                    "Art. 43.&nbsp; <a href=\"L.htm\">(Revogado)</a>."},
        LeftOutCase{"AcrossTags", "a <span><a href=\"x\">(Vide</a> <b>ADPF 779)</b></span> z",
                    {{"(Vide</a> <b>ADPF 779)", "(VETADO)"}}, "a <span><a href=\"x\">(VETADO)</a><b></b></span> z"},
        LeftOutCase{"TwoInOneRun", "x (Vig\xEA" "ncia) y (Vide Lei) z", {{"(Vig\xEA" "ncia)", ""}, {"(Vide Lei)", ""}},
                    "x  y  z"},
        LeftOutCase{"ReferencesGoWhole", "a&nbsp;(Reda&ccedil;&atilde;o dada)&nbsp;b",
                    {{"(Reda&ccedil;&atilde;o dada)", ""}}, "a&nbsp;&nbsp;b"},
        LeftOutCase{"ScriptsUntouched", "<script>(Vide)</script>(Vide)", {{"(Vide)</script>(Vide)", ""}},
                    "<script>(Vide)</script>"}),
    [](const ::testing::TestParamInfo<LeftOutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cp
