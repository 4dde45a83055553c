#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace cp {

// `comparar [--resumo] ANTIGO NOVO`: what changed in each code from the data
// directory ANTIGO to NOVO, then a summary line per code. `args` is the whole
// command line, global options and the command word included. Returns 0 when
// nothing changed, 1 when something did, 2 on bad usage or an unreadable file.
int RunCompareCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace cp
