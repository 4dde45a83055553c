#pragma once

#include "code_import.h"
#include "data_check.h"

#include <string>
#include <vector>

namespace cp {

// Writes both codes' files into a fresh directory beside `target`, checks
// them there and only then moves them into `target` (created if need be).
// Returns the problems found; when there are any, `target` is untouched.
// Throws Failure (UTF-8 message) when writing or moving fails.
std::vector<DataProblem> WriteDataDirectory(const std::string& target, const std::vector<ImportedCode>& codes);

}  // namespace cp
