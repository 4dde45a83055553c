#include "text/shown_text.h"

#include "text/cp1252.h"
#include "text/ordinals.h"
#include "text/shown_walker.h"

namespace cp {
namespace {

using shown_walk::kSectionSign;

bool CutsWord(char before, char after) {
    return ContinuesWord(static_cast<unsigned char>(before)) && ContinuesWord(static_cast<unsigned char>(after));
}

// The hyphen of a label's suffix: right behind a number or an ordinal, with
// no blank, and before one letter ("§ 4º-A", "Art. 121-A"), as the parts of
// an article read it. The text is upper-cased, so any letter stands for the
// capital; the pages write no other.
bool IsLabelSuffixHyphen(std::string_view text, std::size_t at) {
    if (at == 0 || at + 1 >= text.size() || text[at] != '-') return false;
    const auto number = static_cast<unsigned char>(text[at - 1]);
    if (!IsAsciiDigit(static_cast<char>(number)) && !IsOrdinalIndicator(number)) return false;
    return IsAsciiLetter(text[at + 1]) && (at + 2 == text.size() || !IsCp1252Letter(static_cast<unsigned char>(text[at + 2])));
}

// Whether a word or a label goes on across the boundary in front of `at`.
bool CutsAt(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return false;
    return CutsWord(text[at - 1], text[at]) || IsLabelSuffixHyphen(text, at) || IsLabelSuffixHyphen(text, at - 1);
}

constexpr ShownWalkOptions kComparable = {
    .form = ShownForm::Comparable, .joinSectionSign = true, .hideCutOffTags = true, .longBlankRuns = true};
constexpr ShownWalkOptions kMappedComparable = {
    .form = ShownForm::Comparable, .mapCharacters = true, .mapHidden = true, .joinSectionSign = true, .hideCutOffTags = true};
// The text as written keeps the blanks behind a "§".
constexpr ShownWalkOptions kMappedDisplay = {.mapCharacters = true, .mapHidden = true, .hideCutOffTags = true};

template <ShownWalkOptions kOptions>
ShownText MapWith(std::string_view html, const MatchOptions& options = {}) {
    ShownWalk walk;
    walk.text.resize(ShownWalker<kOptions>(html, walk, options).Walk());
    return {std::move(walk.text), std::move(walk.characters), std::move(walk.hidden)};
}

}  // namespace

std::string_view ComparableShownText(std::string_view html, const MatchOptions& options, std::string& buffer) {
    ShownWalk walk;
    walk.text = std::move(buffer);
    const std::size_t length = ShownWalker<kComparable>(html, walk, options).Walk();
    buffer = std::move(walk.text);
    return std::string_view(buffer).substr(0, length);
}

ShownText MapShownText(std::string_view html, const MatchOptions& options) {
    return MapWith<kMappedComparable>(html, options);
}

ShownText MapDisplayText(std::string_view html) { return MapWith<kMappedDisplay>(html); }

bool ShownTextContains(std::string_view text, std::string_view key, bool wholeWords) {
    if (key.empty()) return false;
    const bool leadingBlank = key.front() == ' ';
    const bool trailingBlank = key.size() > 1 && key.back() == ' ';
    std::string_view words = key.substr(leadingBlank ? 1 : 0);
    if (trailingBlank) words.remove_suffix(1);
    if (words.empty()) return text.find(' ') != std::string_view::npos;  // a key of one blank
    const std::size_t firstBlank = words.find(' ');
    const std::string_view first = words.substr(0, firstBlank);
    // Each blank of the key stands for a run of blanks in the text.
    auto restMatches = [&](std::size_t at) {
        std::string_view rest = firstBlank == std::string_view::npos ? std::string_view{} : words.substr(firstBlank);
        while (!rest.empty()) {  // rest begins with a blank
            if (at >= text.size() || text[at] != ' ') return false;
            while (at < text.size() && text[at] == ' ') ++at;
            rest.remove_prefix(1);
            const std::string_view word = rest.substr(0, rest.find(' '));
            if (text.substr(at, word.size()) != word) return false;
            at += word.size();
            rest.remove_prefix(word.size());
        }
        if (trailingBlank) return at < text.size() && text[at] == ' ';
        return !wholeWords || !CutsAt(text, at);
    };
    for (std::size_t at = text.find(first); at != std::string_view::npos; at = text.find(first, at + 1)) {
        if (leadingBlank && (at == 0 || text[at - 1] != ' ')) continue;
        if (wholeWords && !leadingBlank && CutsAt(text, at)) continue;
        if (restMatches(at + first.size())) return true;
    }
    return false;
}

bool CutsWordAt(std::string_view text, std::size_t begin, std::size_t end) {
    return CutsAt(text, begin) || CutsAt(text, end);
}

std::string ComparableFindText(std::string_view find, const MatchOptions& options) {
    const ShownBytes& table = ShownBytesIn(ShownForm::Comparable, options);
    std::string key;
    key.reserve(find.size());
    for (std::size_t i = 0; i < find.size(); ++i) {
        auto c = static_cast<unsigned char>(find[i]);
        if (i > 0 && IsAsciiDigit(find[i - 1])) {
            const auto next = static_cast<unsigned char>(i + 1 < find.size() ? find[i + 1] : '\0');
            if (const unsigned char ordinal = TypedOrdinalAfterDigit(c, next); ordinal != 0) c = ordinal;
        }
        const unsigned char comparable = table[c];
        if (comparable == ' ' && !key.empty() && (key.back() == ' ' || static_cast<unsigned char>(key.back()) == kSectionSign))
            continue;
        key.push_back(static_cast<char>(comparable));
    }
    return key;
}

}  // namespace cp
