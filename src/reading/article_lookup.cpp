#include "reading/article_lookup.h"

#include "reading/citation.h"
#include "reading/part_labels.h"

#include <algorithm>

namespace cp {

std::optional<StructureTree::NodeId> FindArticle(const StructureTree& tree, const ArticleNumber& article) {
    for (StructureTree::NodeId id = 0; id < tree.Size(); ++id) {
        const std::optional<ArticleHeading> heading = ParseArticleHeading(tree.At(id).text);
        if (heading && heading->Holds(article)) return id;
    }
    return std::nullopt;
}

std::vector<std::string> PathTo(const StructureTree& tree, StructureTree::NodeId node) {
    std::vector<std::string> path;
    for (StructureTree::NodeId id = node; id != StructureTree::kNoParent; id = tree.At(id).parent)
        path.push_back(tree.At(id).text);
    std::reverse(path.begin(), path.end());
    return path;
}

PartLookup LookUpPart(const StructureTree& index, const CodeParts& parts, const PartQuery& query) {
    PartLookup lookup;
    const std::optional<StructureTree::NodeId> listed = FindArticle(index, query.article);
    lookup.articleListed = listed.has_value();
    lookup.article = parts.FindArticle(query.article);
    if (listed && !lookup.article)
        if (const std::optional<ArticleHeading> heading = ParseArticleHeading(index.At(*listed).text))
            lookup.range = parts.FindArticle({heading->first, heading->letters});
    lookup.asksPart = query.id != ArticleId(query.article);
    if (lookup.article && lookup.asksPart)
        if (const ArticlePart* part = lookup.article->FindPart(query.id))
            lookup.part = static_cast<std::size_t>(part - lookup.article->parts.data());
    return lookup;
}

std::string MissingPartMessage(const PartQuery& query, Code code, const PartLookup& lookup, bool otherCodeHasIt) {
    std::string message = lookup.articleListed
                              ? "Dispositivo n\xE3o encontrado: " + WithCodeName(query.citation, code)
                              : "Artigo n\xE3o encontrado: " + WithCodeName(ArticleCitationName(query.article), code);
    if (otherCodeHasIt) message += "\nO " + std::string(code.Other().Name()) + " tem o " + query.citation + ".";
    return message;
}

}  // namespace cp
