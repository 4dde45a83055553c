#include "reading/part_query.h"

#include "reading/citation.h"
#include "reading/part_labels.h"
#include "text/cp1252.h"
#include "text/letter_accents.h"

#include <string>
#include <utility>
#include <vector>

namespace cp {
namespace {

constexpr char kSectionSign = '\xA7';

bool IsLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
}
bool IsSeparator(char c) { return c == ' ' || c == '\xA0' || c == ',' || c == '\t' || c == ';'; }
bool IsOrdinalSign(char c) { return c == '\xBA' || c == '\xB0' || c == '\xAA'; }

std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        const auto byte = static_cast<unsigned char>(c);
        // º and ª are not letters here; the fold keeps them.
        c = static_cast<char>(WithoutAccent(UpperCaseByte(byte)));
    }
    return folded;
}

// A name a query may give a code, folded: its name with or without its "de"
// ("código processo penal"), or its abbreviation ("cpp").
struct CodeQueryName {
    std::string name;
    Code code;
};

const std::vector<CodeQueryName>& CodeQueryNames() {
    static const std::vector<CodeQueryName> names = [] {
        std::vector<CodeQueryName> all;
        for (const Code code : Code::All()) {
            const std::string name = Folded(code.Name());
            all.push_back({name, code});
            constexpr std::string_view kDe = " DE ";
            if (const std::size_t de = name.find(kDe); de != std::string::npos)
                all.push_back({name.substr(0, de) + name.substr(de + kDe.size() - 1), code});
            all.push_back({Folded(code.Abbreviation()), code});
        }
        return all;
    }();
    return names;
}

// What the reader asked, level by level.
struct Asked {
    std::optional<Code> code;
    std::optional<ArticleNumber> article;
    bool caput = false;
    std::optional<int> paragraph;
    std::string paragraphLetters;
    bool soleParagraph = false;
    std::optional<int> inciso;
    std::string incisoLetters;
    std::optional<int> alinea;
    std::optional<int> item;
};

// Reads the upper-cased, accent-folded text from left to right; the levels
// may come in any order ("§ 4º do art. 155").
class QueryReader {
public:
    explicit QueryReader(std::string_view text) : text_(text) {}

