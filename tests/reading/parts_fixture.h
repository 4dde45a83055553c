#pragma once

#include "reading/article_parts.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace cp {

// Shown paragraphs from their texts, Windows-1252, none struck.
inline std::vector<ShownParagraph> Paragraphs(std::initializer_list<const char*> texts) {
    std::vector<ShownParagraph> paragraphs;
    for (const char* text : texts) paragraphs.push_back({text, {}, false, {}});
    return paragraphs;
}

// The ids of an article's parts, in order.
inline std::vector<std::string> Ids(const Article& article) {
    std::vector<std::string> ids;
    for (const ArticlePart& part : article.parts) ids.push_back(part.id);
    return ids;
}

}  // namespace cp
