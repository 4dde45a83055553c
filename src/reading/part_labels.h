#pragma once

#include "reading/article_number.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cp {

// How the law numbers its parts, and how the page writes those numbers:
// the one reader of labels behind the parts, the query and the citation.

// What the label at the start of a shown paragraph stands for.
struct PartLabel {
    enum class Kind { Article, Caput, Paragraph, Inciso, Alinea, Item } kind = Kind::Article;
    int number = 0;       // the article's, the paragraph's, the inciso's value, the alínea's letter (a = 1), the item's
    std::string letters;  // a suffix, upper-cased: "A" of "§ 2º-A", of "Art. 121-A"
    bool sole = false;    // "Parágrafo único"
    // Where the part's own words begin behind the label and its dash.
    std::size_t textBegin = 0;
};

// None when the paragraph begins with no label. "§ 1º - A superveniência":
// § 1º (the "A" behind the dash is a word); "§ 4º-A A pena": § 4º-A; "Il -"
// and "Vl -" are II and VI; "III perda" is III with no dash.
std::optional<PartLabel> ReadPartLabel(std::string_view paragraph);

// The value of an upper-case roman numeral written in its canonical form,
// none for any other text ("IIII", "IL", "CIVIL").
std::optional<int> RomanValue(std::string_view numeral);
std::string RomanNumeral(int value);

// "1º" to "9º", "10" and up: §§ 1º to 9º are ordinals, the rest cardinals.
std::string OrdinalNumber(int number);

// Normalised labels, as ArticlePart::label gives them: "§ 4º", "§ 2º-A",
// "§ 10", "Parágrafo único", "I", "XIV-A", "a)", "1.".
std::string ParagraphLabel(int number, std::string_view letters, bool sole);
std::string IncisoLabel(int number, std::string_view letters);
std::string AlineaLabel(int letter);
std::string ItemLabel(int number);
// "Art. 155", "Art. 3º-B".
std::string ArticleLabel(const ArticleNumber& number);

// The path segments of the ids: "art121a", "par2a", "par1u", "inc14a", "ali1", "ite2".
std::string ArticleId(const ArticleNumber& number);
std::string ParagraphId(int number, std::string_view letters, bool sole);
std::string IncisoId(int number, std::string_view letters);
std::string AlineaId(int letter);
std::string ItemId(int number);

// How a citation names each level: "art. 3º-B", "§ 4º", "parágrafo único",
// "XIV", "a", "1".
std::string ArticleCitationName(const ArticleNumber& number);
std::string ParagraphCitationName(int number, std::string_view letters, bool sole);
std::string IncisoCitationName(int number, std::string_view letters);
std::string AlineaCitationName(int letter);
std::string ItemCitationName(int number);

}  // namespace cp
