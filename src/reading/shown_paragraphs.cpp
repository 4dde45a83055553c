#include "reading/shown_paragraphs.h"

#include "text/character_references.h"
#include "text/cp1252.h"
#include "text/html_scanner.h"
#include "text/letter_accents.h"
#include "text/ordinals.h"
#include "text/struck_text.h"

#include <array>

namespace cp {
namespace {


constexpr bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0; }

// Elements at whose start and end a browser breaks the line.
bool BreaksParagraph(std::string_view name) {
    static constexpr std::array<std::string_view, 27> kBreaking = {
        "p",  "div", "li", "td", "th", "tr", "table", "blockquote", "center", "h1", "h2", "h3", "h4", "h5",
        "h6", "hr",  "br", "ul", "ol", "dl", "dt",    "dd",         "body",   "head", "title", "pre", "caption",
    };
    if (name.size() > 10) return false;
    for (const std::string_view breaking : kBreaking)
        if (EqualIgnoringCase(name, breaking)) return true;
    return false;
}

bool IsRawTextElement(std::string_view name) {
    return EqualIgnoringCase(name, "script") || EqualIgnoringCase(name, "style") || EqualIgnoringCase(name, "title");
}

class ParagraphBuilder {
public:
    ParagraphBuilder(std::string_view html, bool mapCharacters) : html_(html), map_(mapCharacters) {}

    std::vector<ShownParagraph> Build() {
        HtmlScanner scanner(html_);
        while (!scanner.AtEnd()) {
            const HtmlToken token = scanner.Next();
            const std::size_t begin = Offset(token.bytes);
            switch (token.type) {
                case HtmlToken::Type::Text: AddText(begin, begin + token.bytes.size()); break;
                case HtmlToken::Type::StartTag: StartTag(token, scanner); break;
                case HtmlToken::Type::EndTag: EndTag(token); break;
                case HtmlToken::Type::Verbatim: break;
            }
        }
        EndParagraph();
        return std::move(paragraphs_);
    }

private:
    std::size_t Offset(std::string_view part) const { return static_cast<std::size_t>(part.data() - html_.data()); }

    void StartTag(const HtmlToken& token, HtmlScanner& scanner) {
        if (IsRawTextElement(token.name)) {
            EndParagraph();
            scanner.RawTextThrough(token.name);
            return;
        }
        if (BreaksParagraph(token.name)) EndParagraph();
        if (token.selfClosing) return;
        if (IsStruckElement(token.name)) ++struckDepth_;
        if (IsRaisingElement(token.name)) ++supDepth_;
    }

    void EndTag(const HtmlToken& token) {
        if (BreaksParagraph(token.name)) EndParagraph();
        if (IsStruckElement(token.name) && struckDepth_ > 0) --struckDepth_;
        if (IsRaisingElement(token.name) && supDepth_ > 0) --supDepth_;
    }

    void AddText(std::size_t at, std::size_t end) {
        while (at < end) {
            const char c = html_[at];
            if (c != '&') {
                AddCharacter(static_cast<unsigned char>(c), at, at + 1);
                ++at;
                continue;
            }
            char32_t codePoint = 0;
            const std::size_t length = DecodeCharacterReference(html_.substr(at, end - at), codePoint);
            if (length == 0) {
                AddCharacter('&', at, at + 1);
                ++at;
            } else if (IsCombiningMark(codePoint)) {
                AddMark(codePoint, at, at + length);
                at += length;
            } else {
                AddCharacter(static_cast<unsigned char>(CodePointToCp1252(codePoint)), at, at + length);
                at += length;
            }
        }
    }

    void AddCharacter(unsigned char c, std::size_t begin, std::size_t end) {
        if (IsBlank(c)) {
            if (current_.text.empty()) return;
            if (lastBlank_) {
                if (map_) current_.characters.back().end = end;
                return;
            }
            lastBlank_ = true;
            lastLetter_ = 0;
            Append(' ', begin, end);
            return;
        }
        // The ordinal as a reader sees it, by the search's own rule.
        if (!current_.text.empty() && !lastBlank_) {
            if (const unsigned char ordinal = OrdinalAfter(lastLetter_, c, supDepth_ > 0); ordinal != 0) c = ordinal;
        }
        if (current_.text.empty()) current_.source.begin = begin;
        current_.source.end = end;
        lastBlank_ = false;
        lastLetter_ = c;
        if (struckDepth_ == 0) anyUnstruck_ = true;
        Append(static_cast<char>(c), begin, end);
    }

    // A mark right behind a letter composes with it where Windows-1252 has the
    // composite; elsewhere it shows nothing.
    void AddMark(char32_t mark, std::size_t begin, std::size_t end) {
        if (current_.text.empty() || lastBlank_ || lastEnd_ != begin) return;
        if (lastLetter_ != 0) {
            if (const unsigned char composed = ComposedLetter(lastLetter_, mark); composed != 0) {
                current_.text.back() = static_cast<char>(composed);
                lastLetter_ = composed;
            }
        }
        if (map_) current_.characters.back().end = end;
        current_.source.end = end;
        lastEnd_ = end;
    }

    void Append(char c, std::size_t begin, std::size_t end) {
        current_.text += c;
        if (map_) current_.characters.push_back({begin, end});
        lastEnd_ = end;
    }

    void EndParagraph() {
        if (!current_.text.empty() && current_.text.back() == ' ') {
            current_.text.pop_back();
            if (map_) current_.characters.pop_back();
        }
        if (!current_.text.empty()) {
            current_.struck = !anyUnstruck_;
            paragraphs_.push_back(std::move(current_));
        }
        current_ = ShownParagraph();
        anyUnstruck_ = false;
        lastBlank_ = false;
        lastLetter_ = 0;
    }

    std::string_view html_;
    bool map_;
    std::vector<ShownParagraph> paragraphs_;
    ShownParagraph current_;
    int struckDepth_ = 0;
    int supDepth_ = 0;
    bool anyUnstruck_ = false;
    bool lastBlank_ = false;
    unsigned char lastLetter_ = 0;
    std::size_t lastEnd_ = 0;
};

}  // namespace

std::vector<ShownParagraph> ShownParagraphs(std::string_view html, bool mapCharacters) {
    return ParagraphBuilder(html, mapCharacters).Build();
}

}  // namespace cp
