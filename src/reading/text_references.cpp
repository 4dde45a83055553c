#include "reading/text_references.h"

#include "reading/citation.h"
#include "reading/part_labels.h"
#include "text/cp1252.h"

#include <array>
#include <optional>

namespace cp {
namespace {

bool IsWordByte(char c) { return IsCp1252Letter(static_cast<unsigned char>(c)) || IsAsciiDigit(c); }

bool EndsWord(std::string_view text, std::size_t at) { return at >= text.size() || !IsWordByte(text[at]); }

bool StartsWord(std::string_view text, std::size_t at) { return at == 0 || !IsWordByte(text[at - 1]); }

bool Accept(std::string_view text, std::size_t& at, std::string_view literal) {
    if (text.substr(at).substr(0, literal.size()) != literal) return false;
    at += literal.size();
    return true;
}

// A literal that ends a word: "art." in "art. 5", "caput" but not "caputs".
bool AcceptWord(std::string_view text, std::size_t& at, std::string_view word) {
    std::size_t after = at;
    if (!Accept(text, after, word)) return false;
    if (IsWordByte(word.back()) && !EndsWord(text, after)) return false;
    at = after;
    return true;
}

bool AcceptBlank(std::string_view text, std::size_t& at) { return Accept(text, at, " "); }

// º, °, or an "o" written for it ("§ 1o").
void SkipOrdinal(std::string_view text, std::size_t& at) {
    if (at >= text.size()) return;
    if (text[at] == '\xBA' || text[at] == '\xB0') ++at;
    else if (text[at] == 'o' && EndsWord(text, at + 1)) ++at;
}

// "-A", "-B": the letters of a part or article put between others.
std::string ReadLetterSuffix(std::string_view text, std::size_t& at) {
    if (at + 1 >= text.size() || text[at] != '-' || text[at + 1] < 'A' || text[at + 1] > 'Z') return {};
    std::size_t end = at + 1;
    while (end < text.size() && text[end] >= 'A' && text[end] <= 'Z') ++end;
    if (!EndsWord(text, end)) return {};
    std::string letters(text.substr(at + 1, end - at - 1));
    at = end;
    return letters;
}

struct Label {
    std::string text;  // in citation form: "§ 1º", "parágrafo único", "caput", "IV", "b"
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The levels of an article below it, as they nest.
enum Level { kArticleLevel = 0, kParagraphLevel = 1, kIncisoLevel = 2, kAlineaLevel = 3 };

std::optional<std::string> ReadParagraphNumber(std::string_view text, std::size_t& at) {
    std::size_t end = at;
    int number = 0;
    while (end < text.size() && IsAsciiDigit(text[end]) && number < 10000) number = number * 10 + (text[end++] - '0');
    if (end == at) return std::nullopt;
    SkipOrdinal(text, end);
    if (!EndsWord(text, end) && text[end] != '-') return std::nullopt;
    const std::string letters = ReadLetterSuffix(text, end);
    at = end;
    return "\xA7 " + OrdinalNumber(number) + (letters.empty() ? "" : "-" + letters);
}

bool IsRomanByte(char c) {
    return c == 'I' || c == 'V' || c == 'X' || c == 'L' || c == 'C' || c == 'D' || c == 'M';
}

std::optional<std::string> ReadRoman(std::string_view text, std::size_t& at) {
    if (!StartsWord(text, at) || at >= text.size() || !IsRomanByte(text[at])) return std::nullopt;
    std::size_t end = at;
    // "Il" and "Vll" are the page's misprints of "II" and "VII".
    while (end < text.size() && (IsRomanByte(text[end]) || (end > at && text[end] == 'l'))) ++end;
    if (!EndsWord(text, end) && text[end] != '-') return std::nullopt;
    std::string roman(text.substr(at, end - at));
    for (char& c : roman)
        if (c == 'l') c = 'I';
    const std::string letters = ReadLetterSuffix(text, end);
    at = end;
    return letters.empty() ? roman : roman + "-" + letters;
}

// A bare alínea letter counts only where nothing else could follow it:
// "art. 72, a e b," but not "art. 16, a autoridade".
std::optional<std::string> ReadAlinea(std::string_view text, std::size_t& at, bool bare) {
    if (!StartsWord(text, at) || at >= text.size() || text[at] < 'a' || text[at] > 'z' || !EndsWord(text, at + 1))
        return std::nullopt;
    const std::size_t end = at + 1;
    if (bare) {
        const std::string_view rest = text.substr(end);
        const bool closes = rest.empty() || rest[0] == ',' || rest[0] == ';' || rest[0] == ')' || rest[0] == '.' ||
                            rest.starts_with(" e ") || rest.starts_with(" ou ") || rest.starts_with(" do ") ||
                            rest.starts_with(" da ");
        if (!closes) return std::nullopt;
    }
    at = end;
    return std::string(1, text[at - 1]);
}

// One label of `level`, with its keyword when it has one; `bare` allows the
// label without its keyword, as lists write the ones after the first.
std::optional<Label> ReadLabel(std::string_view text, std::size_t& at, Level level, bool bare) {
    const std::size_t begin = at;
    std::size_t i = at;
    std::optional<std::string> label;
    if (level == kParagraphLevel) {
        if (AcceptWord(text, i, "caput")) {
            label = "caput";
        } else if (AcceptWord(text, i, "par\xE1grafo \xFAnico")) {
            label = "par\xE1grafo \xFAnico";
        } else {
            const bool keyword = Accept(text, i, "\xA7\xA7") || Accept(text, i, "\xA7");
            if (keyword) AcceptBlank(text, i);
            if (keyword || bare) label = ReadParagraphNumber(text, i);
        }
    } else if (level == kIncisoLevel) {
        if (AcceptWord(text, i, "incisos") || AcceptWord(text, i, "inciso") || AcceptWord(text, i, "ns.")) {
            AcceptBlank(text, i);
            label = ReadRoman(text, i);
        } else if (bare) {
            label = ReadRoman(text, i);
        }
    } else if (level == kAlineaLevel) {
        if (AcceptWord(text, i, "al\xEDneas") || AcceptWord(text, i, "al\xEDnea")) {
            AcceptBlank(text, i);
            label = ReadAlinea(text, i, false);
        } else if (bare) {
            label = ReadAlinea(text, i, true);
        }
    }
    if (!label) return std::nullopt;
    at = i;
    return Label{*label, begin, i};
}

// Between members of a list: ", ", " e ", " ou ", ", e ".
bool AcceptListSeparator(std::string_view text, std::size_t& at) {
    for (std::string_view separator : {", e ", ", ou ", ", ", " e ", " ou "})
        if (Accept(text, at, separator)) return true;
    return false;
}

// Labels of one level in a row: "§§ 1º, 2º e 3º", "caput e § 1º", "I, II ou
// III"; the first without its keyword only when `firstBare`.
std::vector<Label> ReadLabelList(std::string_view text, std::size_t& at, Level level, bool firstBare) {
    std::vector<Label> labels;
    std::optional<Label> first = ReadLabel(text, at, level, firstBare && level != kParagraphLevel);
    if (!first) return labels;
    // Bare numbers go on a list of paragraphs only behind "§§": after a
    // single "§ 1º" a number is the next article.
    const bool plural = text.substr(first->begin).starts_with("\xA7\xA7") ||
                        text.substr(first->begin).starts_with("incisos") ||
                        text.substr(first->begin).starts_with("al\xEDneas") ||
                        text.substr(first->begin).starts_with("ns.");
    labels.push_back(std::move(*first));
    // "e" or "ou" joins the last member: in "§§ 1º e 2º, 122" the 122 is an article.
    bool last = false;
    while (!last) {
        std::size_t next = at;
        if (!AcceptListSeparator(text, next)) break;
        const std::string_view separator = text.substr(at, next - at);
        last = separator.find(" e ") != std::string_view::npos || separator.find(" ou ") != std::string_view::npos;
        std::optional<Label> label = ReadLabel(text, next, level, plural || level != kParagraphLevel);
        if (!label) break;
        labels.push_back(std::move(*label));
        at = next;
    }
    return labels;
}

struct Article {
    ArticleNumber number;
    std::size_t end = 0;
};

std::optional<Article> ReadArticle(std::string_view text, std::size_t at) {
    if (at >= text.size() || !IsAsciiDigit(text[at])) return std::nullopt;
    const std::optional<int> number = ReadArticleDigits(text, at);
    if (!number) return std::nullopt;
    SkipOrdinal(text, at);
    if (!EndsWord(text, at) && text[at] != '-') return std::nullopt;
    Article article;
    article.number.number = *number;
    article.number.letters = ReadLetterSuffix(text, at);
    article.end = at;
    return article;
}

// The citation of a path of labels, outermost first; a caput with something
// below it is left out, as "art. 23, I" already means the caput's inciso.
std::string PathCitation(const ArticleNumber& article, const std::vector<std::string>& path) {
    std::string citation = ArticleCitationName(article);
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == "caput" && i + 1 < path.size()) continue;
        citation += ", " + path[i];
    }
    return citation;
}

struct Group {
    std::vector<TextReference> references;
    std::size_t end = 0;
};

bool AcceptArticleWord(std::string_view text, std::size_t& at) {
    std::size_t i = at;
    if (!(AcceptWord(text, i, "arts.") || AcceptWord(text, i, "art.") || AcceptWord(text, i, "artigos") ||
          AcceptWord(text, i, "artigo")))
        return false;
    AcceptBlank(text, i);
    at = i;
    return true;
}

// The parts below an article that follow it behind commas: "121, § 1º, I",
// "33, caput e § 1º", "121, §§ 1º e 2º". Each label of the deepest level
// read is one reference; the first one's span runs from `begin`.
void ReadArticleMember(std::string_view text, std::size_t begin, const Article& article, Group& group) {
    std::size_t at = article.end;
    std::vector<std::string> path;
    std::vector<Label> last;
    int level = kArticleLevel;
    for (;;) {
        std::size_t next = at;
        if (!Accept(text, next, ", ")) break;
        std::vector<Label> labels;
        int found = level;
        for (int deeper = level + 1; deeper <= kAlineaLevel && labels.empty(); ++deeper) {
            labels = ReadLabelList(text, next, static_cast<Level>(deeper), true);
            found = deeper;
        }
        if (labels.empty()) break;
        if (!last.empty()) path.push_back(last.front().text);
        last = std::move(labels);
        level = found;
        at = next;
    }
    if (last.empty()) {
        group.references.push_back({begin, article.end, article.number, ArticleCitationName(article.number)});
        group.end = article.end;
        return;
    }
    for (std::size_t i = 0; i < last.size(); ++i) {
        std::vector<std::string> full = path;
        full.push_back(last[i].text);
        group.references.push_back(
            {i == 0 ? begin : last[i].begin, last[i].end, article.number, PathCitation(article.number, full)});
    }
    group.end = at;
}

// ", segunda parte", ", in fine": which words of the member are meant; the
// list goes on behind them.
void SkipQualifier(std::string_view text, std::size_t& at) {
    for (std::string_view qualifier : {", primeira parte", ", segunda parte", ", \xFAltima parte", ", parte final", ", in fine"}) {
        std::size_t i = at;
        if (Accept(text, i, qualifier) && EndsWord(text, i)) {
            at = i;
            return;
        }
    }
}

// "art. 59", "arts. 38 e 39", "arts. 751 a 753", "arts. 121, §§ 1º e 2º, 122,
// parágrafo único, 123", "arts. 51, § 1º, 53, segunda parte, e 54".
std::optional<Group> ReadArticleLed(std::string_view text, std::size_t begin) {
    std::size_t at = begin;
    if (!AcceptArticleWord(text, at)) return std::nullopt;
    std::optional<Article> article = ReadArticle(text, at);
    if (!article) return std::nullopt;
    Group group;
    ReadArticleMember(text, begin, *article, group);
    for (;;) {
        std::size_t next = group.end;
        SkipQualifier(text, next);
        if (!(AcceptListSeparator(text, next) || Accept(text, next, " a "))) break;
        article = ReadArticle(text, next);
        if (!article) break;
        ReadArticleMember(text, next, *article, group);
    }
    return group;
}

// "§ 3º do art. 158", "§§ 1º, 2º e 3º do art. 184", "incisos I, II ou III do
// caput do art. 23", "alínea a do inciso I do art. 5º", "parágrafo único do
// art. 46". Without the article at its end it is no reference.
std::optional<Group> ReadPartLed(std::string_view text, std::size_t begin) {
    std::size_t at = begin;
    std::vector<Label> labels;
    for (int level = kParagraphLevel; level <= kAlineaLevel && labels.empty(); ++level)
        labels = ReadLabelList(text, at, static_cast<Level>(level), false);
    if (labels.empty()) return std::nullopt;
    std::vector<std::string> parents;
    std::optional<Article> article;
    for (;;) {
        std::size_t next = at;
        if (!(Accept(text, next, " do ") || Accept(text, next, " da ") || Accept(text, next, ", do "))) break;
        std::size_t word = next;
        if (AcceptArticleWord(text, word)) {
            article = ReadArticle(text, word);
            break;
        }
        std::optional<Label> parent;
        for (int level = kParagraphLevel; level <= kIncisoLevel && !parent; ++level)
            parent = ReadLabel(text, next, static_cast<Level>(level), false);
        if (!parent) break;
        parents.insert(parents.begin(), parent->text);
        at = next;
    }
    if (!article) return std::nullopt;
    Group group;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        std::vector<std::string> path = parents;
        path.push_back(labels[i].text);
        const std::size_t end = i + 1 == labels.size() ? article->end : labels[i].end;
        group.references.push_back({i == 0 ? begin : labels[i].begin, end, article->number,
                                    PathCitation(article->number, path)});
    }
    group.end = article->end;
    return group;
}

