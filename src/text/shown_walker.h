#pragma once

#include "text/cp1252.h"
#include "text/html_elements.h"
#include "text/html_scanner.h"
#include "text/letter_accents.h"
#include "text/match_options.h"
#include "text/ordinals.h"
#include "text/shown_reference.h"
#include "text/source_span.h"
#include "text/struck_text.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The one walk of an HTML fragment's shown text, behind the search's
// comparable text, the marking's map, the display text, the paragraphs a
// reader reads and the lines the importer reads. Tags, comments and the
// bodies of scripts and styles show nothing; character references are
// decoded; a combining mark composes with the letter right before it; a run
// of blanks is one blank; an ordinal indicator after a digit is "º" or "ª"
// (text/ordinals.h). What each use asks for beyond that is a constant of
// its walk, so that the search's walk pays for no map and no paragraph.
enum class ShownForm {
    Comparable,  // upper-cased, "ü" as "u", accents folded on request: the search's form
    AsWritten,   // letter case and accents as written
    // The page's own writing, as the importer reads it: no ordinal read, a
    // combining mark its Windows-1252 byte ("?" for most), any control
    // character a blank, the title a line, as the importer knows a page by
    // it, and a paragraph struck when its first character is.
    OnPage,
};

struct ShownWalkOptions {
    ShownForm form = ShownForm::AsWritten;
    // Breaks where a browser breaks the line, with no blank at either end of
    // a paragraph, and each paragraph's source and struck state.
    bool paragraphs = false;
    bool mapCharacters = false;  // where each byte of the text comes from
    bool mapHidden = false;      // the mark-up left out
    // The comparison drops the blanks right behind a "§": "§4º" and "§ 4º"
    // are the same paragraph, typed or written.
    bool joinSectionSign = false;
    // A tag that the end of the fragment cuts off, which a browser drops, shows nothing.
    bool hideCutOffTags = false;
    // The search's quick form, with neither map nor paragraphs: a run of
    // blanks may stay longer than one blank, so that the bulk of the text
    // is copied without looking back.
    bool longBlankRuns = false;
};

// Byte to shown byte in a form: blanks ' ', the rest as the form writes it.
using ShownBytes = std::array<unsigned char, 256>;

// The comparable form's bytes follow the search's options.
const ShownBytes& ShownBytesIn(ShownForm form, const MatchOptions& options = {});

// One paragraph of a walk: [begin, end) of its text.
struct WalkedParagraph {
    std::size_t begin = 0;
    std::size_t end = 0;
    // From the fragment's byte of the first shown character to behind the byte of the last one.
    SourceSpan source;
    bool struck = false;
};

struct ShownWalk {
    // As long as the fragment at least; the walk returns how much of it is text.
    std::string text;
    std::vector<SourceSpan> characters;  // with mapCharacters, one for each byte of the text
    std::vector<SourceSpan> hidden;      // with mapHidden, in order, never two touching
    std::vector<WalkedParagraph> paragraphs;
};

namespace shown_walk {

inline constexpr unsigned char kSectionSign = 0xA7;
inline constexpr unsigned char kNoBreakSpace = 0xA0;

// A blank of the shown text (space, tab, CR, LF, no-break space); on a page
// as the importer reads it, any control character too.
constexpr bool IsBlank(unsigned char c, bool page) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == kNoBreakSpace || (page && c < ' ');
}

// What the scanner gives as text but a browser drops: a tag that the end of
// the fragment cuts off.
inline bool IsCutOffTag(std::string_view text) {
    if (text.size() < 2 || text[0] != '<') return false;
    return IsAsciiLetter(text[1]) || (text[1] == '/' && text.size() > 2 && IsAsciiLetter(text[2]));
}

// Bytes that show as themselves whatever stands around them: no blank, no
// character reference, nothing that can be an ordinal indicator (with
// `raised`, inside <sup>, an o or an a can be one), no "§" whose blanks a
// joining walk drops. Runs of them, most of a page, are taken whole.
constexpr std::array<bool, 256> PlainBytes(bool page, bool joinSectionSign, bool raised) {
    std::array<bool, 256> plain{};
    for (std::size_t c = 0; c < plain.size(); ++c) {
        const auto byte = static_cast<unsigned char>(c);
        plain[c] = byte != '&' && !IsBlank(byte, page) && (page || OrdinalAfterDigit(byte, raised) == 0) &&
                   !(joinSectionSign && byte == kSectionSign);
    }
    return plain;
}

// About what the codes' pages hold for each paragraph, markup included.
inline constexpr std::size_t kBytesPerParagraph = 200;

}  // namespace shown_walk

