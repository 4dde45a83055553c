#include "reading/citation.h"

#include "reading/article_number.h"
#include "reading/part_labels.h"
#include "text/cp1252.h"
#include "text/percent_encoding.h"
#include "text/roman_numerals.h"

#include <algorithm>
#include <array>
#include <optional>

namespace cp {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// A heading's number, kept as written: "IX", "II-A", "4".
bool IsHeadingNumber(std::string_view word) {
    return IsRomanNumeral(word.substr(0, word.find('-'))) || IsAsciiDigit(word.front());
}

// Whether `document` holds an anchor with exactly this name, its attribute
// written in any case (`<a name="art41">`, `<A NAME="art41">`).
bool HasAnchorNamed(std::string_view document, std::string_view name) {
    const std::string value = "=\"" + std::string(name) + "\"";
    constexpr std::string_view kAttribute = "NAME";
    for (std::size_t at = document.find(value); at != std::string_view::npos; at = document.find(value, at + 1)) {
        if (at >= kAttribute.size() && UpperCase(document.substr(at - kAttribute.size(), kAttribute.size())) == kAttribute)
            return true;
    }
    return false;
}

// The anchor name the page gives a part below its article: "§1" of "art32§1",
// "i" of "art310i", "p" of "art318p".
std::string AnchorSegment(const ArticlePart& part) {
    std::string segment;
    switch (part.kind) {
        case PartKind::Caput: return {};
        case PartKind::Paragraph:
            if (!part.label.starts_with("\xA7")) return "p";
            for (const char c : part.label.substr(2))
                if (IsAsciiDigit(c) || IsAsciiLetter(c)) segment += static_cast<char>(LowerCaseByte(static_cast<unsigned char>(c)));
            return "\xA7" + segment;
        case PartKind::Inciso:
        case PartKind::Alinea:
        case PartKind::Item:
            for (const char c : part.label)
                if (IsAsciiDigit(c) || IsAsciiLetter(c)) segment += static_cast<char>(LowerCaseByte(static_cast<unsigned char>(c)));
            return segment;
    }
    return segment;
}

// The anchor as the page names it, the page's trailing dots included ("art313i...").
std::optional<std::string> PageAnchorLike(std::string_view document, const std::string& name) {
    for (const std::string_view dots : {"", ".", "..", "..."}) {
        const std::string candidate = name + std::string(dots);
        if (HasAnchorNamed(document, candidate)) return candidate;
    }
    return std::nullopt;
}

std::string ArticleCitation(std::string_view heading, const ArticleHeading& article) {
    constexpr std::string_view kArticleWord = "Art.";
    const std::string_view number = heading.substr(kArticleWord.size(), article.labelLength - kArticleWord.size());
    return (article.IsRange() ? "arts." : "art.") + std::string(number);
}

}  // namespace

std::string ShortHeadingName(std::string_view heading) {
    std::string name;
    std::size_t at = 0;
    for (int word = 0; word < 2; ++word) {
        while (at < heading.size() && heading[at] == ' ') ++at;
        const std::size_t end = std::min(heading.find(' ', at), heading.size());
        std::string_view text = heading.substr(at, end - at);
        // What separates the name: "T\xCDTULO II - DOS", "T\xCDTULO II. DO", "CAP\xCDTULO III \x96 DA".
        while (!text.empty() && (text.back() == '-' || text.back() == '.' || text.back() == ',' || text.back() == '\x96'))
            text.remove_suffix(1);
        if (text.empty()) break;
        if (word == 1) name += ' ';
        const bool number = word == 1 && IsHeadingNumber(text);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            name += static_cast<char>(i > 0 && !number ? LowerCaseByte(c) : c);
        }
        at = end;
    }
    return name;
}

std::string ReferenceLine(Code code, const std::vector<std::string>& path) {
    std::string line(code.Citation());
    if (path.empty()) return line;
    if (const std::optional<ArticleHeading> article = ParseArticleHeading(path.back()))
        return line + ", " + ArticleCitation(path.back(), *article);
    for (const std::string& heading : path) line += ", " + ShortHeadingName(heading);
    return line;
}

std::string ReferenceAddress(Code code, std::string_view heading, std::string_view document) {
    std::string address(code.PageAddress());
    const std::optional<ArticleHeading> article = ParseArticleHeading(heading);
    if (!article) return address;
    const std::string anchor = PageAnchorName({article->first, article->letters});
    if (HasAnchorNamed(document, anchor)) address += "#" + anchor;
    return address;
}

