#include "index/index_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

struct SplitCase {
    const char* name;
    std::string_view text;
    std::vector<std::string_view> lines;
};

class SplitIndexLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitIndexLinesTest, SplitsAtCrLfAndCrLfPairs) {
    const std::vector<std::string_view> lines = cp::SplitIndexLines(GetParam().text);
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Files, SplitIndexLinesTest, ::testing::Values(
    SplitCase{"EmptyFileHasNoLines", ""sv, {}},
    SplitCase{"LastLineNeedsNoTerminator", "a"sv, {"a"sv}},
    SplitCase{"CrLfIsOneBreak", "a\r\nb"sv, {"a"sv, "b"sv}},
    SplitCase{"MixedTerminatorsGiveTheSameLines", "a\nb\rc\r\nd\n"sv, {"a"sv, "b"sv, "c"sv, "d"sv}},
    SplitCase{"LfCrIsTwoBreaks", "a\n\rb"sv, {"a"sv, ""sv, "b"sv}},
    SplitCase{"CrCrLfIsTwoBreaks", "a\r\r\nb"sv, {"a"sv, ""sv, "b"sv}},
    SplitCase{"LfCrLfIsTwoBreaks", "a\n\r\nb"sv, {"a"sv, ""sv, "b"sv}},
    SplitCase{"FinalTerminatorAddsNoEmptyLine", "a\r\n"sv, {"a"sv}},
    SplitCase{"TwoFinalTerminatorsAddOneEmptyLine", "a\n\n"sv, {"a"sv, ""sv}},
    SplitCase{"LoneTerminatorIsOneEmptyLine", "\n"sv, {""sv}},
    SplitCase{"EmptyLinesCount", "\r\n\r\na"sv, {""sv, ""sv, "a"sv}},
    SplitCase{"NulEndsTheLineAndTheText", "ab\0c\nd"sv, {"ab"sv}},
    SplitCase{"NulAtTheStartLeavesNoLines", "\0a"sv, {}},
    SplitCase{"NulRightAfterATerminatorAddsNoLine", "a\n\0b"sv, {"a"sv}},
    SplitCase{"BlanksAndByteOrderMarkStayInTheLine", "\xEF\xBB\xBF a\t\n"sv, {"\xEF\xBB\xBF a\t"sv}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
