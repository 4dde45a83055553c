#pragma once

#include "reading/article_number.h"
#include "text/code.h"

#include <optional>
#include <string>
#include <string_view>

namespace cp {

// A part as a reader types it: "155, § 4º, I", "CP, art. 155, § 4º, I",
// "cpp 386, VII", "121 A", "§ 4º do art. 155", "art. 155, § 4º, I, do Código
// Penal", "3º-B parágrafo único", "1.015". Windows-1252.
struct PartQuery {
    // None: not named.
    std::optional<Code> code;
    ArticleNumber article;
    // The id of the part asked, in the form of ArticlePart::id
    // ("art155_par4_inc1"); the article's id ("art155") when no part was asked.
    std::string id;
    // The asked path as a citation without code, "art. 155, § 9º", for the
    // message when it is missing: IdCitation of the id.
    std::string citation;
};

std::optional<PartQuery> ParsePartQuery(std::string_view text);

}  // namespace cp
