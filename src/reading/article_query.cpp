/*
 * Turns a typed article reference into an ArticleQuery and finds the paragraph it asks for in the
 * article's text. ParseArticleQuery moves one QueryReader from left to right over an upper-cased
 * copy: optional code, optional article word, article number, optional paragraph, end. The Take
 * helpers share the reader's position, so their order is the grammar, and leftover text rejects
 * the whole query. FindParagraph needs only the parsed query, not the reader.
 */
#include "reading/article_query.h"

#include "text/cp1252.h"

#include <array>
#include <string>

namespace cp {
namespace {

constexpr char kSectionSign = '\xA7';
// Upper-cased; the viewer's text has ordinary blanks for non-breaking ones.
constexpr std::string_view kSoleParagraph = "PAR\xC1GRAFO \xDANICO";

// Knows capitals only, so the text must be upper-cased first. Bytes C0 to DE are the accented
// capitals of Windows-1252, except D7, the multiplication sign.
bool IsLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
}
bool IsOrdinalSign(char c) { return c == '\xBA' || c == '\xB0' || c == 'O' || c == '\xAA'; }

// Parses the upper-cased text from left to right.
class QueryReader {
public:
    explicit QueryReader(std::string_view text) : text_(text) {}

    void SkipSeparators() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\xA0' || text_[at_] == ',' ||
                                      text_[at_] == '\t'))
            ++at_;
    }
    bool AtEnd() const { return at_ == text_.size(); }
    // Gives '\0' past the end, so callers can look ahead without a bounds check.
    char Peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
    // Does not check bounds: skip only what Peek has seen, since substr in TakeWord throws once
    // at_ is past the end.
    void Skip(std::size_t count = 1) { at_ += count; }

    // A word that is not followed by another letter.
    bool TakeWord(std::string_view word) {
        // The look-ahead makes "CP" fail on "CPP" and "PAR" on "PARÁGRAFO", while "ART121" still
        // yields "ART". A failed word leaves at_ where it was.
        if (text_.substr(at_, word.size()) != word || IsLetter(Peek(word.size()))) return false;
        at_ += word.size();
        return true;
    }
    bool TakeAnyWord(std::initializer_list<std::string_view> words) {
        for (const std::string_view word : words)
            if (TakeWord(word)) return true;
        return false;
    }
    void TakeIf(char c) {
        if (Peek() == c) ++at_;
    }
    std::optional<int> TakeNumber() { return ReadArticleDigits(text_, at_); }
    std::string TakeLetters() {
        std::string letters;
        while (Peek() >= 'A' && Peek() <= 'Z') letters += text_[at_++];
        return letters;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<int> TakeCode(QueryReader& reader) {
    if (reader.TakeWord("CPP")) return 1;
    if (reader.TakeWord("CP")) return 0;
    return std::nullopt;
}

// "A" after "121-" or "3º-"; a letter right after the digits ("121A") too,
// but never the ordinal "o" alone.
bool TakeArticle(QueryReader& reader, ArticleNumber& article) {
    const std::optional<int> number = reader.TakeNumber();
    if (!number || *number == 0) return false;
    article.number = *number;
    // In "121O" the O is an ordinal and is skipped; in "121OA" a letter follows, so both stay for
    // TakeLetters.
    if (IsOrdinalSign(reader.Peek()) && !(reader.Peek() == 'O' && reader.Peek(1) >= 'A' && reader.Peek(1) <= 'Z'))
        reader.Skip();
    // "3º-B" loses its hyphen here and keeps B. The hyphen of "121-" stays and later rejects the
    // query as leftover text.
    if (reader.Peek() == '-' && IsLetter(reader.Peek(1))) reader.Skip();
    article.letters = reader.TakeLetters();
    if (article.letters.size() > 2) return false;
    reader.TakeIf('.');
    return true;
}

bool TakeSole(QueryReader& reader) {
    return reader.TakeAnyWord({"\xDANICO", "UNICO"});
}

bool TakeParagraph(QueryReader& reader, ArticleQuery& query) {
    const bool sign = reader.Peek() == kSectionSign;
    if (sign) {
        reader.Skip();
    } else if (reader.TakeAnyWord({"PAR\xC1GRAFO", "PARAGRAFO"})) {
    } else if (reader.TakeWord("PAR")) {
        reader.TakeIf('.');
    } else {
        return false;
    }
    reader.SkipSeparators();
    // Tried before the number, because "§ único" has none.
    if (TakeSole(reader)) {
        query.soleParagraph = true;
        return true;
    }
    const std::optional<int> number = reader.TakeNumber();
    if (!number || *number == 0) return false;
    query.paragraph = *number;
    if (IsOrdinalSign(reader.Peek())) reader.Skip();
    reader.TakeIf('.');
    return true;
}

}  // namespace

std::optional<ArticleQuery> ParseArticleQuery(std::string_view text) {
    // The reader holds only a view of this string, which must outlive it.
    const std::string upper = UpperCase(text);
    QueryReader reader(upper);
    ArticleQuery query;
    reader.SkipSeparators();
    query.code = TakeCode(reader);
    reader.SkipSeparators();
    if (reader.TakeAnyWord({"ARTIGO", "ART"})) reader.TakeIf('.');
    reader.SkipSeparators();
    if (!TakeArticle(reader, query.article)) return std::nullopt;
    reader.SkipSeparators();
    // Asked only when text remains, since false here means an error: "121" passes, "121 XYZ" does
    // not.
    if (!reader.AtEnd() && !TakeParagraph(reader, query)) return std::nullopt;
    reader.SkipSeparators();
    if (!reader.AtEnd()) return std::nullopt;
    return query;
}

std::optional<std::size_t> FindParagraph(std::string_view articleText, const ArticleQuery& query) {
    // A paragraph begins its line; the same words inside a sentence cite it.
    std::optional<std::size_t> first;
    const auto found = [&](std::size_t at) {
        // Remembers the first match even inside a sentence, as the fallback when no match begins a
        // line.
        if (!first) first = at;
        // At 0 there is no earlier byte, and at - 1 would wrap around.
        const std::size_t lineEnd = at == 0 ? std::string_view::npos : articleText.find_last_of("\r\n", at - 1);
        const std::size_t from = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
        return articleText.substr(from, at - from).find_first_not_of(" \t\xA0") == std::string_view::npos;
    };
    if (query.soleParagraph) {
        // Offsets found in the copy are returned for articleText, so UpperCase must keep every
        // byte in its place.
        const std::string upper = UpperCase(articleText);
        for (std::size_t at = upper.find(kSoleParagraph); at != std::string::npos; at = upper.find(kSoleParagraph, at + 1))
            if (found(at)) return at;
        return first;
    }
    if (!query.paragraph) return std::nullopt;
    for (std::size_t at = articleText.find(kSectionSign); at != std::string_view::npos;
         at = articleText.find(kSectionSign, at + 1)) {
        std::size_t digits = at + 1;
        while (digits < articleText.size() && (articleText[digits] == ' ' || articleText[digits] == '\xA0')) ++digits;
        std::size_t end = digits;
        while (end < articleText.size() && IsAsciiDigit(articleText[end])) ++end;
        // At most six digits, so that std::stoi cannot overflow an int.
        if (end == digits || end - digits > 6) continue;
        // The whole run of digits is compared, so "§ 40" does not match 4. The number is tested
        // first because found records whatever position it gets.
        if (std::stoi(std::string(articleText.substr(digits, end - digits))) == *query.paragraph && found(at)) return at;
    }
    return first;
}

}  // namespace cp
