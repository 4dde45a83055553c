#include "source_decoding.h"
#include "text/cp1252.h"
#include "text/failure.h"

#include <gtest/gtest.h>

namespace cp {
namespace {

const std::string kCp1252 = "<p>Se\xE7\xE3o I \x96 Da Acusa\xE7\xE3o</p>";

TEST(DecodeSource, KeepsWindows1252AsItIs) {
    const DecodedSource source = DecodeSource(kCp1252);
    EXPECT_EQ(source.encoding, SourceEncoding::Cp1252);
    EXPECT_EQ(source.page, kCp1252);
}

TEST(DecodeSource, ConvertsUtf8WithOrWithoutByteOrderMark) {
    for (const std::string& bytes : {Cp1252ToUtf8(kCp1252), "\xEF\xBB\xBF" + Cp1252ToUtf8(kCp1252)}) {
        const DecodedSource source = DecodeSource(bytes);
        EXPECT_EQ(source.encoding, SourceEncoding::Utf8);
        EXPECT_EQ(source.page, kCp1252);
    }
}

TEST(DecodeSource, RepairsEnDashesThatWentThroughLatin1) {
    // U+0096, the C1 control, where the page had the byte 0x96.
    const DecodedSource source = DecodeSource("I \xC2\x96 Da acusa\xC3\xA7\xC3\xA3o");
    EXPECT_EQ(source.page, "I \x96 Da acusa\xE7\xE3o");
}

TEST(DecodeSource, KeepsCharactersThatWindows1252LacksAsNumericReferences) {
    const DecodedSource source = DecodeSource("<p>Se\xC3\xA7\xC3\xA3o \xE2\x86\x92 pena \xF0\x9F\x98\x80 \xE2\x80\x93 fim?</p>");
    EXPECT_EQ(source.page, "<p>Se\xE7\xE3o &#8594; pena &#128512; \x96 fim?</p>");
    EXPECT_EQ(source.characterReferences, 2u);
    EXPECT_EQ(DecodeSource(Cp1252ToUtf8(kCp1252)).characterReferences, 0u);
}

TEST(DecodeSource, RefusesEmptyAndBinaryFiles) {
    EXPECT_THROW(DecodeSource(""), Failure);
    EXPECT_THROW(DecodeSource(std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)), Failure);
    EXPECT_THROW(DecodeSource(std::string("\xFF\xFE<\0h\0t\0m\0l\0", 12)), Failure);  // UTF-16
}

TEST(DecodeSource, RefusesBytesThatWindows1252DoesNotDefineHoweverTheyCome) {
    for (const std::string& bytes : {std::string("<p>Se\xE7\xE3o \x8D</p>"), std::string("<p>Se\xC3\xA7\xC3\xA3o \xC2\x81</p>")}) {
        EXPECT_THROW(DecodeSource(bytes), Failure) << bytes;
    }
}

}  // namespace
}  // namespace cp
