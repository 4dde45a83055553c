#pragma once

#include "code_import.h"
#include "data_problem.h"
#include "text/source_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The newest law the page cites, "Lei nº 15.229, de 2025" (also "Lei no",
// "Lei n°"; dated "de 2025" or "de 14.6.1995"): the latest year, then the
// highest number. "15.229/2025", or empty when the page cites none. Throws
// Failure naming a citation whose number has more than six digits or whose
// year lies outside 1800 to `latestYear`.
std::string NewestLawCited(std::string_view page, int latestYear);

// The day the file at `path` was last written, "2025-10-27": the download,
// for a fetched page; today when the file system does not say.
std::string PageFileDate(const std::string& path);

// Where a page read from `path` came from: its name, size, digest, the day
// its file was last written (the download, for a fetched page) and the
// newest law it cites. `page` is the page in Windows-1252. Throws Failure as
// NewestLawCited does.
CodeSource DescribePage(const std::string& path, std::string_view bytes, std::string_view page);

// origem.txt for these codes.
std::string SourceRecordText(const std::vector<ImportedCode>& codes);

// origem.txt of a data directory, when there is one: it must parse.
std::vector<DataProblem> CheckSourceRecord(const std::string& directory);

}  // namespace cp