// Walks the fragment once, writing the text through a pointer into a buffer
// the size of the fragment, which it never outgrows: every shown character
// stands for one byte of the fragment at least.
template <ShownWalkOptions kOptions>
class ShownWalker {
public:
    ShownWalker(std::string_view html, ShownWalk& out, const MatchOptions& match = {})
        : html_(html), bytes_(ShownBytesIn(kOptions.form, match)), out_(out) {}

    // Returns the length of the text; the buffer may be longer.
    std::size_t Walk() {
        if (out_.text.size() < html_.size()) out_.text.resize(html_.size());
        first_ = to_ = paragraph_ = out_.text.data();
        if constexpr (kOptions.paragraphs) out_.paragraphs.reserve(html_.size() / shown_walk::kBytesPerParagraph);
        if constexpr (kOptions.mapCharacters) out_.characters.reserve(html_.size());
        HtmlScanner scanner(html_);
        while (!scanner.AtEnd()) {
            const HtmlToken token = scanner.Next();
            const std::size_t begin = Offset(token.bytes);
            if (token.type == HtmlToken::Type::Text && !(kOptions.hideCutOffTags && shown_walk::IsCutOffTag(token.bytes))) {
                AddText(begin, begin + token.bytes.size());
                continue;
            }
            std::size_t end = begin + token.bytes.size();
            if (token.type == HtmlToken::Type::StartTag) end = StartTag(token, scanner, end);
            else if (token.type == HtmlToken::Type::EndTag) EndTag(token);
            AddHidden(begin, end);
        }
        EndParagraph();
        return static_cast<std::size_t>(to_ - first_);
    }

private:
    static constexpr unsigned char kSectionSign = shown_walk::kSectionSign;
    static constexpr bool kBulk = kOptions.longBlankRuns && !kOptions.mapCharacters && !kOptions.paragraphs;
    static constexpr bool kOnPage = kOptions.form == ShownForm::OnPage;
    static_assert(!(kBulk && kOnPage), "the quick form reads ordinals");
    static constexpr std::array<bool, 256> kPlain = shown_walk::PlainBytes(kOnPage, kOptions.joinSectionSign, false);
    static constexpr std::array<bool, 256> kPlainRaised = shown_walk::PlainBytes(kOnPage, kOptions.joinSectionSign, true);

    std::size_t Offset(std::string_view part) const { return static_cast<std::size_t>(part.data() - html_.data()); }

    // Returns where the mark-up that the tag begins ends: behind a raw-text
    // element's content.
    std::size_t StartTag(const HtmlToken& token, HtmlScanner& scanner, std::size_t end) {
        if constexpr (kOptions.paragraphs) {
            const HtmlElement& element = ElementNamed(token.name);
            if (element.breaksLine) EndParagraph();
            if (element.kind == ElementKind::RawText && !(kOnPage && EqualIgnoringCase(token.name, "title")))
                return RawTextEnd(token, scanner);
            if (token.selfClosing) return end;
            if (IsStruckElement(token.name)) ++struck_;
            if (IsRaisingElement(token.name)) ++raised_;
            return end;
        } else {
            if (!token.selfClosing && IsRaisingElement(token.name)) ++raised_;
            return HoldsRawText(token.name) ? RawTextEnd(token, scanner) : end;
        }
    }

    std::size_t RawTextEnd(const HtmlToken& token, HtmlScanner& scanner) {
        const std::string_view raw = scanner.RawTextThrough(token.name);
        return Offset(raw) + raw.size();
    }

    void EndTag(const HtmlToken& token) {
        if constexpr (kOptions.paragraphs) {
            if (BreaksLine(token.name)) EndParagraph();
            if (struck_ > 0 && IsStruckElement(token.name)) --struck_;
        }
        if (raised_ > 0 && IsRaisingElement(token.name)) --raised_;
    }

