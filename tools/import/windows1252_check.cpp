#include "windows1252_check.h"

#include "line_counter.h"
#include "source_decoding.h"
#include "text/cp1252.h"

#include <string>

namespace cp {

std::vector<DataProblem> CheckWindows1252(std::string_view fileName, std::string_view bytes, bool isPage) {
    std::vector<DataProblem> problems;
    LineCounter lines(bytes);
    const std::string file(fileName);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") problems.push_back({file, 1, "começa com a marca de ordem de bytes do UTF-8"});
    else if (LooksLikeUtf8(bytes)) problems.push_back({file, 0, "está em UTF-8, não em Windows-1252"});
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        problems.push_back({file, lines.LineOf(nul), "contém um byte nulo"});
    }
    if (const std::size_t odd = bytes.find_first_of(kUndefinedCp1252Bytes); odd != std::string_view::npos) {
        problems.push_back({file, lines.LineOf(odd), "contém um byte que o Windows-1252 não define"});
    }
    if (isPage) {
        const std::string upper = UpperCase(bytes);
        for (std::size_t at = upper.find("CHARSET="); at != std::string::npos; at = upper.find("CHARSET=", at + 8)) {
            std::size_t from = at + 8;
            if (from < upper.size() && (upper[from] == '"' || upper[from] == '\'')) ++from;
            const std::string_view value = std::string_view(upper).substr(from, 12);
            if (value != "WINDOWS-1252") {
                problems.push_back({file, lines.LineOf(at), "declara outro conjunto de caracteres que não windows-1252"});
            }
        }
    }
    return problems;
}

}  // namespace cp
