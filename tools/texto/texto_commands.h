#pragma once

#include "dispatch.h"

#include <iosfwd>
#include <span>
#include <string>

namespace cp::texto {

// indice CÓDIGO: the structure tree, two blanks of indentation per depth.
int RunIndice(std::span<const std::string> args, std::ostream& out, std::ostream& err);
// secao CÓDIGO ENTRADA [TEXTO]: the section HTML of a heading, marked when TEXTO is not empty.
int RunSecao(std::span<const std::string> args, std::ostream& out, std::ostream& err);
// busca CÓDIGO TEXTO: the search result tree; kExitNothingFound when empty.
int RunBusca(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// remissoes CÓDIGO ENTRADA: the links of a heading's section ("-": of the
// whole code), each as its words, a tab and where it leads.
int RunRemissoes(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The three commands above, dispositivo (part_command.h) and remissoes, in the
// order of the usage.
std::span<const Command> TextoCommands();

// RunCommand over TextoCommands().
int RunTexto(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace cp::texto
