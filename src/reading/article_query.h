#pragma once

#include "reading/article_number.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace cp {

// What the reader typed to go to an article: "121", "Art. 121-a", "155 § 4º",
// "3º-B parágrafo único", "CPP 41".
struct ArticleQuery {
    // 0 the Código Penal, 1 the Código de Processo Penal; none: the current one.
    std::optional<int> code;
    ArticleNumber article;
    std::optional<int> paragraph;
    bool soleParagraph = false;
};

// None when the text (Windows-1252) is not such a reference.
std::optional<ArticleQuery> ParseArticleQuery(std::string_view text);

// Where the asked paragraph begins in the article's plain text (Windows-1252):
// the first "§ 4º" of its number, or the first "Parágrafo único". None when
// no paragraph was asked or the text has none such.
std::optional<std::size_t> FindParagraph(std::string_view articleText, const ArticleQuery& query);

}  // namespace cp
