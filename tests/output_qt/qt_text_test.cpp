#include "output_qt/qt_text.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace cp {
namespace {

// The codes' bytes reach the decoder only when said to be Windows-1252, and
// the tag is never read as a plain string.
static_assert(!std::is_convertible_v<std::string_view, Cp1252View>);
static_assert(!std::is_convertible_v<Cp1252View, std::string_view>);
static_assert(!std::is_invocable_v<decltype(&FromCp1252), std::string>);
static_assert(!std::is_invocable_v<decltype(&FromUtf8), Cp1252View>);

struct Decoded {
    unsigned char byte;
    char16_t character;
};

// Printable 0x80 to 0x9F, and the five that Windows-1252 leaves undefined,
// read as the C1 controls of the same value.
constexpr Decoded kHighBytes[] = {
    {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x85, u'\u2026'}, {0x8A, u'\u0160'}, {0x8D, u'\u008D'},
    {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x93, u'\u201C'}, {0x96, u'\u2013'}, {0x97, u'\u2014'},
    {0x9D, u'\u009D'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xE7, u'\u00E7'}, {0xFF, u'\u00FF'},
};

TEST(FromCp1252, DecodesEachByteAsTheTableSays) {
    for (const Decoded& c : kHighBytes) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(FromCp1252(Cp1252View(byte)), QString(QChar(c.character))) << "byte " << int{c.byte};
    }
}

TEST(ToCp1252, GivesBackEveryByteAndMarksWhatItCannotHold) {
    std::string every;
    for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
    EXPECT_EQ(ToCp1252(FromCp1252(Cp1252View(every))), every);
    EXPECT_EQ(ToCp1252(QStringLiteral("pena \u2192 multa \u0394")), "pena ? multa ?");
}

TEST(FromUtf8, DecodesTheProgramsOwnWords) {
    EXPECT_EQ(FromUtf8("Se\xC3\xA7\xC3\xA3o \xE2\x80\x93 \xC2\xBA"), QStringLiteral("Se\u00E7\u00E3o \u2013 \u00BA"));
}

}  // namespace
}  // namespace cp