    std::optional<Asked> Read() {
        Asked asked;
        while (true) {
            while (at_ < text_.size() && IsSeparator(text_[at_])) ++at_;
            if (at_ == text_.size()) break;
            if (!ReadOne(asked)) return std::nullopt;
        }
        if (!asked.article) return std::nullopt;
        return asked;
    }

private:
    char Peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }

    // A word that no letter follows.
    bool TakeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word || IsLetter(Peek(word.size()))) return false;
        at_ += word.size();
        return true;
    }
    bool TakeAbbreviation(std::string_view word) {
        if (!TakeWord(word)) return false;
        if (Peek() == '.') ++at_;
        return true;
    }
    void SkipBlanks() {
        while (Peek() == ' ' || Peek() == '\xA0' || Peek() == '\t') ++at_;
    }

    std::optional<Code> TakeCode() {
        for (const auto& [name, code] : CodeQueryNames())
            if (TakeWord(name)) return code;
        return std::nullopt;
    }

    std::optional<int> TakeNumber() {
        if (!IsAsciiDigit(Peek())) return std::nullopt;
        const std::optional<int> number = ReadArticleDigits(text_, at_);
        if (!number || *number == 0) return std::nullopt;
        // "4º", "4o", "4°", "155."
        if (IsOrdinalSign(Peek()) || (Peek() == 'O' && !IsLetter(Peek(1)))) ++at_;
        return number;
    }

    // "-A", or a letter right behind: "121-A", "121A", "2º-A".
    std::string TakeAttachedSuffix() {
        const std::size_t from = Peek() == '-' ? at_ + 1 : at_;
        const char letter = from < text_.size() ? text_[from] : '\0';
        if (!(letter >= 'A' && letter <= 'Z') || (from + 1 < text_.size() && IsLetter(text_[from + 1]))) return {};
        at_ = from + 1;
        return std::string(1, letter);
    }

    bool TakeArticle(Asked& asked) {
        const std::optional<int> number = TakeNumber();
        if (!number || asked.article) return false;
        std::string letters = TakeAttachedSuffix();
        // "121 A"; but "359 I" is the inciso, and 359-I is written with its hyphen.
        const char apart = Peek(1);
        if (letters.empty() && Peek() == ' ' && apart >= 'A' && apart <= 'Z' && !IsLetter(Peek(2)) && Peek(2) != ')' &&
            apart != 'I' && apart != 'V' && apart != 'X' && apart != 'L') {
            letters = std::string(1, apart);
            at_ += 2;
        }
        if (Peek() == '.') ++at_;
        asked.article = ArticleNumber{*number, letters};
        return true;
    }

    bool TakeParagraph(Asked& asked) {
        if (asked.paragraph || asked.soleParagraph) return false;
        SkipBlanks();
        if (TakeWord("UNICO")) {
            asked.soleParagraph = true;
            return true;
        }
        const std::optional<int> number = TakeNumber();
        if (!number) return false;
        asked.paragraph = *number;
        asked.paragraphLetters = TakeAttachedSuffix();
        if (Peek() == '.') ++at_;
        return true;
    }

    bool TakeInciso(Asked& asked, std::string_view numeral) {
        const std::optional<int> value = RomanValue(numeral);
        if (!value || asked.inciso) return false;
        asked.inciso = *value;
        asked.incisoLetters = TakeAttachedSuffix();
        return true;
    }

    std::string_view TakeLetters() {
        const std::size_t from = at_;
        while (Peek() >= 'A' && Peek() <= 'Z') ++at_;
        return text_.substr(from, at_ - from);
    }

    bool TakeAlinea(Asked& asked, char letter) {
        if (asked.alinea) return false;
        asked.alinea = letter - 'A' + 1;
        if (Peek() == ')') ++at_;
        return true;
    }

    bool ReadOne(Asked& asked) {
        if (const std::optional<Code> code = TakeCode()) {
            if (asked.code) return false;
            asked.code = code;
            return true;
        }
        if (TakeWord("DO") || TakeWord("DA") || TakeWord("DE")) return true;
        if (TakeWord("CAPUT")) return !std::exchange(asked.caput, true);
        if (Peek() == kSectionSign) {
            ++at_;
            return TakeParagraph(asked);
        }
        if (TakeWord("PARAGRAFO") || TakeAbbreviation("PAR")) return TakeParagraph(asked);
        if (TakeWord("ARTIGO") || TakeAbbreviation("ART")) {
            SkipBlanks();
            return TakeArticle(asked);
        }
        if (TakeWord("INCISO") || TakeAbbreviation("INC")) {
            SkipBlanks();
            return TakeInciso(asked, TakeLetters());
        }
        if (TakeWord("ALINEA") || TakeAbbreviation("AL")) {
            SkipBlanks();
            const std::string_view letter = TakeLetters();
            return letter.size() == 1 && TakeAlinea(asked, letter[0]);
        }
        if (TakeWord("ITEM")) {
            SkipBlanks();
            const std::optional<int> number = TakeNumber();
            if (!number || asked.item) return false;
            asked.item = *number;
            return true;
        }
        if (IsAsciiDigit(Peek())) {
            if (!asked.article) return TakeArticle(asked);
            const std::optional<int> number = TakeNumber();  // behind an alínea, its item
            if (!number || !asked.alinea || asked.item) return false;
            asked.item = *number;
            return true;
        }
        const std::string_view word = TakeLetters();
        if (word.empty() || IsLetter(Peek())) return false;
        // A lone letter below an inciso is an alínea, and so is one that no
        // inciso numeral can be; any other word must be a roman numeral.
        const bool romanLetter = word.size() == 1 && (word[0] == 'I' || word[0] == 'V' || word[0] == 'X' || word[0] == 'L');
        if (word.size() == 1 && (asked.inciso || !romanLetter || Peek() == ')')) return TakeAlinea(asked, word[0]);
        return TakeInciso(asked, word);
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<PartQuery> ParsePartQuery(std::string_view text) {
    const std::string folded = Folded(text);
    const std::optional<Asked> asked = QueryReader(folded).Read();
    if (!asked) return std::nullopt;
    const bool below = asked->paragraph || asked->soleParagraph || asked->inciso || asked->alinea || asked->item;
    if (asked->caput && (asked->paragraph || asked->soleParagraph)) return std::nullopt;
    if (asked->item && !asked->alinea && !asked->inciso) return std::nullopt;
    PartQuery query;
    query.code = asked->code;
    query.article = *asked->article;
    query.id = ArticleId(query.article);
    if (asked->paragraph || asked->soleParagraph) {
        const int number = asked->paragraph.value_or(1);
        query.id += "_" + ParagraphId(number, asked->paragraphLetters, asked->soleParagraph);
    } else if (asked->caput || below) {
        query.id += "_cpt";
    }
    if (asked->inciso) query.id += "_" + IncisoId(*asked->inciso, asked->incisoLetters);
    if (asked->alinea) query.id += "_" + AlineaId(*asked->alinea);
    if (asked->item) query.id += "_" + ItemId(*asked->item);
    query.citation = IdCitation(query.id);
    return query;
}

}  // namespace cp
