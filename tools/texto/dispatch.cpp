#include "dispatch.h"

#include "command_line.h"

#include <algorithm>
#include <ostream>

namespace cp::texto {
namespace {

void PrintSynopses(std::ostream& stream, std::span<const Command> commands) {
    std::string_view lead = "Uso: ";
    for (const Command& command : commands) {
        stream << lead << kProgramName << " [opções] " << command.name << ' ' << command.synopsis << '\n';
        lead = "     ";
    }
}

void PrintHelp(std::ostream& out, std::span<const Command> commands) {
    PrintSynopses(out, commands);
    out << "\nComandos:\n";
    for (const Command& command : commands)
        out << "  " << command.name << ' ' << command.synopsis << "\n      " << command.summary << '\n';
    out << "\nCÓDIGO: " << CodeWordsByCode() << ".\n"
           "ENTRADA: o título como o índice o escreve, ou um artigo como em Ir para (\"155\", \"art. 155\", \"cpp 41\").\n"
           "\nOpções:\n"
           "  --dados DIR  lê os arquivos de dados do diretório DIR\n"
           "               (padrão: o diretório \"dados\" ao lado do programa)\n"
           "  --bruto      argumentos e saída em bytes Windows-1252, sem conversão\n"
           "               (sem ela, em UTF-8, como no terminal)\n"
           "  --sem-acentos\n"
           "               busca e marca TEXTO sem distinguir os acentos (a = á, c = ç...)\n"
           "  --palavras-inteiras\n"
           "               busca e marca TEXTO só onde não corta palavra nem número\n"
           "               (\"art. 41\" não acha o art. 413, \"pena\" não acha \"penal\")\n"
           "  --help       mostra esta ajuda\n"
           "\nStatus de saída: 0 sucesso, 1 busca sem resultado ou códigos diferentes (comparar),\n"
           "2 erro de uso ou de leitura, 3 duas respostas (redacoes --em: o texto do dia depende\n"
           "da vigência de um ato que o programa não conhece).\n";
}

}  // namespace

void PrintUsageError(std::ostream& err, std::string_view reason, std::span<const Command> commands) {
    err << kProgramName << ": " << reason << '\n';
    PrintSynopses(err, commands);
    err << "Veja " << kProgramName << " --help.\n";
}

int RunCommand(std::span<const Command> commands, std::span<const std::string> args, std::ostream& out,
               std::ostream& err) {
    CommandLine line;
    try {
        line = ParseCommandLine(args);
    } catch (const UsageError& error) {
        PrintUsageError(err, error.what(), commands);
        return kExitFailure;
    }
    if (line.help) {
        PrintHelp(out, commands);
        return kExitSuccess;
    }
    if (line.words.empty()) {
        PrintUsageError(err, "falta o comando", commands);
        return kExitFailure;
    }
    const auto command = std::ranges::find(commands, line.words.front(), &Command::name);
    if (command == commands.end()) {
        PrintUsageError(err, "comando desconhecido: " + line.words.front(), commands);
        return kExitFailure;
    }
    return command->run(args, out, err);
}

}  // namespace cp::texto
