#include "search/section_cuts.h"

#include "text/section_html.h"
#include "text/struck_text.h"

namespace cp {
namespace {

// Where each `<A NAME="name">` first stands, in one pass over the text.
std::unordered_map<std::string_view, std::size_t> AnchorPositions(std::string_view text) {
    std::unordered_map<std::string_view, std::size_t> anchors;
    for (std::size_t at = text.find(kAnchorStart); at != std::string_view::npos; at = text.find(kAnchorStart, at + 1)) {
        const std::size_t name = at + kAnchorStart.size();
        const std::size_t end = text.find(kAnchorEnd, name);
        if (end == std::string_view::npos) break;
        anchors.try_emplace(text.substr(name, end - name), at);
    }
    return anchors;
}

}  // namespace

SectionCuts::SectionCuts(std::string_view document, bool hideStruck)
    : document_(document),
      hideStruck_(hideStruck),
      struckHidden_(hideStruck ? WithoutStruckText(document) : std::string()),
      anchors_(AnchorPositions(Text())) {}

SourceSpan SectionCuts::Section(std::string_view heading) {
    if (const auto kept = sections_.find(heading); kept != sections_.end()) return kept->second;
    SourceSpan section;
    // A name holding the anchor's end is not one the pass can read.
    if (heading.find(kAnchorEnd) != std::string_view::npos) {
        section = SectionSpan(Text(), heading);
    } else {
        const auto anchor = anchors_.find(heading);
        section = SectionSpanAt(Text(), heading, anchor == anchors_.end() ? std::string_view::npos : anchor->second);
    }
    sections_.emplace(std::string(heading), section);
    return section;
}

const std::vector<SourceSpan>& SectionCuts::StruckSpans() {
    if (!struckSpansFound_) {
        struckSpans_ = StruckTextSpans(document_);
        struckSpansFound_ = true;
    }
    return struckSpans_;
}

}  // namespace cp
