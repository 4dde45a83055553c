#include "reading/part_labels.h"

#include "text/cp1252.h"
#include "text/letter_accents.h"

#include <array>
#include <utility>

namespace cp {
namespace {

constexpr char kSectionSign = '\xA7';
constexpr char kOrdinal = '\xBA';
constexpr char kEnDash = '\x96';
constexpr char kEmDash = '\x97';
constexpr int kLargestInciso = 399;  // CCCXCIX: the numerals the incisos use, I, V, X, L, C

bool IsLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return IsAsciiLetter(c) || (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}
bool IsUpperAscii(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (byte >= 0xDF && byte != 0xF7);
}
bool IsBlank(char c) { return c == ' ' || c == '\xA0'; }
bool IsDash(char c) { return c == '-' || c == kEnDash || c == kEmDash; }
char At(std::string_view text, std::size_t at) { return at < text.size() ? text[at] : '\0'; }

PartLabel Label(PartLabel::Kind kind, int number, std::string letters = {}) {
    PartLabel label;
    label.kind = kind;
    label.number = number;
    label.letters = std::move(letters);
    return label;
}

void SkipBlanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
}

// Behind the label: blanks, then a dash, a dot or a colon, then blanks.
std::size_t WordsBegin(std::string_view text, std::size_t at) {
    SkipBlanks(text, at);
    if (at < text.size() && (IsDash(text[at]) || text[at] == '.' || text[at] == ':')) {
        ++at;
        SkipBlanks(text, at);
    }
    return at;
}

std::optional<int> TakeDigits(std::string_view text, std::size_t& at) {
    std::size_t end = at;
    int value = 0;
    while (end < text.size() && IsAsciiDigit(text[end]) && end - at < 5) value = value * 10 + (text[end++] - '0');
    if (end == at || value == 0 || (end < text.size() && IsAsciiDigit(text[end]))) return std::nullopt;
    at = end;
    return value;
}

// "º", or an "o" for it that no letter follows.
void TakeOrdinalSign(std::string_view text, std::size_t& at) {
    if (At(text, at) == kOrdinal || (At(text, at) == 'o' && !IsLetter(At(text, at + 1)))) ++at;
}

// "-A" with no blank, or a capital right behind the number: "2º-A", "2ºA";
// never "2º - A", where the "A" is the first word. Older pages also set the
// suffix apart: "2º -A Considera-se", "1 o -A.".
std::string TakeSuffix(std::string_view text, std::size_t& at) {
    std::size_t from = at;
    if (IsBlank(At(text, from)) && At(text, from + 1) == '-') ++from;
    if (At(text, from) == '-') ++from;
    if (!IsUpperAscii(At(text, from)) || IsLetter(At(text, from + 1))) return {};
    at = from + 1;
    return std::string(1, text[from]);
}

bool StartsWithSoleParagraph(std::string_view text, std::size_t& at) {
    constexpr std::string_view kSole = "PARAGRAFO UNICO";
    if (text.size() < kSole.size()) return false;
    for (std::size_t i = 0; i < kSole.size(); ++i) {
        const unsigned char folded = WithoutAccent(UpperCaseByte(static_cast<unsigned char>(text[i])));
        const bool blank = IsBlank(text[i]) && kSole[i] == ' ';
        if (!blank && folded != static_cast<unsigned char>(kSole[i])) return false;
    }
    if (IsLetter(At(text, kSole.size()))) return false;
    at = kSole.size();
    return true;
}

std::optional<PartLabel> ReadArticle(std::string_view text) {
    const std::optional<ArticleHeading> heading = ParseArticleHeading(text);
    if (!heading || heading->first == 0) return std::nullopt;
    PartLabel label = Label(PartLabel::Kind::Article, heading->first, heading->letters);
    label.textBegin = WordsBegin(text, heading->labelLength);
    return label;
}

std::optional<PartLabel> ReadParagraph(std::string_view text) {
    std::size_t at = 1;
    if (At(text, at) == kSectionSign) return std::nullopt;  // "§§ 1º e 2º": two, named together
    SkipBlanks(text, at);
    const std::optional<int> number = TakeDigits(text, at);
    if (!number) return std::nullopt;
    // "§ 1 o": a raised "o" the page set apart from its number.
    if (IsBlank(At(text, at)) && (At(text, at + 1) == kOrdinal || At(text, at + 1) == 'o') && !IsLetter(At(text, at + 2)))
        ++at;
    TakeOrdinalSign(text, at);
    PartLabel label = Label(PartLabel::Kind::Paragraph, *number, TakeSuffix(text, at));
    if (IsLetter(At(text, at)) || IsAsciiDigit(At(text, at))) return std::nullopt;
    label.textBegin = WordsBegin(text, at);
    return label;
}

// "I -", "XIV-A –", "III perda" (a lower-case word with no dash), "Il -" for "II -".
std::optional<PartLabel> ReadInciso(std::string_view text) {
    std::string numeral;
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == 'I' || c == 'V' || c == 'X' || c == 'L' || c == 'C') numeral += c;
        else if (c == 'l' && !numeral.empty()) numeral += 'I';
        else break;
    }
    if (numeral.empty()) return std::nullopt;
    const std::optional<int> value = RomanValue(numeral);
    if (!value || *value > kLargestInciso) return std::nullopt;
    std::string letters;
    if (At(text, at) == '-' && IsUpperAscii(At(text, at + 1)) && !IsLetter(At(text, at + 2))) {
        letters = text.substr(at + 1, 1);
        at += 2;
    }
    std::size_t next = at;
    SkipBlanks(text, next);
    const char following = At(text, next);
    const bool dashed = IsDash(following);
    const bool bare = next > at && (IsLowerLetter(following) || following == '(');
    if (!dashed && !bare) return std::nullopt;
    PartLabel label = Label(PartLabel::Kind::Inciso, *value, letters);
    label.textBegin = WordsBegin(text, at);
    return label;
}

