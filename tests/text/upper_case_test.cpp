/*
 * Checks the case mapping of Windows-1252 bytes, first byte by byte and then over whole strings. A
 * table gives chosen pairs and bytes without a partner, a count over all 256 bytes catches changes
 * the table does not list, and LowerCaseByte is tested as the inverse of UpperCaseByte.
 * EqualIgnoringCase follows the same mapping, so accents still count.
 */
#include "text/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct UpperCaseCase {
    unsigned char byte;
    unsigned char upper;
};

class UpperCaseByteTest : public ::testing::TestWithParam<UpperCaseCase> {};

TEST_P(UpperCaseByteTest, MapsByteAsWindowsAnsiUpperCasing) {
    // Compared as int so that a failure prints numbers rather than unprintable characters.
    EXPECT_EQ(static_cast<int>(cp::UpperCaseByte(GetParam().byte)), static_cast<int>(GetParam().upper));
}

INSTANTIATE_TEST_SUITE_P(Cp1252, UpperCaseByteTest, ::testing::Values(
    UpperCaseCase{'a', 'A'}, UpperCaseCase{'z', 'Z'}, UpperCaseCase{'A', 'A'}, UpperCaseCase{'`', '`'},
    UpperCaseCase{'{', '{'}, UpperCaseCase{'@', '@'}, UpperCaseCase{'[', '['}, UpperCaseCase{'0', '0'},
    UpperCaseCase{' ', ' '}, UpperCaseCase{0x00, 0x00}, UpperCaseCase{0x7F, 0x7F},
    UpperCaseCase{0xE0, 0xC0}, UpperCaseCase{0xE1, 0xC1}, UpperCaseCase{0xE3, 0xC3}, UpperCaseCase{0xE7, 0xC7},
    UpperCaseCase{0xE9, 0xC9}, UpperCaseCase{0xED, 0xCD}, UpperCaseCase{0xF4, 0xD4}, UpperCaseCase{0xFA, 0xDA},
    UpperCaseCase{0xFC, 0xDC}, UpperCaseCase{0xFE, 0xDE}, UpperCaseCase{0xF7, 0xF7},
    UpperCaseCase{0xC0, 0xC0}, UpperCaseCase{0xDE, 0xDE}, UpperCaseCase{0xDF, 0xDF},
    UpperCaseCase{0xAA, 0xAA}, UpperCaseCase{0xBA, 0xBA}, UpperCaseCase{0xB5, 0xB5}, UpperCaseCase{0xA0, 0xA0},
    UpperCaseCase{0x9A, 0x8A}, UpperCaseCase{0x9C, 0x8C}, UpperCaseCase{0x9E, 0x8E}, UpperCaseCase{0xFF, 0x9F},
    UpperCaseCase{0x8A, 0x8A}, UpperCaseCase{0x9F, 0x9F}, UpperCaseCase{0x83, 0x83}));

TEST(UpperCase, ChangesExactlyTheLowerCaseLettersOfTheCodePage) {
    // a-z, 0xE0-0xFE without 0xF7, and the four letters of 0x9A, 0x9C, 0x9E, 0xFF.
    int changed = 0;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int byte = 0; byte < 256; ++byte) {
        if (cp::UpperCaseByte(static_cast<unsigned char>(byte)) != byte) ++changed;
    }
    EXPECT_EQ(changed, 26 + 30 + 4);
}

TEST(UpperCase, KeepsLengthAndMapsEachPosition) {
    // The explicit length keeps the embedded NUL, which must not cut the text short.
    const std::string text("a\0\xE7\xF7x\xFF", 6);
    EXPECT_EQ(cp::UpperCase(text), std::string("A\0\xC7\xF7X\x9F", 6));
}

struct EqualityCase {
    const char* a;
    const char* b;
    bool equal;
};

class EqualIgnoringCaseTest : public ::testing::TestWithParam<EqualityCase> {};

TEST_P(EqualIgnoringCaseTest, IgnoresCaseButNotAccents) {
    EXPECT_EQ(cp::EqualIgnoringCase(GetParam().a, GetParam().b), GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(Cp1252, EqualIgnoringCaseTest, ::testing::Values(
    EqualityCase{"Art. 1", "ART. 1", true},
    EqualityCase{"Se\xE7\xE3o I", "SE\xC7\xC3O I", true},
    EqualityCase{"Secao I", "Se\xE7\xE3o I", false},
    EqualityCase{"Art. 1", "Art. 1 ", false},
    EqualityCase{"", "", true}));

// Holds only if no two lower-case bytes share an upper-case one, since the upper byte must lead
// back to where it came from.
TEST(LowerCaseByte, UndoesEveryUpperCasingAndLeavesOtherBytes) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        if (cp::UpperCaseByte(b) != b) {
            EXPECT_EQ(cp::LowerCaseByte(cp::UpperCaseByte(b)), b) << byte;
        }
    }
    // 0xD7 and 0xF7 lie 0x20 apart like a letter pair but are the multiplication and division
    // signs, so neither may change. int{'a'} gives the list a single element type, without which
    // it could not be deduced.
    for (const int b : {int{'a'}, int{'0'}, int{' '}, 0xDF, 0xD7, 0xF7, 0xBA, 0xA7})
        EXPECT_EQ(cp::LowerCaseByte(static_cast<unsigned char>(b)), b) << b;
}

}  // namespace
