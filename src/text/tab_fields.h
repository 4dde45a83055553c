#pragma once

#include <string_view>
#include <vector>

namespace cp {

// The pieces of `line` between its `separator`s, empty ones kept.
inline std::vector<std::string_view> SplitFields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t at = line.find(separator); at != std::string_view::npos; at = line.find(separator)) {
        fields.push_back(line.substr(0, at));
        line.remove_prefix(at + 1);
    }
    fields.push_back(line);
    return fields;
}

// The fields of one line of a tab-separated file, empty ones kept.
inline std::vector<std::string_view> TabFields(std::string_view line) { return SplitFields(line, '\t'); }

}  // namespace cp
