#pragma once

#include "index/structure_tree.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The path of open headings: trimmed texts whose levels strictly increase.
using HeadingPath = std::vector<std::string>;

// Puts a line (as read, not yet trimmed) on the path: closes every open
// heading of a lower rank, replaces a sibling of the same level, then appends.
void PushHeading(std::string_view line, HeadingPath& path);

// Appends one node per line to `target`, nested by heading levels.
void BuildTree(StructureTree& target, std::span<const std::string_view> lines);

}  // namespace cp
