#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace cp::texto {

// Runs one command. It receives the whole argument list, options and the
// command word included, and returns the exit status.
using CommandRunner = int (*)(std::span<const std::string> args, std::ostream& out, std::ostream& err);

struct Command {
    std::string_view name;      // the command word
    std::string_view synopsis;  // its operands, for the usage
    std::string_view summary;   // one line of help, in Portuguese
    CommandRunner run;
};

// Finds the command word (the first word after the options) in `commands` and
// runs it. --help prints the usage on `out`; a missing or unknown command word
// prints it on `err` and gives kExitFailure.
int RunCommand(std::span<const Command> commands, std::span<const std::string> args, std::ostream& out,
               std::ostream& err);

// A line saying what is wrong, then the short usage of `commands`.
void PrintUsageError(std::ostream& err, std::string_view reason, std::span<const Command> commands);

}  // namespace cp::texto
