#include "search/section_cuts.h"

#include "text/section_html.h"
#include "text/struck_text.h"

namespace cp {

SectionCuts::SectionCuts(std::string_view document, bool hideStruck)
    : document_(document),
      hideStruck_(hideStruck),
      struckHidden_(hideStruck ? WithoutStruckText(document) : std::string()),
      anchors_(Text()) {}

SourceSpan SectionCuts::Section(std::string_view heading) {
    if (const auto kept = sections_.find(heading); kept != sections_.end()) return kept->second;
    const SourceSpan section = SectionSpanAt(Text(), heading, anchors_.Find(heading));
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
