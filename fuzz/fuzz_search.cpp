// key NUL index NUL document -> CollectMatchingLines. Results are index lines,
// never two equal ignoring case; with distinct lines they keep file order and
// every result's parent comes before it.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "index/index_lines.h"
#include "search/search_topics.h"
#include "text/cp1252.h"
#include "text/heading_level.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [key, index, document] = SplitFuzzInput(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string_view> lines = cp::SplitIndexLines(index);
    const std::vector<std::string_view> found = cp::CollectMatchingLines(document, lines, key);
    if (key.empty()) FuzzCheck(found.empty(), "an empty key finds nothing");

    std::unordered_map<const char*, std::size_t> lineAt;  // lines begin at distinct bytes
    std::unordered_set<std::string> distinct;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lineAt[lines[i].data()] = i;
        distinct.insert(cp::UpperCase(lines[i]));
    }
    const bool linesDistinct = distinct.size() == lines.size();

    std::unordered_set<std::string> collected;
    std::unordered_set<std::size_t> collectedLines;
    std::size_t previous = 0;
    for (const std::string_view entry : found) {
        const auto line = lineAt.find(entry.data());
        FuzzCheck(line != lineAt.end() && lines[line->second] == entry, "every result is an index line");
        FuzzCheck(collected.insert(cp::UpperCase(entry)).second, "no result twice, ignoring case");
        if (!linesDistinct) continue;

        const std::size_t i = line->second;
        FuzzCheck(collectedLines.empty() || i > previous, "results keep file order");
        previous = i;
        const int level = cp::HeadingLevel(lines[i]);
        for (std::size_t j = i; j-- > 0;) {
            if (cp::HeadingLevel(lines[j]) < level) {
                FuzzCheck(collectedLines.contains(j), "a result's parent is collected before it");
                break;
            }
        }
        collectedLines.insert(i);
    }
    return 0;
}
