#include "text/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::string cp1252;
};

class Utf8ToCp1252Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToCp1252Test, ConvertsOrReplacesWithQuestionMark) {
    EXPECT_EQ(cp::Utf8ToCp1252(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToCp1252Test,
    ::testing::Values(
        Utf8Case{"Ascii", "Art. 155", "Art. 155"},
        Utf8Case{"Latin1", "Se\xC3\xA7\xC3\xA3o \xC2\xBA", "Se\xE7\xE3o \xBA"},
        Utf8Case{"HighControlsRange", "\xE2\x80\x93\xE2\x82\xAC\xC5\xB8", "\x96\x80\x9F"},
        Utf8Case{"NotInCp1252", "\xE2\x86\x92", "?"},
        Utf8Case{"FourByteCharacter", "\xF0\x9F\x98\x80", "?"},
        Utf8Case{"OverlongNul", std::string("\xC0\x80", 2), "??"},
        Utf8Case{"OverlongSlash", "\xE0\x80\xAF", "???"},
        Utf8Case{"Surrogate", "\xED\xA0\x80", "???"},
        Utf8Case{"PastUnicode", "\xF5\x80\x80\x80", "????"},
        Utf8Case{"TruncatedSequence", "a\xC3", "a?"},
        Utf8Case{"StrayContinuation", "\x80z", "?z"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cp1252ToUtf8, RoundTripsEveryDefinedByte) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(cp::Utf8ToCp1252(cp::Cp1252ToUtf8(byte)), byte) << "byte " << b;
    }
}

}  // namespace
