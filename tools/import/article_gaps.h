#pragma once

#include "text/code.h"

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The articles a code's index lacks, in order ("Art. 149", "Art. 121-B"):
// each number from 1 to the highest one listed that has neither a line of its
// own nor a range line ("Art. 556 a 560", "Art. 561 e 562") covering it, and
// each letter before the highest letter of a number that is not listed
// ("121-B" between "121-A" and "121-C"). The absences the official pages
// really have are not gaps.
std::vector<std::string> MissingArticles(Code code, std::string_view index);

// "Art. 149, Art. 149-A"; past the first two hundred, only how many more. In
// UTF-8, for messages ("Art. 1º").
std::string JoinedArticles(const std::vector<std::string>& articles);

}  // namespace cp
