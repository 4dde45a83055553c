#include "command_line.h"

#include "text/cp1252.h"

#include <algorithm>
#include <array>
#include <vector>

namespace cp::texto {
namespace {

// The companion's own word for each code, by its slot.
constexpr std::array<std::string_view, Code::kCount> kCodeWords = {"penal", "processo"};

std::string AsciiLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

// How the command line may name the code, lower case: its item, its word, and
// its abbreviation as Ir para reads it ("1", "processo", "cpp").
std::vector<std::string> WordsFor(Code code) {
    return {std::to_string(code.Item()), std::string(kCodeWords[code.Slot()]), AsciiLowerCase(code.Abbreviation())};
}

// "0, penal ou cp".
std::string Listed(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) text += (i == 0 ? "" : i + 1 == words.size() ? " ou " : ", ") + words[i];
    return text;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> args) {
    CommandLine line;
    std::size_t i = 0;
    for (; i < args.size() && args[i].starts_with("--"); ++i) {
        const std::string& option = args[i];
        if (option == "--bruto") {
            line.raw = true;
        } else if (option == "--sem-acentos") {
            line.ignoreAccents = true;
        } else if (option == "--palavras-inteiras") {
            line.wholeWords = true;
        } else if (option == "--help") {
            line.help = true;
        } else if (option == "--dados") {
            if (++i == args.size()) throw UsageError("falta o diretório depois de --dados");
            line.dataDirectory = args[i];
        } else {
            throw UsageError("opção desconhecida: " + option);
        }
    }
    line.words.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    return line;
}

Code CodeNamed(std::string_view code) {
    // In any case, as Ir para reads them.
    const std::string lower = AsciiLowerCase(code);
    for (const Code named : Code::All()) {
        const std::vector<std::string> words = WordsFor(named);
        if (std::find(words.begin(), words.end(), lower) != words.end()) return named;
    }
    throw UsageError("código desconhecido: " + std::string(code) + " (use " + CodeWordsListed() + ")");
}

std::string CodeWordsListed() {
    std::vector<std::string> all;
    for (const Code code : Code::All())
        for (std::string& word : WordsFor(code)) all.push_back(std::move(word));
    return Listed(all);
}

std::string CodeWordsByCode() {
    std::string text;
    for (const Code code : Code::All()) {
        if (!text.empty()) text += ", ";
        text += Listed(WordsFor(code)) + " (" + Cp1252ToUtf8(code.Name()) + ")";
    }
    return text;
}

}  // namespace cp::texto
