#pragma once

#include "text/shown_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// A stretch of a document whose text a reading option leaves out, and what
// the reader sees in its place: nothing, or a short form ("(Revogado)").
struct LeftOutText {
    SourceSpan span;
    std::string shownInstead;
};

// The HTML with the text inside every stretch left out and its stand-in
// written where the stretch's first text byte was. As with struck wording,
// every tag stays, so paragraphs, line breaks, anchors and links are where
// they were (a link may be left empty). The stretches are in order and do not
// overlap; each starts and ends at the edge of a character (a character
// reference whole). Windows-1252 in and out; linear.
std::string WithoutLeftOutText(std::string_view html, const std::vector<LeftOutText>& stretches);

}  // namespace cp
