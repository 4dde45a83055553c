#include "reading/citation.h"

#include "reading/article_number.h"
#include "text/cp1252.h"

#include <optional>

namespace cp {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kTitleSeparator = " - ";

bool IsRomanNumeral(std::string_view word) {
    return !word.empty() && word.find_first_not_of("IVXLCDM") == std::string_view::npos;
}

// "ESPECIAL" -> "Especial"; roman numerals and words already in mixed case stay.
std::string TitleCased(std::string_view word) {
    if (IsRomanNumeral(word) || UpperCase(word) != word) return std::string(word);
    std::string result(word);
    for (std::size_t i = 1; i < result.size(); ++i)
        result[i] = static_cast<char>(LowerCaseByte(static_cast<unsigned char>(result[i])));
    return result;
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

std::string ArticleCitation(std::string_view heading, const ArticleHeading& article) {
    constexpr std::string_view kArticleWord = "Art.";
    const std::string_view number = heading.substr(kArticleWord.size(), article.labelLength - kArticleWord.size());
    return (article.IsRange() ? "arts." : "art.") + std::string(number);
}

}  // namespace

std::string_view CodeCitation(int code) {
    switch (code) {
        case 0: return "C\xF3" "digo Penal (Decreto-Lei n\xBA 2.848, de 7 de dezembro de 1940)";
        case 1: return "C\xF3" "digo de Processo Penal (Decreto-Lei n\xBA 3.689, de 3 de outubro de 1941)";
        default: return {};
    }
}

std::string_view CodePageAddress(int code) {
    switch (code) {
        case 0: return "https://www.planalto.gov.br/ccivil_03/decreto-lei/del2848compilado.htm";
        case 1: return "https://www.planalto.gov.br/ccivil_03/decreto-lei/Del3689Compilado.htm";
        default: return {};
    }
}

std::string ShortHeadingName(std::string_view heading) {
    std::string_view name = heading.substr(0, heading.find(kTitleSeparator));
    std::string result;
    while (!name.empty()) {
        const std::size_t end = std::min(name.find(' '), name.size());
        if (end > 0) {
            if (!result.empty()) result += ' ';
            result += TitleCased(name.substr(0, end));
        }
        name.remove_prefix(std::min(end + 1, name.size()));
    }
    return result;
}

std::string ReferenceLine(int code, const std::vector<std::string>& path) {
    std::string line(CodeCitation(code));
    if (path.empty()) return line;
    if (const std::optional<ArticleHeading> article = ParseArticleHeading(path.back()))
        return line + ", " + ArticleCitation(path.back(), *article);
    for (const std::string& heading : path) line += ", " + ShortHeadingName(heading);
    return line;
}

std::string ReferenceAddress(int code, std::string_view heading, std::string_view document) {
    std::string address(CodePageAddress(code));
    const std::optional<ArticleHeading> article = ParseArticleHeading(heading);
    if (!article) return address;
    const std::string anchor = PageAnchorName({article->first, article->letters});
    if (HasAnchorNamed(document, anchor)) address += "#" + anchor;
    return address;
}

std::string ReferenceBlock(int code, const std::vector<std::string>& path, std::string_view document) {
    const std::string_view heading = path.empty() ? std::string_view() : std::string_view(path.back());
    return ReferenceLine(code, path) + std::string(kCrLf) + ReferenceAddress(code, heading, document) + std::string(kCrLf);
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
