/*
 * Relates the accented letters of Windows-1252 to a base letter plus a combining mark, with one
 * table serving both directions. ComposedLetter scans the rows to join a letter and a mark, while
 * WithoutAccent reads a 256-entry array filled from the same rows at compile time, so a row added
 * there reaches both. Composing knows the ring and the caron too, although folding leaves them on.
 */
#include "text/letter_accents.h"

#include <array>

namespace cp {
namespace {

constexpr char32_t kGrave = 0x300;
constexpr char32_t kAcute = 0x301;
constexpr char32_t kCircumflex = 0x302;
constexpr char32_t kTilde = 0x303;
constexpr char32_t kDiaeresis = 0x308;
constexpr char32_t kRing = 0x30A;
constexpr char32_t kCaron = 0x30C;
constexpr char32_t kCedilla = 0x327;

// `letter` is a Windows-1252 byte but `mark` is a Unicode code point, so the two must not be
// compared with each other.
struct Decomposition {
    unsigned char letter;
    char base;
    char32_t mark;
};

// Every Windows-1252 letter that is a base letter and one mark.
constexpr Decomposition kDecompositions[] = {
    {0xC0, 'A', kGrave},     {0xC1, 'A', kAcute}, {0xC2, 'A', kCircumflex}, {0xC3, 'A', kTilde},
    {0xC4, 'A', kDiaeresis}, {0xC5, 'A', kRing},  {0xC7, 'C', kCedilla},    {0xC8, 'E', kGrave},
    {0xC9, 'E', kAcute},     {0xCA, 'E', kCircumflex}, {0xCB, 'E', kDiaeresis}, {0xCC, 'I', kGrave},
    {0xCD, 'I', kAcute},     {0xCE, 'I', kCircumflex}, {0xCF, 'I', kDiaeresis}, {0xD1, 'N', kTilde},
    {0xD2, 'O', kGrave},     {0xD3, 'O', kAcute}, {0xD4, 'O', kCircumflex}, {0xD5, 'O', kTilde},
    {0xD6, 'O', kDiaeresis}, {0xD9, 'U', kGrave}, {0xDA, 'U', kAcute},      {0xDB, 'U', kCircumflex},
    {0xDC, 'U', kDiaeresis}, {0xDD, 'Y', kAcute}, {0x9F, 'Y', kDiaeresis},  {0x8A, 'S', kCaron},
    {0x8E, 'Z', kCaron},
    {0xE0, 'a', kGrave},     {0xE1, 'a', kAcute}, {0xE2, 'a', kCircumflex}, {0xE3, 'a', kTilde},
    {0xE4, 'a', kDiaeresis}, {0xE5, 'a', kRing},  {0xE7, 'c', kCedilla},    {0xE8, 'e', kGrave},
    {0xE9, 'e', kAcute},     {0xEA, 'e', kCircumflex}, {0xEB, 'e', kDiaeresis}, {0xEC, 'i', kGrave},
    {0xED, 'i', kAcute},     {0xEE, 'i', kCircumflex}, {0xEF, 'i', kDiaeresis}, {0xF1, 'n', kTilde},
    {0xF2, 'o', kGrave},     {0xF3, 'o', kAcute}, {0xF4, 'o', kCircumflex}, {0xF5, 'o', kTilde},
    {0xF6, 'o', kDiaeresis}, {0xF9, 'u', kGrave}, {0xFA, 'u', kAcute},      {0xFB, 'u', kCircumflex},
    {0xFC, 'u', kDiaeresis}, {0xFD, 'y', kAcute}, {0xFF, 'y', kDiaeresis},  {0x9A, 's', kCaron},
    {0x9E, 'z', kCaron},
};

// The marks that folding takes off; the ring and the caron stay (å, š, ž).
constexpr bool IsFoldedMark(char32_t mark) {
    return mark == kGrave || mark == kAcute || mark == kCircumflex || mark == kTilde || mark == kDiaeresis ||
           mark == kCedilla;
}

constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> table{};
    // Every byte starts as itself, so one without a row, or with a mark that is not folded, comes
    // back unchanged: 0xE5 (å) stays 0xE5, while 0xE7 (ç) becomes 'c'.
    for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
    for (const Decomposition& d : kDecompositions) {
        if (IsFoldedMark(d.mark)) table[d.letter] = static_cast<unsigned char>(d.base);
    }
    return table;
}

constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();

}  // namespace

unsigned char ComposedLetter(unsigned char base, char32_t mark) {
    // The base must match in its own case: 'e' with U+0301 gives 0xE9, 'E' gives 0xC9. An accented
    // base has no row, so a second mark on it gives 0.
    for (const Decomposition& d : kDecompositions) {
        if (static_cast<unsigned char>(d.base) == base && d.mark == mark) return d.letter;
    }
    return 0;
}

unsigned char WithoutAccent(unsigned char byte) { return kFold[byte]; }

}  // namespace cp
