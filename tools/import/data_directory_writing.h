#pragma once

#include "code_import.h"
#include "data_check.h"

#include <functional>
#include <string>
#include <vector>

namespace cp {

// The name of the directory, inside the data directory, that keeps the set an
// import replaced.
inline constexpr std::string_view kPreviousDirectory = "anterior";

// One file of a data set: its name in the data directory and its bytes.
struct DataFile {
    std::string name;
    std::string bytes;
};

// Both codes' documents and indexes.
std::vector<DataFile> CodeFiles(const std::vector<ImportedCode>& codes);

// The steps of a commit, in order.
enum class CommitStep {
    RemoveLeftovers,  // what a killed import left beside the target
    CreateStaging,    // a new directory beside the target
    WriteFiles,       // the new set, in the staging directory
    CheckFiles,       // the data check, there
    KeepPrevious,     // a copy of the target's set as the staging directory's anterior/
    Exchange,         // staging and target swapped in one step
    DropReplaced,     // the old set, now in the staging directory, removed
};

// Called before each step; a test makes the commit fail or stop there.
using CommitSeam = std::function<void(CommitStep)>;

// Told what the user should know of a commit that succeeded (UTF-8).
using CommitNotice = std::function<void(const std::string&)>;

// Makes `files` the whole content of the directory `target`, all or nothing:
// the set is written and checked in a directory beside `target`, the set it
// replaces is kept in it as anterior/ (one generation: the older one goes),
// and the two directories are then exchanged in one step. At every instant
// `target` holds the whole old set or the whole new one. Only `target` is
// ever created, never its parent. Returns the problems the check found; when
// there are any, `target` is untouched. Throws Failure (UTF-8 message, naming
// `target`) when the file system refuses a step. When the replaced set cannot
// be removed after the exchange, the commit still succeeds and `notice` hears
// where it was left.
std::vector<DataProblem> WriteDataDirectory(const std::string& target, const std::vector<DataFile>& files,
                                            GapCheck gaps = GapCheck::Report, const CommitSeam& seam = {},
                                            const CommitNotice& notice = {});

}  // namespace cp
