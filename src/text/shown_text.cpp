#include "text/shown_text.h"

#include "text/character_references.h"
#include "text/cp1252.h"
#include "text/html_scanner.h"
#include "text/letter_accents.h"

#include <array>

namespace cp {
namespace {

constexpr unsigned char kNoBreakSpace = 0xA0;

constexpr bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == kNoBreakSpace;
}

// Byte to comparable byte: upper-cased, folded when asked, every blank ' '.
using ComparisonTable = std::array<unsigned char, 256>;

ComparisonTable MakeComparisonTable(bool ignoreAccents) {
    ComparisonTable table{};
    for (int i = 0; i < 256; ++i) {
        const auto byte = static_cast<unsigned char>(i);
        const unsigned char upper = UpperCaseByte(byte);
        table[byte] = IsBlank(byte) ? ' ' : ignoreAccents ? WithoutAccent(upper) : upper;
    }
    return table;
}

const ComparisonTable& ComparisonTableFor(const MatchOptions& options) {
    static const ComparisonTable kKeepingAccents = MakeComparisonTable(false);
    static const ComparisonTable kFoldingAccents = MakeComparisonTable(true);
    return options.ignoreAccents ? kFoldingAccents : kKeepingAccents;
}

// What the scanner gives as text but a browser drops: a tag that the end of
// the fragment cuts off.
bool IsCutOffTag(std::string_view text) {
    if (text.size() < 2 || text[0] != '<') return false;
    return IsAsciiLetter(text[1]) || (text[1] == '/' && text.size() > 2 && IsAsciiLetter(text[2]));
}

bool IsRawTextElement(std::string_view name) {
    return EqualIgnoringCase(name, "script") || EqualIgnoringCase(name, "style");
}

// Walks the fragment once; with kMapped it also records where every
// character and every piece of mark-up stands.
template <bool kMapped>
class ShownTextBuilder {
public:
    ShownTextBuilder(std::string_view html, const MatchOptions& options, ShownText& out)
        : html_(html), table_(ComparisonTableFor(options)), out_(out) {}

    void Build() {
        out_.text.reserve(html_.size());
        HtmlScanner scanner(html_);
        while (!scanner.AtEnd()) {
            const HtmlToken token = scanner.Next();
            const std::size_t begin = Offset(token.bytes);
            if (token.type == HtmlToken::Type::Text && !IsCutOffTag(token.bytes)) {
                AddText(begin, begin + token.bytes.size());
                continue;
            }
            std::size_t end = begin + token.bytes.size();
            if (token.type == HtmlToken::Type::StartTag && IsRawTextElement(token.name)) {
                const std::string_view raw = scanner.RawTextThrough(token.name);
                end = Offset(raw) + raw.size();
            }
            AddHidden(begin, end);
        }
    }

private:
    std::size_t Offset(std::string_view part) const { return static_cast<std::size_t>(part.data() - html_.data()); }

    void AddText(std::size_t at, std::size_t end) {
        while (at < end) {
            const auto byte = static_cast<unsigned char>(html_[at]);
            if (byte != '&') {
                AddByte(byte, at, at + 1);
                ++at;
                continue;
            }
            char32_t codePoint = 0;
            const std::size_t length = DecodeCharacterReference(html_.substr(at, end - at), codePoint);
            if (length == 0) {
                AddByte(byte, at, at + 1);
                ++at;
            } else if (IsCombiningMark(codePoint)) {
                AddMark(codePoint, at, at + length);
                at += length;
            } else {
                AddByte(static_cast<unsigned char>(CodePointToCp1252(codePoint)), at, at + length);
                at += length;
            }
        }
    }

    void AddByte(unsigned char byte, std::size_t begin, std::size_t end) {
        const unsigned char comparable = table_[byte];
        if (comparable == ' ') {
            if (lastBlank_) {
                if constexpr (kMapped) out_.characters.back().end = end;
                lastEnd_ = end;
                return;
            }
            lastBlank_ = true;
            lastLetter_ = 0;
        } else {
            lastBlank_ = false;
            lastLetter_ = byte;
        }
        out_.text.push_back(static_cast<char>(comparable));
        if constexpr (kMapped) out_.characters.push_back({begin, end});
        lastEnd_ = end;
    }

    // A mark right behind a character belongs to it; elsewhere it shows nothing.
    void AddMark(char32_t mark, std::size_t begin, std::size_t end) {
        if (out_.text.empty() || lastBlank_ || lastEnd_ != begin) return;
        if (lastLetter_ != 0) {
            if (const unsigned char composed = ComposedLetter(lastLetter_, mark); composed != 0) {
                out_.text.back() = static_cast<char>(table_[composed]);
                lastLetter_ = composed;
            }
        }
        if constexpr (kMapped) out_.characters.back().end = end;
        lastEnd_ = end;
    }

    void AddHidden(std::size_t begin, std::size_t end) {
        if constexpr (kMapped) {
            if (!out_.hidden.empty() && out_.hidden.back().end == begin)
                out_.hidden.back().end = end;
            else
                out_.hidden.push_back({begin, end});
        }
    }

    std::string_view html_;
    const ComparisonTable& table_;
    ShownText& out_;
    bool lastBlank_ = false;
    unsigned char lastLetter_ = 0;  // the last character as decoded, before comparison
    std::size_t lastEnd_ = 0;       // where the last character's bytes end
};

}  // namespace

void ComparableShownText(std::string_view html, const MatchOptions& options, std::string& out) {
    ShownText shown;
    shown.text = std::move(out);
    shown.text.clear();
    ShownTextBuilder<false>(html, options, shown).Build();
    out = std::move(shown.text);
}

ShownText MapShownText(std::string_view html, const MatchOptions& options) {
    ShownText shown;
    shown.characters.reserve(html.size());
    ShownTextBuilder<true>(html, options, shown).Build();
    return shown;
}

std::string ComparableFindText(std::string_view find, const MatchOptions& options) {
    const ComparisonTable& table = ComparisonTableFor(options);
    std::string key;
    key.reserve(find.size());
    for (const char c : find) {
        const unsigned char comparable = table[static_cast<unsigned char>(c)];
        if (comparable == ' ' && !key.empty() && key.back() == ' ') continue;
        key.push_back(static_cast<char>(comparable));
    }
    return key;
}

}  // namespace cp
