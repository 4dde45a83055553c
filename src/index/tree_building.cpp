#include "tree_building.h"

#include "text/heading_level.h"
#include "text/trim.h"

#include <array>

namespace cp {

void PushHeading(std::string_view line, HeadingPath& path) {
    const std::string_view text = TrimControls(line);
    const int level = HeadingLevel(text);
    while (!path.empty()) {
        const int last = HeadingLevel(path.back());
        if (last <= level) {
            if (last == level) {
                path.back() = std::string(text);  // a sibling closes its predecessor
                return;
            }
            break;
        }
        path.pop_back();
    }
    path.emplace_back(text);
}

void BuildTree(StructureTree& target, std::span<const std::string_view> lines) {
    HeadingPath path;
    // Slot d holds the node of the path's entry at depth d + 1; the path's
    // invariant keeps it to eight entries.
    std::array<StructureTree::NodeId, 256> lastByDepth{};
    for (const std::string_view line : lines) {
        PushHeading(line, path);
        const std::size_t depth = path.size();
        lastByDepth[depth - 1] = depth == 1 ? target.AddTopLevel(path.back())
                                            : target.AddChild(lastByDepth[depth - 2], path.back());
    }
}

}  // namespace cp