std::optional<Group> ReadGroup(std::string_view text, std::size_t at) {
    if (!StartsWord(text, at)) return std::nullopt;
    if (std::optional<Group> group = ReadArticleLed(text, at)) return group;
    return ReadPartLed(text, at);
}

bool CouldStartGroup(std::string_view text, std::size_t at) {
    if (at >= text.size()) return false;
    // Every lead begins with one of these bytes: most words are passed at once.
    const char first = text[at];
    if (first != 'a' && first != '\xA7' && first != 'i' && first != 'p' && first != 'c' && first != 'n') return false;
    const std::string_view rest = text.substr(at);
    return rest.starts_with("art") || rest.starts_with("\xA7") || rest.starts_with("inciso") ||
           rest.starts_with("al\xEDnea") || rest.starts_with("par\xE1grafo \xFAnico") || rest.starts_with("caput") ||
           rest.starts_with("ns.");
}

// Words that name an act of their own behind "da", "do", "desta"...
constexpr std::array<std::string_view, 17> kActWords = {
    "Lei",      "Decreto",   "Constitui\xE7\xE3o", "C\xF3" "digo", "Estatuto", "Consolida\xE7\xE3o",
    "Conven\xE7\xE3o", "Medida", "Emenda",  "Regimento", "Resolu\xE7\xE3o", "Regulamento",
    "Tratado",  "Pacto",     "Ato",        "Portaria",  "Carta"};