std::string AvailableAt(std::string_view address, const AccessDay& accessed) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "jan.", "fev.", "mar.", "abr.", "maio", "jun.", "jul.", "ago.", "set.", "out.", "nov.", "dez."};
    const std::string_view month = kMonths[static_cast<std::size_t>(std::clamp(accessed.month, 1, 12) - 1)];
    return "Dispon\xEDvel em: " + std::string(address) + ". Acesso em: " + std::to_string(accessed.day) + ' ' +
           std::string(month) + ' ' + std::to_string(accessed.year) + '.';
}

std::string ReferenceBlock(Code code, const std::vector<std::string>& path, std::string_view document,
                           const AccessDay& accessed) {
    const std::string_view heading = path.empty() ? std::string_view() : std::string_view(path.back());
    return ReferenceLine(code, path) + std::string(kCrLf) + AvailableAt(ReferenceAddress(code, heading, document), accessed) +
           std::string(kCrLf);
}

std::string PartPageAnchor(const Article& article, std::optional<std::size_t> part, std::string_view document) {
    const std::string base = PageAnchorName(article.number);
    for (std::optional<std::size_t> at = part; at && *at < article.parts.size(); at = article.parts[*at].parent) {
        std::string name;
        for (std::optional<std::size_t> up = at; up; up = article.parts[*up].parent)
            name = AnchorSegment(article.parts[*up]) + name;
        if (name.empty()) continue;  // the caput: the article's anchor
        if (const std::optional<std::string> found = PageAnchorLike(document, base + name)) return *found;
    }
    return HasAnchorNamed(document, base) ? base : std::string();
}

std::string AnchoredAddress(Code code, std::string_view anchor) {
    std::string address(code.PageAddress());
    if (anchor.empty()) return address;
    return address + '#' + PercentEncoded(Cp1252ToUtf8(anchor), "#");
}

std::string WordingOrigin(const Article& article, std::optional<std::size_t> part,
                          const std::vector<ShownParagraph>& paragraphs) {
    if (article.parts.empty() || (part && *part >= article.parts.size())) return {};
    const ArticlePart& cited = article.parts[part.value_or(0)];
    const PartNote* origin = nullptr;
    for (const PartNote& note : cited.notes) {
        const bool counts = part ? note.kind == NoteKind::Inclusion || note.kind == NoteKind::NewWording ||
                                       note.kind == NoteKind::Renumbering
                                 : note.kind == NoteKind::Inclusion;
        if (counts && !note.act.empty()) origin = &note;
    }
    if (!origin) return {};
    // The note's own "pela" or "pelo" before its act ("pelo Decreto-Lei").
    std::string by = "pela";
    if (origin->paragraph < paragraphs.size()) {
        const std::string_view text = paragraphs[origin->paragraph].text;
        const std::string_view note = text.substr(std::min(origin->begin, text.size()), origin->end - origin->begin);
        const std::size_t act = note.find(origin->act);
        if (act != std::string_view::npos) {
            std::string_view before = note.substr(0, act);
            while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
            const std::string_view word = before.substr(before.rfind(' ') + 1);
            if (word == "pelo" || word == "pela" || word == "pelos" || word == "pelas") by = word;
        }
    }
    // An alínea is feminine.
    const bool feminine = cited.kind == PartKind::Alinea;
    switch (origin->kind) {
        case NoteKind::Inclusion: return std::string(feminine ? ", inclu\xED" "da " : ", inclu\xED" "do ") + by + ' ' + origin->act;
        case NoteKind::Renumbering: return std::string(feminine ? ", renumerada " : ", renumerado ") + by + ' ' + origin->act;
        default: return ", na reda\xE7\xE3o dada " + by + ' ' + origin->act;
    }
}

std::string PartReferenceBlock(Code code, std::string_view citation, std::string_view anchor,
                               const AccessDay& accessed, std::string_view origin) {
    const std::string_view law = code.Citation().substr(code.Name().size());  // " (Decreto-Lei ...)"
    return WithCodeName(citation, code) + std::string(law) + std::string(origin) + std::string(kCrLf) +
           AvailableAt(AnchoredAddress(code, anchor), accessed) + std::string(kCrLf);
}

std::string SafeFileName(std::string_view heading) {
    constexpr std::string_view kRefused = "/\\:*?\"<>|";
    std::string name;
    for (const char c : heading) {
        const bool blank = static_cast<unsigned char>(c) < 32 || c == '\xA0' || kRefused.find(c) != std::string_view::npos;
        const char kept = blank ? ' ' : c;
        if (kept == ' ' && (name.empty() || name.back() == ' ')) continue;
        name += kept;
    }
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
    while (!name.empty() && name.front() == '.') name.erase(name.begin());
    return name;
}

}  // namespace cp
