#include "reading/linked_codes.h"

#include "reading/linked_document.h"
#include "text/section_html.h"

#include <algorithm>

namespace cp {

LinkedCodes LinkBothCodes(std::string_view penal, std::string_view procedure, const BothCodesParts& parts) {
    const std::array<std::string_view, 2> documents = {penal, procedure};
    LinkedCodes codes{parts, {}, {}};
    for (int code = 0; code < 2; ++code) {
        codes.links[code] = FindCodeLinks(code, documents[code], parts);
        codes.shown[code] = LinkedDocument(documents[code], codes.links[code]);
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
