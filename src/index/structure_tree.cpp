#include "structure_tree.h"

namespace cp {

StructureTree::NodeId StructureTree::AddTopLevel(std::string_view text) {
    nodes_.push_back(Node{std::string(text), kNoParent, {}});
    roots_.push_back(nodes_.size() - 1);
    return nodes_.size() - 1;
}

StructureTree::NodeId StructureTree::AddChild(NodeId parent, std::string_view text) {
    nodes_.push_back(Node{std::string(text), parent, {}});
    const NodeId id = nodes_.size() - 1;
    nodes_[parent].children.push_back(id);
    return id;
}

std::size_t StructureTree::Depth(NodeId id) const {
    std::size_t depth = 1;
    for (NodeId n = nodes_[id].parent; n != kNoParent; n = nodes_[n].parent) ++depth;
    return depth;
}

}  // namespace cp
