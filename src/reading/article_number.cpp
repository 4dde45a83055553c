#include "reading/article_number.h"

#include "text/cp1252.h"

namespace cp {
namespace {

// "Art." or, as some of the page's revoked articles have it, "Art" alone.
constexpr std::string_view kArticleWord = "Art";
constexpr int kLargestArticle = 100000;

// º, °, and the "o" some headings write for it.
bool IsOrdinalSign(char c) { return c == '\xBA' || c == '\xB0' || c == 'o'; }

void SkipBlanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\xA0')) ++at;
}

}  // namespace

bool ArticleHeading::Holds(const ArticleNumber& article) const {
    if (!IsRange()) return article.number == first && article.letters == letters;
    return article.letters.empty() && article.number >= first && article.number <= last;
}

std::optional<int> ReadArticleDigits(std::string_view text, std::size_t& at) {
    std::size_t i = at;
    int value = 0;
    bool any = false;
    while (i < text.size()) {
        if (IsAsciiDigit(text[i])) {
            value = value * 10 + (text[i] - '0');
            if (value > kLargestArticle) return std::nullopt;
            any = true;
            ++i;
        } else if (any && text[i] == '.' && i + 3 < text.size() && IsAsciiDigit(text[i + 1]) && IsAsciiDigit(text[i + 2]) &&
                   IsAsciiDigit(text[i + 3]) && (i + 4 == text.size() || !IsAsciiDigit(text[i + 4]))) {
            ++i;  // a thousands dot: "1.015"
        } else {
            break;
        }
    }
    if (!any) return std::nullopt;
    at = i;
    return value;
}

std::optional<ArticleHeading> ParseArticleHeading(std::string_view heading) {
    if (!heading.starts_with(kArticleWord)) return std::nullopt;
    std::size_t at = kArticleWord.size();
    if (at < heading.size() && heading[at] == '.') ++at;
    else if (at >= heading.size() || (heading[at] != ' ' && heading[at] != '\xA0')) return std::nullopt;
    SkipBlanks(heading, at);
    const std::optional<int> first = ReadArticleDigits(heading, at);
    if (!first) return std::nullopt;
    ArticleHeading result;
    result.first = result.last = *first;
    if (at < heading.size() && IsOrdinalSign(heading[at])) ++at;
    if (at + 1 < heading.size() && heading[at] == '-' && IsAsciiLetter(heading[at + 1])) {
        ++at;
        while (at < heading.size() && IsAsciiLetter(heading[at]))
            result.letters += static_cast<char>(UpperCaseByte(static_cast<unsigned char>(heading[at++])));
    }
    result.labelLength = at;
    // "Art. 556 a 560", "Art. 561 e 562".
    std::size_t rangeAt = at;
    SkipBlanks(heading, rangeAt);
    if (result.letters.empty() && rangeAt + 1 < heading.size() && (heading[rangeAt] == 'a' || heading[rangeAt] == 'e') &&
        heading[rangeAt + 1] == ' ') {
        rangeAt += 2;
        SkipBlanks(heading, rangeAt);
        if (const std::optional<int> last = ReadArticleDigits(heading, rangeAt); last && *last > *first) {
            if (rangeAt < heading.size() && IsOrdinalSign(heading[rangeAt])) ++rangeAt;
            result.last = *last;
            result.labelLength = rangeAt;
        }
    }
    return result;
}

std::string PageAnchorName(const ArticleNumber& article) {
    std::string name = "art" + std::to_string(article.number);
    for (const char letter : article.letters) name += static_cast<char>(LowerCaseByte(static_cast<unsigned char>(letter)));
    return name;
}

}  // namespace cp
