#pragma once

#include "text/code.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cp::texto {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitNothingFound = 1;
inline constexpr int kExitFailure = 2;  // bad usage, or a file that cannot be read
inline constexpr int kExitDoubtful = 3;  // two answers: the day turns on an entry into force not known

inline constexpr std::string_view kProgramName = "codigo-penal-texto";

// A command line that cannot be run; its message says why, in Portuguese.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// Options stand before the command word; everything from the command word on
// is taken as given, so a search text may begin with "--".
struct CommandLine {
    std::optional<std::string> dataDirectory;  // --dados DIR
    bool raw = false;                           // --bruto
    bool ignoreAccents = false;                 // --sem-acentos
    bool wholeWords = false;                    // --palavras-inteiras
    bool help = false;                          // --help
    std::vector<std::string> words;             // the command word, then its operands
};

// Throws UsageError for an unknown option or a --dados without its directory.
CommandLine ParseCommandLine(std::span<const std::string> args);

// "0", "penal" or "cp": the Código Penal, item 0; "1", "processo" or "cpp": item 1.
Code CodeNamed(std::string_view code);

// The words that name the codes, for messages and the help (UTF-8): "0,
// penal, cp, 1, processo ou cpp"; by code, "0, penal ou cp (Código Penal), 1,
// processo ou cpp (Código de Processo Penal)".
std::string CodeWordsListed();
std::string CodeWordsByCode();

}  // namespace cp::texto
