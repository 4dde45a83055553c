#pragma once

#include "index/structure_tree.h"

#include <string>

namespace cp::testing {

// The tree as text: siblings separated by ", ", children in parentheses,
// e.g. "A(B, C(D)), E".
inline std::string Outline(const StructureTree& tree, const std::vector<StructureTree::NodeId>& nodes) {
    std::string out;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i > 0) out += ", ";
        const StructureTree::Node& node = tree.At(nodes[i]);
        out += node.text;
        if (!node.children.empty()) out += "(" + Outline(tree, node.children) + ")";
    }
    return out;
}

inline std::string Outline(const StructureTree& tree) { return Outline(tree, tree.TopLevel()); }

}  // namespace cp::testing
