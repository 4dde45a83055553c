#include "reading/linked_codes.h"

#include "reading/linked_document.h"
#include "text/section_html.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace cp {

LinkedCodes LinkBothCodes(std::string_view penal, std::string_view procedure) {
    const std::array<std::string_view, 2> documents = {penal, procedure};
    LinkedCodes codes;
    for (int code = 0; code < 2; ++code) codes.parts[code] = BuildCodeParts(documents[code]);
    for (int code = 0; code < 2; ++code) codes.links[code] = FindCodeLinks(code, documents[code], codes.Parts());
    // The marks of a code go where the links of either code lead into it.
    std::array<std::vector<std::pair<std::size_t, std::size_t>>, 2> targets;
    for (const CodeLinks& links : codes.links)
        for (const CodeLink& link : links.links)
            if (link.target && link.target->anchor.empty())
                targets[link.target->code].push_back({link.target->begin, link.target->end});
    for (int code = 0; code < 2; ++code) {
        std::sort(targets[code].begin(), targets[code].end());
        targets[code].erase(std::unique(targets[code].begin(), targets[code].end()), targets[code].end());
        codes.shown[code] = LinkedDocument(documents[code], codes.links[code], targets[code]);
    }
    return codes;
}

std::string HeadingAt(std::string_view document, std::size_t at) {
    const std::size_t anchor = document.rfind(kAnchorStart, at);
    if (anchor == std::string_view::npos) return {};
    const std::size_t name = anchor + kAnchorStart.size();
    const std::size_t end = document.find(kAnchorEnd, name);
    if (end == std::string_view::npos) return {};
    return std::string(document.substr(name, end - name));
}

SectionBytes SectionBytesOf(std::string_view document, std::string_view heading) {
    const std::string anchor = AnchorOf(heading);
    const std::size_t found = document.find(anchor);
    const std::size_t begin = found == std::string_view::npos ? std::min(anchor.size() - 1, document.size()) : found + anchor.size();
    return {begin, begin + SectionHtml(document, heading, {}).size()};
}

}  // namespace cp
