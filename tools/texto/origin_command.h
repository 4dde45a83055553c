#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace cp::texto {

// origem: one line per code saying which compilation the data directory
// holds, as the window's tooltip on the code list says it. kExitFailure when
// origem.txt is missing, unreadable or malformed.
int RunOrigem(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace cp::texto
