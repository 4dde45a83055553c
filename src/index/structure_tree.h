#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// An ordered tree whose nodes hold only their heading text. Nodes are stored
// in creation order, which for a tree built from index lines is pre-order.
class StructureTree {
public:
    using NodeId = std::size_t;
    static constexpr NodeId kNoParent = static_cast<NodeId>(-1);

    struct Node {
        std::string text;
        NodeId parent = kNoParent;
        std::vector<NodeId> children;
    };

    void Clear() { nodes_.clear(); roots_.clear(); }
    NodeId AddTopLevel(std::string_view text);
    NodeId AddChild(NodeId parent, std::string_view text);

    bool Empty() const { return nodes_.empty(); }
    std::size_t Size() const { return nodes_.size(); }
    const Node& At(NodeId id) const { return nodes_[id]; }
    const std::vector<Node>& Nodes() const { return nodes_; }
    const std::vector<NodeId>& TopLevel() const { return roots_; }
    // Depth from 1 (top level).
    std::size_t Depth(NodeId id) const;

    friend bool operator==(const StructureTree&, const StructureTree&) = default;

private:
    std::vector<Node> nodes_;
    std::vector<NodeId> roots_;
};

}  // namespace cp
