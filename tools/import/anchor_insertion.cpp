#include "anchor_insertion.h"

#include "anchor_placement.h"
#include "text/section_html.h"

namespace cp {
namespace {
constexpr std::string_view kAnchorClose = "</A>";
}  // namespace

std::string InsertedAnchor(std::string_view headingText) { return AnchorOf(headingText) + std::string(kAnchorClose); }

std::vector<PageEdit> AnchorEdits(std::string_view page, const std::vector<FoundHeading>& headings) {
    const std::vector<std::size_t> places = AnchorPlaces(page, headings);
    std::vector<PageEdit> edits;
    edits.reserve(headings.size());
    for (std::size_t h = 0; h < headings.size(); ++h) edits.push_back({places[h], 0, InsertedAnchor(headings[h].text)});
    return edits;
}

std::vector<PageEdit> NeutraliseAnchorEdits(std::string_view page) {
    std::vector<PageEdit> edits;
    for (std::size_t at = page.find(kAnchorStart); at != std::string_view::npos; at = page.find(kAnchorStart, at + 1)) {
        edits.push_back({at, kAnchorStart.size(), "<A name=\""});
    }
    return edits;
}

std::string WithoutInsertedAnchors(std::string_view document) {
    std::string result;
    result.reserve(document.size());
    std::size_t from = 0;
    for (std::size_t at = document.find(kAnchorStart); at != std::string_view::npos;
         at = document.find(kAnchorStart, from)) {
        const std::size_t nameEnd = document.find(kAnchorEnd, at + kAnchorStart.size());
        if (nameEnd == std::string_view::npos ||
            document.substr(nameEnd + kAnchorEnd.size(), kAnchorClose.size()) != kAnchorClose) {
            result.append(document.substr(from, at + 1 - from));
            from = at + 1;
            continue;
        }
        result.append(document.substr(from, at - from));
        from = nameEnd + kAnchorEnd.size() + kAnchorClose.size();
    }
    result.append(document.substr(from));
    return result;
}

}  // namespace cp
