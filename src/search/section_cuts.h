#pragma once

#include "text/section_html.h"
#include "text/source_span.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cp {

// The text that the searches of one document cut their sections from: the
// document, or the document without its struck wording when that is hidden,
// as the viewer shows it. Where each anchor first stands is found in one pass
// and each heading's section when first asked for, then kept: they are the
// same for every search of it, so that the library keeps one per code and
// reading form for the run.
class SectionCuts {
public:
    // `document` must outlive this.
    SectionCuts(std::string_view document, bool hideStruck);
    SectionCuts(const SectionCuts&) = delete;
    SectionCuts& operator=(const SectionCuts&) = delete;

    std::string_view Document() const { return document_; }
    bool HideStruck() const { return hideStruck_; }
    // The text the spans are bytes of.
    std::string_view Text() const { return hideStruck_ ? std::string_view(struckHidden_) : document_; }
    // Where SectionSpan cuts the section of `heading` out of Text().
    SourceSpan Section(std::string_view heading);
    // StruckTextSpans of the document.
    const std::vector<SourceSpan>& StruckSpans();

private:
    struct HeadingHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view heading) const { return std::hash<std::string_view>{}(heading); }
    };

    std::string_view document_;
    bool hideStruck_;
    std::string struckHidden_;
    FirstAnchors anchors_;
    std::unordered_map<std::string, SourceSpan, HeadingHash, std::equal_to<>> sections_;
    std::vector<SourceSpan> struckSpans_;
    bool struckSpansFound_ = false;
};

}  // namespace cp
