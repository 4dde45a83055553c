#pragma once

#include "index/structure_tree.h"
#include "reading/article_number.h"

#include <optional>
#include <string>
#include <vector>

namespace cp {

// The first heading of the tree that stands for the article, a range heading
// counting for every number in its range.
std::optional<StructureTree::NodeId> FindArticle(const StructureTree& tree, const ArticleNumber& article);

// The heading texts from the top level down to `node`, which comes last.
std::vector<std::string> PathTo(const StructureTree& tree, StructureTree::NodeId node);

}  // namespace cp
