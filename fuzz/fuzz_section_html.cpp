// heading NUL find NUL document -> SectionHtml, with and without each match
// option. The unmarked section is the document's text behind the heading's
// anchor (or behind the anchor's length when it is missing). Marking only
// inserts mark-up, never inside a tag or a character reference, exactly when
// the find text occurs in the shown text, and shows the same text.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "text/section_html.h"
#include "text/shown_text.h"
#include "text/struck_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// `marked` with every open mark-up and the close mark-up behind it taken out;
// `insertedAt` gets the offsets in the result where mark-up stood.
std::string Unmark(std::string_view marked, std::vector<std::size_t>& insertedAt) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t open = marked.find(cp::kMarkOpen); open != std::string_view::npos;
         open = marked.find(cp::kMarkOpen, from)) {
        out.append(marked, from, open - from);
        insertedAt.push_back(out.size());
        const std::size_t content = open + cp::kMarkOpen.size();
        const std::size_t close = marked.find(cp::kMarkClose, content);
        FuzzCheck(close != std::string_view::npos, "every mark is closed");
        FuzzCheck(close > content, "no mark is empty");
        out.append(marked, content, close - content);
        insertedAt.push_back(out.size());
        from = close + cp::kMarkClose.size();
    }
    out.append(marked, from);
    return out;
}

// Mark-up may stand between characters and at the edges of the mark-up
// inside a blank run, nowhere else.
void CheckInsertionPoints(std::string_view unmarked, const std::vector<std::size_t>& insertedAt) {
    const cp::ShownText shown = cp::MapShownText(unmarked, {});
    std::vector<bool> allowed(unmarked.size() + 1, true);
    for (const cp::SourceSpan& c : shown.characters)
        for (std::size_t i = c.begin + 1; i < c.end; ++i) allowed[i] = false;
    for (const cp::SourceSpan& h : shown.hidden) {
        for (std::size_t i = h.begin + 1; i < h.end; ++i) allowed[i] = false;
        allowed[h.begin] = allowed[h.end] = true;
    }
    for (const std::size_t at : insertedAt) FuzzCheck(allowed[at], "marks never fall inside a tag or a reference");
}

void CheckMarking(std::string_view unmarked, std::string_view marked, std::string_view find,
                  const cp::MatchOptions& options) {
    if (find.empty()) {
        FuzzCheck(marked == unmarked, "an empty find text marks nothing");
        return;
    }
    std::vector<std::size_t> insertedAt;
    FuzzCheck(Unmark(marked, insertedAt) == unmarked, "unmarking gives the unmarked section back");
    CheckInsertionPoints(unmarked, insertedAt);
    FuzzCheck(cp::MapShownText(marked, options).text == cp::MapShownText(unmarked, options).text,
              "marks show no text of their own");
    const std::string key = cp::ComparableFindText(find, options);
    const bool occurs = !key.empty() && cp::MapShownText(unmarked, options).text.find(key) != std::string::npos;
    FuzzCheck(occurs == !insertedAt.empty(), "marks exactly when the find text is shown");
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

    const std::string unstruck = cp::WithoutStruckText(unmarked);
    FuzzCheck(cp::SectionHtml(document, heading, {}, {.hideStruck = true}) == unstruck,
              "hiding struck wording cuts the same section");
    for (const bool ignoreAccents : {false, true}) {
        for (const bool hideStruck : {false, true}) {
            const cp::MatchOptions options{.ignoreAccents = ignoreAccents, .hideStruck = hideStruck};
            const std::string& base = hideStruck ? unstruck : unmarked;
            if (base.find(cp::kMarkOpen) != std::string::npos) continue;  // marks could not be told apart
            CheckMarking(base, cp::SectionHtml(document, heading, find, options), find, options);
        }
    }
    return 0;
}