    // Inlined into the walk, as the search's loop needs: a call for every
    // run of text costs it about 3% of its instructions.
    [[gnu::always_inline]] void AddText(std::size_t at, std::size_t end) {
        while (at < end) {
            if constexpr (kBulk) {
                const std::size_t ampersand = html_.substr(at, end - at).find('&');
                const std::size_t runEnd = ampersand == std::string_view::npos ? end : at + ampersand;
                AddBulkRun(at, runEnd);
                at = runEnd;
                if (at == end) break;
            } else {
                const std::array<bool, 256>& plain = raised_ > 0 ? kPlainRaised : kPlain;
                if (plain[static_cast<unsigned char>(html_[at])]) {
                    // A single blank between shown characters shows as itself.
                    std::size_t runEnd = at + 1;
                    for (bool afterShown = true; runEnd < end; ++runEnd) {
                        const auto c = static_cast<unsigned char>(html_[runEnd]);
                        if (plain[c]) afterShown = true;
                        else if (c == ' ' && afterShown) afterShown = false;
                        else break;
                    }
                    AddPlainRun(at, runEnd);
                    at = runEnd;
                    continue;
                }
                if (html_[at] != '&') {
                    AddByte(static_cast<unsigned char>(html_[at]), at, at + 1);
                    ++at;
                    continue;
                }
            }
            const ShownReference shown = ReadShownReference(html_.substr(at, end - at));
            if (shown.mark && !kOnPage) AddMark(shown.codePoint, at, at + shown.length);
            else if (shown.mark) AddByte(static_cast<unsigned char>(CodePointToCp1252(shown.codePoint)), at, at + shown.length);
            else AddByte(shown.byte, at, at + shown.length);
            at += shown.length;
        }
    }

    bool InParagraph() const { return to_ != paragraph_; }
    bool AfterCharacter() const { return InParagraph() && !lastBlank_ && lastLetter_ != 0; }
    bool AfterSectionSign() const { return InParagraph() && !lastBlank_ && lastLetter_ == kSectionSign; }

    // What AddByte does for each byte of [begin, end): plain bytes, the first
    // one too, with single blanks between them.
    void AddPlainRun(std::size_t begin, std::size_t end) {
        const bool endsBlank = html_[end - 1] == ' ';
        FirstCharacter(begin, endsBlank ? end - 1 : end);
        const char* const from = html_.data() + begin;
        const std::size_t length = end - begin;
        if constexpr (kOptions.form == ShownForm::Comparable) {
            const unsigned char* const bytes = bytes_.data();
            char* const to = to_;
            for (std::size_t i = 0; i < length; ++i) to[i] = static_cast<char>(bytes[static_cast<unsigned char>(from[i])]);
        } else {
            std::memcpy(to_, from, length);  // as written, a plain byte and a single blank are themselves
        }
        to_ += length;
        if constexpr (kOptions.mapCharacters)
            for (std::size_t at = begin; at < end; ++at) out_.characters.push_back({at, at + 1});
        lastBlank_ = endsBlank;
        lastLetter_ = endsBlank ? 0 : static_cast<unsigned char>(html_[end - 1]);
        lastEnd_ = end;
    }

    // The search's run of bytes that stand for themselves, up to the next
    // reference: copied whole, blanks and all.
    void AddBulkRun(std::size_t at, std::size_t end) {
        if (at == end) return;
        if (raised_ > 0) {  // raised text is a few bytes: an ordinal, a footnote's number
            for (; at < end; ++at) AddByte(static_cast<unsigned char>(html_[at]), at, at + 1);
            return;
        }
        const bool afterDigit = AfterDigit();
        // Locals, so that the stores through `to` cannot make the compiler
        // read the members again for every byte; and no blank is dropped
        // here, so that no byte waits for the one before it.
        const unsigned char* const bytes = bytes_.data();
        const char* const from = html_.data() + at;
        const std::size_t length = end - at;
        char* const to = to_;
        for (std::size_t i = 0; i < length; ++i) to[i] = static_cast<char>(bytes[static_cast<unsigned char>(from[i])]);
        ReadDegreeSignsAsOrdinals(to, length, afterDigit);
        std::size_t kept = length;
        if (kOptions.joinSectionSign && (AfterSectionSign() || std::memchr(to, kSectionSign, length)))
            kept = DropBlanksAfterSectionSigns(to, length, AfterSectionSign());
        if (kept == 0) return;
        to_ = to + kept;
        const bool blank = to[kept - 1] == ' ';
        lastBlank_ = blank;
        lastLetter_ = blank ? 0 : kept < length ? static_cast<unsigned char>(to[kept - 1])
                                                : static_cast<unsigned char>(html_[end - 1]);
        lastEnd_ = end;
    }

    bool AfterDigit() const { return InParagraph() && !lastBlank_ && IsAsciiDigit(static_cast<char>(lastLetter_)); }

    // Takes the blanks behind every "§" out of the run, in place; returns its
    // new length. Only a blank is dropped, so the last byte kept is the run's
    // own last byte or a "§".
    static std::size_t DropBlanksAfterSectionSigns(char* to, std::size_t length, bool afterSectionSign) {
        std::size_t kept = 0;
        bool dropping = afterSectionSign;
        for (std::size_t i = 0; i < length; ++i) {
            const char c = to[i];
            if (dropping && c == ' ') continue;
            dropping = static_cast<unsigned char>(c) == kSectionSign;
            to[kept++] = c;
        }
        return kept;
    }