bool NamesAct(std::string_view text, std::size_t at) {
    for (std::string_view word : kActWords) {
        std::size_t i = at;
        if (Accept(text, i, word) && (EndsWord(text, i) || text[i] == '-')) return true;
    }
    return false;
}

// "nº", "n.º", "no", "n." before an act's number.
bool AcceptNumberSign(std::string_view text, std::size_t& at) {
    for (std::string_view sign : {"n.\xBA ", "n\xBA ", "n\xB0 ", "no ", "n. ", "n\xBA", "n\xB0"})
        if (Accept(text, at, sign)) return true;
    return false;
}

// "Decreto-Lei nº 2.848" names the Código Penal, "nº 3.689" the Código de
// Processo Penal, any other number another act.
ReferredAct DecreeLaw(std::string_view text, std::size_t at) {
    AcceptNumberSign(text, at);
    AcceptBlank(text, at);
    for (Code code : Code::All())
        if (text.substr(at).starts_with(code.DecreeNumber())) return ReferredAct::Named(code);
    return ReferredAct::Other();
}

// The code name at `at`: "Código Penal", "Código de Processo Penal"; not the
// military ones.
std::optional<ReferredAct> CodeName(std::string_view text, std::size_t at) {
    for (Code code : Code::All()) {
        std::size_t i = at;
        if (!Accept(text, i, code.Name())) continue;
        if (text.substr(i).starts_with(" Militar")) return ReferredAct::Other();
        if (!EndsWord(text, i)) return std::nullopt;
        return ReferredAct::Named(code);
    }
    std::size_t i = at;
    if (Accept(text, i, "Decreto-Lei ") || Accept(text, i, "Decreto-lei ")) return DecreeLaw(text, i);
    return std::nullopt;
}

