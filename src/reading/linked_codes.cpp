#include "reading/linked_codes.h"

#include "reading/linked_document.h"
#include "text/section_html.h"

#include <algorithm>

namespace cp {

LinkedCode LinkCode(Code code, std::string_view document, const BothCodesParts& parts) {
    LinkedCode linked{FindCodeLinks(code, document, parts), {}, {}};
    linked.shown = LinkedDocument(document, linked.links, &linked.edits);
    return linked;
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
