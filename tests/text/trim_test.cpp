/*
 * Checks that TrimControls strips bytes 0 to 32 from both ends only. Byte 0x7F and the no-break
 * space 0xA0 stay, so a blank in front of a final 0x7F stays too.
 */
#include "text/trim.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TrimCase {
    std::string text;
    std::string trimmed;
};

class TrimControlsTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimControlsTest, RemovesCodesUpTo32AtBothEnds) {
    EXPECT_EQ(cp::TrimControls(GetParam().text), GetParam().trimmed);
}

INSTANTIATE_TEST_SUITE_P(Bytes, TrimControlsTest, ::testing::Values(
    TrimCase{" \tSe\xE7\xE3o I \r\n", "Se\xE7\xE3o I"},
    TrimCase{std::string("\x01\x1F\0a b\x20\x7F", 8), "a b \x7F"},
    TrimCase{"\xA0PARTE\xA0", "\xA0PARTE\xA0"},
    TrimCase{"!x!", "!x!"},
    TrimCase{"\t \r", ""},
    TrimCase{"", ""}));

}  // namespace
