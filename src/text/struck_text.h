#pragma once

#include "text/shown_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The HTML with the wording of struck elements (strike, s and del, in any
// letter case) left out: the text and character references inside them go,
// every tag stays, so paragraphs, line breaks and anchors are where they
// were. As in a browser, a struck element left open goes on until its end tag
// or the end of the input. Windows-1252 in and out; linear.
std::string WithoutStruckText(std::string_view html);

// The runs of text and character references that WithoutStruckText leaves
// out, in order: the struck wording.
std::vector<SourceSpan> StruckTextSpans(std::string_view html);

// From offsets into WithoutStruckText(html) back to offsets into `html`.
class StruckTextOffsets {
public:
    explicit StruckTextOffsets(std::vector<SourceSpan> struck);
    // Where the byte `at` of the text without the struck wording stands in the HTML.
    std::size_t InHtml(std::size_t at) const;

private:
    std::vector<SourceSpan> struck_;
    std::vector<std::size_t> keptBefore_;  // where each struck run would begin without the struck text
};

// Whether a tag's name is one of the struck elements'.
bool IsStruckElement(std::string_view tagName);

}  // namespace cp