    // A "°" after a digit is the ordinal "º"; "º" itself is already one.
    void ReadDegreeSignsAsOrdinals(char* to, std::size_t length, bool afterDigit) const {
        const char degree = static_cast<char>(bytes_[kDegreeSign]);
        for (void* found = std::memchr(to, degree, length); found;) {
            char* const sign = static_cast<char*>(found);
            const bool digit = sign == to ? afterDigit : IsAsciiDigit(sign[-1]);
            if (digit) *sign = static_cast<char>(bytes_[kMasculineOrdinal]);
            const std::size_t rest = length - static_cast<std::size_t>(sign + 1 - to);
            found = rest == 0 ? nullptr : std::memchr(sign + 1, degree, rest);
        }
    }

    void AddByte(unsigned char byte, std::size_t begin, std::size_t end) {
        if constexpr (!kOnPage) {
            if (AfterCharacter()) {
                if (const unsigned char ordinal = OrdinalAfter(lastLetter_, byte, raised_ > 0); ordinal != 0) byte = ordinal;
            }
        }
        const unsigned char shown = bytes_[byte];
        if (shown == ' ') {
            if (kOptions.joinSectionSign && AfterSectionSign()) return;
            if (kOptions.paragraphs && !InParagraph()) return;
            if (lastBlank_) {
                if constexpr (kOptions.mapCharacters) out_.characters.back().end = end;
                lastEnd_ = end;
                return;
            }
            lastBlank_ = true;
            lastLetter_ = 0;
        } else {
            FirstCharacter(begin, end);
            lastBlank_ = false;
            lastLetter_ = byte;
        }
        *to_++ = static_cast<char>(shown);
        if constexpr (kOptions.mapCharacters) out_.characters.push_back({begin, end});
        lastEnd_ = end;
    }

    // A mark right behind a character belongs to it, composed with it where
    // Windows-1252 has the composite; elsewhere it shows nothing.
    void AddMark(char32_t mark, std::size_t begin, std::size_t end) {
        if (!InParagraph() || lastBlank_ || lastEnd_ != begin) return;
        if (lastLetter_ != 0) {
            if (const unsigned char composed = ComposedLetter(lastLetter_, mark); composed != 0) {
                to_[-1] = static_cast<char>(bytes_[composed]);
                lastLetter_ = composed;
            }
        }
        if constexpr (kOptions.mapCharacters) out_.characters.back().end = end;
        if constexpr (kOptions.paragraphs) source_.end = end;
        lastEnd_ = end;
    }

    // A shown character other than a blank from [begin, end): the paragraph's
    // source reaches it.
    void FirstCharacter(std::size_t begin, std::size_t end) {
        if constexpr (kOptions.paragraphs) {
            if (!InParagraph()) {
                source_.begin = begin;
                firstStruck_ = struck_ > 0;
            }
            source_.end = end;
            if (struck_ == 0) anyUnstruck_ = true;
        }
    }

    void EndParagraph() {
        if constexpr (kOptions.paragraphs) {
            if (InParagraph() && to_[-1] == ' ') {
                --to_;
                if constexpr (kOptions.mapCharacters) out_.characters.pop_back();
            }
            if (InParagraph()) {
                const bool struck = kOnPage ? firstStruck_ : !anyUnstruck_;
                out_.paragraphs.push_back({Written(paragraph_), Written(to_), source_, struck});
            }
            paragraph_ = to_;
            source_ = {};
            anyUnstruck_ = false;
            lastBlank_ = false;
            lastLetter_ = 0;
        }
    }

    std::size_t Written(const char* at) const { return static_cast<std::size_t>(at - first_); }

    void AddHidden(std::size_t begin, std::size_t end) {
        if constexpr (kOptions.mapHidden) {
            if (!out_.hidden.empty() && out_.hidden.back().end == begin)
                out_.hidden.back().end = end;
            else
                out_.hidden.push_back({begin, end});
        }
    }

    std::string_view html_;
    const ShownBytes& bytes_;
    ShownWalk& out_;
    char* first_ = nullptr;
    char* to_ = nullptr;         // where the next character goes
    char* paragraph_ = nullptr;  // where the paragraph being read begins: the text's start, when not in paragraphs
    bool lastBlank_ = false;
    std::size_t raised_ = 0;        // open <sup> elements
    std::size_t struck_ = 0;        // open struck elements
    unsigned char lastLetter_ = 0;  // the last character as decoded, before its shown form; 0 behind a blank
    std::size_t lastEnd_ = 0;       // where the last character's bytes end
    SourceSpan source_;
    bool anyUnstruck_ = false;
    bool firstStruck_ = false;
};

}  // namespace cp