// The act named right behind a reference: ", todos do Código Penal",
// "deste Código", "da Lei nº 11.343".
std::optional<ReferredAct> ActBehind(std::string_view text, std::size_t at) {
    Accept(text, at, ",");
    AcceptBlank(text, at);
    if (Accept(text, at, "todos ") || Accept(text, at, "ambos ")) Accept(text, at, ", ");
    if (AcceptWord(text, at, "deste C\xF3" "digo")) return ReferredAct::ThisCode();
    for (std::string_view lead : {"do ", "da ", "dos ", "das ", "de ", "no ", "na ", "desta ", "deste ", "dessa ",
                                  "desse ", "daquela ", "daquele ", "da mesma ", "do mesmo ", "da referida ",
                                  "do referido "}) {
        std::size_t i = at;
        if (!Accept(text, i, lead)) continue;
        if (std::optional<ReferredAct> code = CodeName(text, i); code && (lead == "do " || lead == "no ")) return code;
        if (NamesAct(text, i)) return ReferredAct::Other();
    }
    return std::nullopt;
}

// The act named right in front: "(Código Penal, art. 25)", "(Constituição,
// arts. 86, 89, § 2º, e 100)".
std::optional<ReferredAct> ActInFront(std::string_view text, std::size_t begin) {
    std::size_t end = begin;
    if (end >= 1 && text[end - 1] == ' ') --end;
    if (end == 0 || text[end - 1] != ',') return std::nullopt;
    --end;
    constexpr std::size_t kLongestName = 120;
    const std::size_t from = end > kLongestName ? end - kLongestName : 0;
    const std::size_t open = text.rfind('(', end);
    if (open == std::string_view::npos || open < from) return std::nullopt;
    std::size_t at = open + 1;
    AcceptBlank(text, at);
    if (std::optional<ReferredAct> code = CodeName(text, at)) return code;
    if (NamesAct(text, at)) return ReferredAct::Other();
    return std::nullopt;
}

