#include "dispatch.h"
#include "texto_commands.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);

    // The command table: one entry per command word. Commands of other
    // libraries are appended here, e.g.
    //   commands.push_back({"importar", "...", "...", cp::import::RunImportCommand});
    std::vector<cp::texto::Command> commands(cp::texto::TextoCommands().begin(), cp::texto::TextoCommands().end());

    return cp::texto::RunCommand(commands, args, std::cout, std::cerr);
}
