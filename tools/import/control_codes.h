#pragma once

#include "data_problem.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// Control codes (IsControlByte) taken out of a page.
struct ReplacedControls {
    std::size_t count = 0;
    std::size_t firstLine = 0;  // 1-based, of the first one
    char32_t first = 0;         // the first one's code point
};

// Replaces every control code of an HTML page, a byte or a character
// reference (&#27;, &#x9D;), by a space. Tab and the line ends stay.
ReplacedControls ReplaceControlCodes(std::string& page);

// "3 caractere(s) de controle substituído(s) por espaço (o primeiro, U+001B,
// na linha 12)", for the import's warning.
std::string ReplacedControlsNotice(const ReplacedControls& replaced);

// What verificar reports of a data file holding control codes other than
// those its format uses (by the file's name: tab and line ends in a document,
// line ends in an index and in origem.txt, tab and LF in a wordings file):
// one problem, at the first, with the count. In a document character
// references count as what they stand for.
std::vector<DataProblem> CheckControlCodes(std::string_view fileName, std::string_view bytes);

}  // namespace cp
