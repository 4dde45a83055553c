// heading NUL find NUL document -> SectionHtml. The unmarked section is the
// document's text behind the heading's anchor (or behind the anchor's length
// when it is missing); the marked one is the unmarked one with whole
// occurrences of the find text wrapped, never two marks back to back.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "text/cp1252.h"
#include "text/section_html.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Walks `marked` against `unmarked`, taking every open mark-up as a mark.
// Only sound when the unmarked text holds no open mark-up of its own.
void CheckMarks(std::string_view unmarked, std::string_view marked, std::string_view find) {
    const std::string key = cp::UpperCase(find);
    const std::size_t firstOccurrence = cp::UpperCase(unmarked).find(key);
    std::size_t u = 0;
    std::size_t m = 0;
    bool anyMark = false;
    bool justMarked = false;
    while (m < marked.size()) {
        if (marked.substr(m).starts_with(cp::kMarkOpen)) {
            FuzzCheck(!justMarked, "the byte behind an occurrence is never part of the next one");
            if (!anyMark) FuzzCheck(u == firstOccurrence, "the first occurrence is marked");
            FuzzCheck(u + find.size() <= unmarked.size(), "a mark wraps text of the section");
            const std::string_view occurrence = unmarked.substr(u, find.size());
            FuzzCheck(cp::UpperCase(occurrence) == key, "a mark wraps the find text, ignoring case");
            m += cp::kMarkOpen.size();
            FuzzCheck(marked.substr(m, find.size()) == occurrence, "marked bytes keep their case");
            m += find.size();
            FuzzCheck(marked.substr(m).starts_with(cp::kMarkClose), "every mark is closed right behind it");
            m += cp::kMarkClose.size();
            u += find.size();
            anyMark = justMarked = true;
            continue;
        }
        FuzzCheck(u < unmarked.size() && marked[m] == unmarked[u], "outside the marks the text is unchanged");
        ++m;
        ++u;
        justMarked = false;
    }
    FuzzCheck(u == unmarked.size(), "removing the marks gives the unmarked section");
    FuzzCheck(anyMark == (firstOccurrence != std::string::npos), "marks exactly when the find text occurs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [heading, find, document] =
        SplitFuzzInput(std::string_view(reinterpret_cast<const char*>(data), size));

    const std::string unmarked = cp::SectionHtml(document, heading, {});
    const std::string anchor = "<A NAME=\"" + std::string(heading) + "\">";
    const std::size_t at = document.find(anchor);
    const std::size_t start = at != std::string_view::npos ? at + anchor.size() : anchor.size() - 1;
    if (start >= document.size())
        FuzzCheck(unmarked.empty(), "nothing behind the anchor gives an empty section");
    else
        FuzzCheck(document.substr(start, unmarked.size()) == unmarked, "the section is the text behind the anchor");

    const std::string marked = cp::SectionHtml(document, heading, find);
    if (find.empty())
        FuzzCheck(marked == unmarked, "an empty find text marks nothing");
    else if (unmarked.find(cp::kMarkOpen) == std::string::npos)
        CheckMarks(unmarked, marked, find);
    return 0;
}
