#pragma once

#include "act_table.h"
#include "code_import.h"
#include "data_problem.h"
#include "data_directory_writing.h"
#include "wording_chain_building.h"

#include <ostream>
#include <string>
#include <vector>

namespace cp {

// The option that names the non-compiled pages: `--redacoes CP_PAGE CPP_PAGE`.
inline constexpr std::string_view kWordingsOption = "--redacoes";

// Reads the non-compiled pages at `paths` (either order) and builds both
// codes' wordings files on the compiled `codes`, appending them to `files`.
// A refused page is reported on `err`; then it returns false and adds
// nothing. `table`, when given, dates the acts; a date of it that a note
// contradicts refuses the import too. `checks`, when given, receives each
// code's cross-check.
bool ImportWordingPages(const std::vector<std::string>& paths, const std::vector<ImportedCode>& codes,
                        std::vector<DataFile>& files, bool quiet, std::ostream& err, const ActDates* table = nullptr,
                        std::vector<CrossCheck>* checks = nullptr);

// The wordings files of a data directory, when there are any: both or
// neither, each readable and of its own code.
std::vector<DataProblem> CheckWordingsFiles(const std::string& directory);

}  // namespace cp
