#pragma once

#include "heading_recognition.h"

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// Makes a name fit for an anchor and an index line: blanks collapsed and
// trimmed, double quotes become single ones, angle brackets go.
std::string CleanHeadingText(std::string_view text);

// Settles every heading's text: its label joined with its name ("TÍTULO II -
// DO CRIME", "Art. 155 - Furto"), then, where texts repeat (letter case
// ignored), the range of articles the heading covers ("CAPÍTULO I -
// DISPOSIÇÕES GERAIS (arts. 155 a 157)"), and a running number as a last resort.
void AssignHeadingTexts(std::vector<FoundHeading>& headings);

}  // namespace cp