std::optional<PartLabel> ReadAlinea(std::string_view text) {
    if (text.size() < 2 || !(text[0] >= 'a' && text[0] <= 'z') || text[1] != ')') return std::nullopt;
    PartLabel label = Label(PartLabel::Kind::Alinea, text[0] - 'a' + 1);
    label.textBegin = WordsBegin(text, 2);
    return label;
}

std::optional<PartLabel> ReadItem(std::string_view text) {
    std::size_t at = 0;
    const std::optional<int> number = TakeDigits(text, at);
    if (!number || *number > 999 || (At(text, at) != '.' && At(text, at) != ')') || !IsBlank(At(text, at + 1)))
        return std::nullopt;
    PartLabel label = Label(PartLabel::Kind::Item, *number);
    label.textBegin = WordsBegin(text, at + 1);
    return label;
}

std::string LowerCased(std::string_view letters) {
    std::string lower(letters);
    for (char& c : lower) c = static_cast<char>(LowerCaseByte(static_cast<unsigned char>(c)));
    return lower;
}

std::string WithSuffix(std::string text, std::string_view letters) {
    if (!letters.empty()) text += "-" + std::string(letters);
    return text;
}

}  // namespace

std::optional<PartLabel> ReadPartLabel(std::string_view paragraph) {
    if (paragraph.empty()) return std::nullopt;
    const char first = paragraph.front();
    if (first == 'A') return ReadArticle(paragraph);
    if (first == kSectionSign) return ReadParagraph(paragraph);
    if (std::size_t at = 0; (first == 'P' || first == 'p') && StartsWithSoleParagraph(paragraph, at)) {
        PartLabel label = Label(PartLabel::Kind::Paragraph, 1);
        label.sole = true;
        label.textBegin = WordsBegin(paragraph, at);
        return label;
    }
    if (IsAsciiDigit(first)) return ReadItem(paragraph);
    if (first >= 'a' && first <= 'z') return ReadAlinea(paragraph);
    return ReadInciso(paragraph);
}

std::optional<int> RomanValue(std::string_view numeral) {
    if (numeral.empty() || numeral.size() > 15) return std::nullopt;
    const auto digit = [](char c) {
        switch (c) {
            case 'I': return 1;
            case 'V': return 5;
            case 'X': return 10;
            case 'L': return 50;
            case 'C': return 100;
            case 'D': return 500;
            case 'M': return 1000;
            default: return 0;
        }
    };
    int value = 0;
    for (std::size_t i = 0; i < numeral.size(); ++i) {
        const int here = digit(numeral[i]);
        if (here == 0) return std::nullopt;
        const int next = i + 1 < numeral.size() ? digit(numeral[i + 1]) : 0;
        value += here < next ? -here : here;
    }
    if (value <= 0 || value >= 4000 || RomanNumeral(value) != numeral) return std::nullopt;
    return value;
}

std::string RomanNumeral(int value) {
    static constexpr std::array<std::pair<int, std::string_view>, 13> kSteps = {{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
    }};
    std::string numeral;
    for (const auto& [step, letters] : kSteps)
        while (value >= step) {
            numeral += letters;
            value -= step;
        }
    return numeral;
}

std::string OrdinalNumber(int number) {
    return number >= 1 && number <= 9 ? std::to_string(number) + kOrdinal : std::to_string(number);
}

std::string ParagraphLabel(int number, std::string_view letters, bool sole) {
    if (sole) return "Par\xE1grafo \xFAnico";
    return WithSuffix("\xA7 " + OrdinalNumber(number), letters);
}
std::string IncisoLabel(int number, std::string_view letters) { return WithSuffix(RomanNumeral(number), letters); }
std::string AlineaLabel(int letter) { return std::string(1, static_cast<char>('a' + letter - 1)) + ")"; }
std::string ItemLabel(int number) { return std::to_string(number) + "."; }
std::string ArticleLabel(const ArticleNumber& number) { return "Art. " + ArticleCitationName(number).substr(5); }

std::string ArticleId(const ArticleNumber& number) { return PageAnchorName(number); }
std::string ParagraphId(int number, std::string_view letters, bool sole) {
    return sole ? "par1u" : "par" + std::to_string(number) + LowerCased(letters);
}
std::string IncisoId(int number, std::string_view letters) { return "inc" + std::to_string(number) + LowerCased(letters); }
std::string AlineaId(int letter) { return "ali" + std::to_string(letter); }
std::string ItemId(int number) { return "ite" + std::to_string(number); }

std::string ArticleCitationName(const ArticleNumber& number) {
    return WithSuffix("art. " + OrdinalNumber(number.number), number.letters);
}
std::string ParagraphCitationName(int number, std::string_view letters, bool sole) {
    return sole ? "par\xE1grafo \xFAnico" : ParagraphLabel(number, letters, false);
}
std::string IncisoCitationName(int number, std::string_view letters) { return IncisoLabel(number, letters); }
std::string AlineaCitationName(int letter) { return std::string(1, static_cast<char>('a' + letter - 1)); }
std::string ItemCitationName(int number) { return std::to_string(number); }

}  // namespace cp
