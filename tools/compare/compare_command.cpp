#include "compare_command.h"

#include "code_comparison.h"
#include "text/code.h"
#include "command_line.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "text/terminal_text.h"

#include <filesystem>
#include <ostream>

namespace cp {
namespace {

constexpr int kExitChanged = 1;

constexpr std::string_view kUsage =
    "Uso: codigo-penal-texto [--bruto] comparar [--resumo] ANTIGO NOVO\n"
    "\n"
    "Compara os dados de dois diretórios (por exemplo DESTINO/anterior e DESTINO)\n"
    "e lista, por código, os artigos incluídos e excluídos, os artigos cujo texto\n"
    "mudou, com as palavras trocadas em [-antigo-]{+novo+}, e os outros títulos\n"
    "incluídos, excluídos ou renomeados; termina com uma linha de resumo por código.\n"
    "Um artigo é reconhecido pelo rótulo (\"Art. 121-A\"); espaços e marcação HTML\n"
    "não contam como mudança.\n"
    "\n"
    "Opções:\n"
    "  --resumo             mostra só as linhas de resumo\n"
    "  -h, --help, --ajuda  mostra esta ajuda\n"
    "\n"
    "Saída: 0 nada mudou; 1 algo mudou; 2 uso incorreto ou arquivo ilegível.\n";

struct CodeFiles {
    std::string document;
    std::string index;
};

CodeFiles ReadCode(const std::string& directory, Code code) {
    CodeFiles files;
    for (auto [name, bytes] : {std::pair{code.DocumentFile(), &files.document}, std::pair{code.IndexFile(), &files.index}}) {
        const std::string path = (std::filesystem::path(directory) / name).string();
        std::string cause;
        if (!ReadFileBytes(path, *bytes, cause)) throw Failure("não foi possível ler " + path + ": " + cause);
    }
    return files;
}

// Every line in Windows-1252, through `shown` on its way out.
void PrintChanges(std::ostream& out, const CodeChanges& changes, const auto& shown) {
    const auto print = [&](std::string_view lead, std::string_view text) { out << shown(std::string(lead) + std::string(text)) << '\n'; };
    for (const std::string& heading : changes.addedArticles) print("  artigo inclu\xED" "do: ", heading);
    for (const std::string& heading : changes.removedArticles) print("  artigo exclu\xED" "do: ", heading);
    for (const ChangedArticle& article : changes.changedArticles) {
        print("  artigo alterado: ", article.heading);
        for (const std::string& line : article.changes) print("    ", line);
    }
    for (const std::string& heading : changes.addedHeadings) print("  t\xEDtulo inclu\xED" "do: ", heading);
    for (const std::string& heading : changes.removedHeadings) print("  t\xEDtulo exclu\xED" "do: ", heading);
    for (const RenamedHeading& heading : changes.renamedHeadings) {
        print("  t\xEDtulo renomeado: ", heading.before);
        print("               para: ", heading.after);
    }
}

}  // namespace

int RunCompareCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    texto::CommandLine line;
    try {
        line = texto::ParseCommandLine(args);
    } catch (const texto::UsageError& error) {
        err << "comparar: " << error.what() << '\n';
        return texto::kExitFailure;
    }
    bool summaryOnly = false;
    std::vector<std::string> directories;
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        if (word == "-h" || word == "--help" || word == "--ajuda") {
            out << kUsage;
            return texto::kExitSuccess;
        }
        if (word == "--resumo") summaryOnly = true;
        else if (word.starts_with("-")) {
            err << "comparar: opção desconhecida: " << word << '\n';
            return texto::kExitFailure;
        } else {
            directories.push_back(word);
        }
    }
    if (directories.size() != 2) {
        err << "comparar: indique dois diretórios de dados, ANTIGO e NOVO.\n"
               "Use \"codigo-penal-texto comparar --help\" para ver como.\n";
        return texto::kExitFailure;
    }
    const auto shown = [raw = line.raw](std::string_view text) { return TerminalText(text, raw); };
    std::vector<std::string> summaries;
    bool changed = false;
    try {
        for (Code code : Code::All()) {
            const CodeFiles before = ReadCode(directories[0], code);
            const CodeFiles after = ReadCode(directories[1], code);
            const CodeChanges changes = CompareCode(before.document, before.index, after.document, after.index);
            const std::string name(code.Name());
            if (!changes.Empty() && !summaryOnly) {
                out << shown(name) << '\n';
                PrintChanges(out, changes, shown);
            }
            changed = changed || !changes.Empty();
            summaries.push_back(shown(ChangeSummary(name, changes)));
        }
    } catch (const Failure& failure) {
        err << "comparar: " << TerminalMessage(failure.what()) << '\n';
        return texto::kExitFailure;
    }
    for (const std::string& summary : summaries) out << summary << '\n';
    return changed ? kExitChanged : texto::kExitSuccess;
}

}  // namespace cp
