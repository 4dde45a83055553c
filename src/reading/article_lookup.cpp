#include "reading/article_lookup.h"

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

}  // namespace cp
