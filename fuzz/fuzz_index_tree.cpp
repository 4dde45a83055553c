// Index file bytes -> lines -> tree: one node per line, pre-order in file
// order, texts trimmed, parents by level, never deeper than eight.
#include "fuzz_check.h"
#include "index/index_lines.h"
#include "index/structure_tree.h"
#include "index/tree_building.h"
#include "text/heading_level.h"
#include "text/trim.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using NodeId = cp::StructureTree::NodeId;

std::vector<NodeId> PreOrder(const cp::StructureTree& tree) {
    std::vector<NodeId> order;
    std::vector<NodeId> pending(tree.TopLevel().rbegin(), tree.TopLevel().rend());
    while (!pending.empty()) {
        const NodeId id = pending.back();
        pending.pop_back();
        order.push_back(id);
        const auto& children = tree.At(id).children;
        pending.insert(pending.end(), children.rbegin(), children.rend());
        FuzzCheck(order.size() <= tree.Size(), "every node is reached once");
    }
    return order;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = cp::SplitIndexLines(text);
    const char* previousEnd = text.data();
    for (const std::string_view line : lines) {
        FuzzCheck(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos,
                  "a line holds no CR, LF or NUL");
        FuzzCheck(line.data() >= previousEnd && line.data() + line.size() <= text.data() + text.size(),
                  "lines are views into the text in file order");
        previousEnd = line.data() + line.size();
    }

    cp::StructureTree tree;
    cp::BuildTree(tree, lines);
    FuzzCheck(tree.Size() == lines.size(), "node count equals line count");

    const std::vector<NodeId> order = PreOrder(tree);
    FuzzCheck(order.size() == lines.size(), "pre-order reaches every node");

    // The parent of a line is the nearest preceding line of strictly lower
    // level; `open` keeps the candidates, levels strictly increasing.
    std::vector<std::size_t> open;
    std::vector<std::size_t> lineOfNode(tree.Size());
    for (std::size_t i = 0; i < order.size(); ++i) lineOfNode[order[i]] = i;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view trimmed = cp::TrimControls(lines[i]);
        const cp::StructureTree::Node& node = tree.At(order[i]);
        FuzzCheck(node.text == trimmed, "pre-order gives the trimmed lines in file order");
        FuzzCheck(tree.Depth(order[i]) <= 8, "no node deeper than eight");

        const int level = cp::HeadingLevel(trimmed);
        while (!open.empty() && cp::HeadingLevel(cp::TrimControls(lines[open.back()])) >= level) open.pop_back();
        if (open.empty())
            FuzzCheck(node.parent == cp::StructureTree::kNoParent, "a line without lower-level predecessor is top level");
        else
            FuzzCheck(node.parent != cp::StructureTree::kNoParent && lineOfNode[node.parent] == open.back(),
                      "parent is the nearest preceding line of lower level");
        open.push_back(i);
    }
    return 0;
}
