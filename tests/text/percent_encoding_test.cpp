#include "text/percent_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace cp {
namespace {

TEST(PercentEncoded, KeepsPrintableAsciiAndWritesEveryOtherByteAsHex) {
    const struct {
        std::string bytes;
        const char* alsoEncoded;
        const char* encoded;
    } cases[] = {
        {"art41", "", "art41"},
        {"art32\xC2\xA7" "1", "#", "art32%C2%A71"},
        {"a b\tc\r\n", "", "a%20b%09c%0D%0A"},
        {"100%", "", "100%25"},
        {"a#b\\c", "#", "a%23b\\c"},
        {"a#b\\c", "\\", "a#b%5Cc"},
        {std::string("\x00\x7F~!", 4), "", "%00%7F~!"},
        {"", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentEncoded(c.bytes, c.alsoEncoded), c.encoded) << c.bytes;
}

}  // namespace
}  // namespace cp
