#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace cp::texto {

// redacoes [--em DD/MM/AAAA] CITAÇÃO: the wordings of a part, oldest first,
// each as its act and date on one line and then its text; with --em, the
// part's text on that day. A citation without a code is the Código Penal's.
// Exit 1 when the part is not found or did not exist yet on the day; 2 when
// no wordings were imported, on bad usage or a file that cannot be read.
int RunRedacoes(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace cp::texto
