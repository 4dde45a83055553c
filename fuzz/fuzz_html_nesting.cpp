// Any bytes -> RepairNestingForViewer. It must end, stay inside its input and
// keep the output within a fixed multiple of the input's size.
#include "fuzz_check.h"
#include "output/html_nesting.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const std::string repaired = cp::RepairNestingForViewer(html);
    // A start tag opened again is written as the viewer gets it: a font's
    // size as a style may make it up to three times as long.
    FuzzCheck(repaired.size() <= 60 * html.size() + 64, "the repair stays linear in its input");
    FuzzCheck(html.find('<') != std::string_view::npos || repaired == html, "text without tags is kept as it is");
    return 0;
}
