#pragma once

#include "text/left_out_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The text of each paragraph of `document`, one for one with
// ShownParagraphs(document), as the reader reads it when the reading options
// leave stretches of the document out: the amendment notes `notes`
// (AmendmentNoteStretches, none when they are shown), each with its stand-in,
// and the struck wording when `hideStruck`. The characters that come from a
// stretch left out are dropped, so the blanks beside them may double; a
// paragraph with nothing left reads as "". Linear in the document's size.
std::vector<std::string> ParagraphsAsRead(std::string_view document, const std::vector<LeftOutText>& notes,
                                          bool hideStruck);

}  // namespace cp