// Joins one reference to the next so that they share the act named behind
// the last: "arts. 148, 149 e 149-A, no § 3º do art. 158 e no art. 159 do
// Decreto-Lei nº 2.848".
bool AcceptJoint(std::string_view text, std::size_t& at) {
    std::size_t i = at;
    Accept(text, i, ",");
    AcceptBlank(text, i);
    if (!Accept(text, i, "e ")) Accept(text, i, "ou ");
    for (std::string_view article : {"no ", "nos ", "na ", "nas ", "do ", "dos ", "da ", "das ", "ao ", "aos "})
        if (Accept(text, i, article)) break;
    if (i == at || !CouldStartGroup(text, i)) return false;
    at = i;
    return true;
}

}  // namespace

std::vector<TextReference> FindTextReferences(std::string_view text) {
    std::vector<TextReference> found;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!CouldStartGroup(text, at) || !StartsWord(text, at)) {
            // On to the next word's first byte.
            while (at < text.size() && IsWordByte(text[at])) ++at;
            ++at;
            continue;
        }
        std::optional<Group> group = ReadGroup(text, at);
        if (!group) {
            ++at;
            continue;
        }
        const std::size_t chainBegin = found.size();
        const std::size_t chainStart = at;
        std::optional<ReferredAct> act;
        for (;;) {
            for (TextReference& reference : group->references) found.push_back(std::move(reference));
            at = group->end;
            act = ActBehind(text, at);
            if (act) break;
            std::size_t next = at;
            if (!AcceptJoint(text, next)) break;
            group = ReadGroup(text, next);
            if (!group) break;
        }
        if (!act) act = ActInFront(text, chainStart);
        for (std::size_t i = chainBegin; i < found.size(); ++i) found[i].act = act.value_or(ReferredAct::Unnamed());
    }
    return found;
}

}  // namespace cp
