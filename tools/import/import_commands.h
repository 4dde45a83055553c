#pragma once

#include <ostream>
#include <span>
#include <string>

namespace cp {

// `importar`: reads the government's compiled pages of both codes and writes
// a data directory. `args` are the words after the command's name. Returns
// the exit status: 0 done, 1 a page refused or the result failed its check
// (the target directory is then left as it was), 2 wrong usage.
int RunImportCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// `verificar`: checks a data directory against the data conventions and lists
// each problem with its file and line. Returns 0 only when there is none,
// 1 when there are problems, 2 on wrong usage.
int RunVerifyCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace cp
