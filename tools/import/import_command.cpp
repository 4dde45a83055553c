#include "article_gaps.h"
#include "code_import.h"
#include "data_directory_writing.h"
#include "import_commands.h"
#include "page_origin.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "wordings_import.h"
#include "text/terminal_text.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace cp {
namespace {

constexpr std::string_view kUsage =
    "Uso: codigo-penal-texto importar [opções] PÁGINA PÁGINA --destino DIRETÓRIO\n"
    "\n"
    "Lê as duas páginas de texto compilado do governo, a do Código Penal\n"
    "(del2848compilado.htm) e a do Código de Processo Penal (Del3689Compilado.htm),\n"
    "em qualquer ordem, e grava no DIRETÓRIO de dados os arquivos cpenal.htm,\n"
    "cpenal.idx, cpropenal.htm e cpropenal.idx, e em origem.txt de que página\n"
    "veio cada código (nome, tamanho, SHA-256, data e a lei mais nova citada).\n"
    "As páginas podem estar em Windows-1252 ou UTF-8 (também cópias salvas pelo\n"
    "navegador). Uma página a que faltem artigos é recusada. A página é lida\n"
    "como um navegador a lê, e os dados só guardam a marcação de texto das páginas\n"
    "(parágrafos, fontes, tabelas, links): scripts, svg, math, quadros, objetos\n"
    "embutidos e estilos saem com o que contêm, outros elementos perdem só as\n"
    "marcas, atributos fora da lista saem, endereços só ficam em http, https,\n"
    "mailto ou #, e estilos perdem url(...) e expression(...). Cada retirada é\n"
    "avisada como \"conteúdo ativo\".\n"
    "\n"
    "Tudo ou nada: os dados novos são gravados e verificados num diretório ao lado\n"
    "do DIRETÓRIO e trocados com ele de uma só vez; os dados que havia ficam em\n"
    "DIRETÓRIO/anterior (só a geração anterior). Se algo falhar, o DIRETÓRIO fica\n"
    "como estava. Só o DIRETÓRIO é criado, nunca o diretório que o contém.\n"
    "\n"
    "Opções:\n"
    "  -d, --destino DIRETÓRIO  onde gravar os dados (obrigatório)\n"
    "      --aceitar-lacunas    importa mesmo que faltem artigos e os lista como aviso\n"
    "      --redacoes PÁGINA PÁGINA\n"
    "                           lê também as páginas não compiladas (del2848.htm,\n"
    "                           del3689.htm), com as redações anteriores de cada\n"
    "                           dispositivo, e grava cpenal.red e cpropenal.red\n"
    "      --atos TABELA        com --redacoes: a tabela de atos (data/atos.tsv), que\n"
    "                           dá a data, a publicação e a vigência de cada ato;\n"
    "                           uma data da tabela que contradiga a das notas\n"
    "                           recusa a importação\n"
    "  -q, --silencioso         não mostra o andamento\n"
    "  -h, --help, --ajuda      mostra esta ajuda\n"
    "\n"
    "Saída: 0 dados gravados; 1 página recusada ou verificação com problemas;\n"
    "2 uso incorreto.\n";

struct ImportOptions {
    std::vector<std::string> pages;
    std::vector<std::string> wordingPages;  // --redacoes
    std::string actTable;                   // --atos
    std::string target;
    bool quiet = false;
    bool acceptGaps = false;
    bool help = false;
};

std::optional<ImportOptions> ParseOptions(std::span<const std::string> args, std::ostream& err) {
    ImportOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help" || arg == "--ajuda") {
            options.help = true;
        } else if (arg == "-q" || arg == "--silencioso") {
            options.quiet = true;
        } else if (arg == "--aceitar-lacunas") {
            options.acceptGaps = true;
        } else if (arg == "-d" || arg == "--destino") {
            if (i + 1 == args.size()) {
                err << "importar: falta o diretório depois de " << arg << "\n";
                return std::nullopt;
            }
            options.target = args[++i];
        } else if (arg == kWordingsOption) {
            if (i + 2 >= args.size()) {
                err << "importar: faltam as duas páginas de redações depois de " << arg << "\n";
                return std::nullopt;
            }
            options.wordingPages = {args[i + 1], args[i + 2]};
            i += 2;
        } else if (arg == "--atos") {
            if (i + 1 == args.size()) {
                err << "importar: falta a tabela de atos depois de " << arg << "\n";
                return std::nullopt;
            }
            options.actTable = args[++i];
        } else if (arg.starts_with("--destino=")) {
            options.target = arg.substr(10);
        } else if (arg.starts_with("-") && arg != "-") {
            err << "importar: opção desconhecida: " << arg << "\n";
            return std::nullopt;
        } else {
            options.pages.push_back(arg);
        }
    }
    if (options.help) return options;
    if (options.pages.size() != 2 || options.target.empty()) {
        err << "importar: indique as duas páginas e o diretório de destino (--destino).\n"
               "Use \"codigo-penal-texto importar --help\" para ver como.\n";
        return std::nullopt;
    }
    return options;
}

std::string Counts(const ImportedCode& code) {
    static constexpr std::array<std::string_view, 7> kNames = {"partes",     "livros", "títulos", "subtítulos",
                                                               "capítulos", "seções", "subseções"};
    std::array<std::size_t, 8> perLevel{};
    for (const FoundHeading& heading : code.headings) ++perLevel[static_cast<std::size_t>(heading.level)];
    std::string text;
    for (std::size_t level = 0; level < kNames.size(); ++level) {
        if (perLevel[level] == 0) continue;
        text += std::to_string(perLevel[level]) + " " + std::string(kNames[level]) + ", ";
    }
    return text + std::to_string(perLevel[7]) + " artigos";
}

}  // namespace

int RunImportCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const std::optional<ImportOptions> options = ParseOptions(args, err);
    if (!options) return 2;
    if (options->help) {
        out << kUsage;
        return 0;
    }
    std::vector<ImportedCode> codes;
    for (const std::string& page : options->pages) {
        if (!options->quiet) err << "Lendo " << page << "...\n";
        std::error_code sizeError;
        if (const auto size = std::filesystem::file_size(page, sizeError); !sizeError && size > kLargestPage) {
            err << "importar: " << page << " recusado: o arquivo tem mais de " << kLargestPage / (1024 * 1024)
                << " MB: não é a página de um código\n";
            return 1;
        }
        std::string bytes, cause;
        if (!ReadFileBytes(page, bytes, cause)) {
            err << "importar: não foi possível ler " << page << ": " << cause << "\n";
            return 1;
        }
        try {
            codes.push_back(ImportCodePage(bytes, options->acceptGaps));
            codes.back().origin = DescribePage(page, bytes, codes.back().source);
        } catch (const Failure& failure) {
            err << "importar: " << page << " recusado: " << TerminalMessage(failure.what()) << "\n";
            return 1;
        }
        const ImportedCode& code = codes.back();
        if (!options->quiet) {
            err << "  " << MessageName(*code.code) << (code.encoding == SourceEncoding::Utf8 ? " (convertido de UTF-8)" : "")
                << ": " << Counts(code) << "\n";
        }
        for (DataProblem piece : code.activeContent) {
            if (piece.file.empty()) piece.file = page;
            err << "importar: aviso: " << FormatProblem(piece) << "\n";
        }
        if (code.characterReferences > 0) {
            err << "importar: aviso: " << MessageName(*code.code) << ": " << code.characterReferences
                << " caractere(s) que o Windows-1252 não tem ficaram como referências numéricas (&#8594; para \"→\")\n";
        }
        if (code.controls.count > 0)
            err << "importar: aviso: " << MessageName(*code.code) << ": " << ReplacedControlsNotice(code.controls) << "\n";
        if (!code.missingArticles.empty()) {
            err << "importar: aviso: " << MessageName(*code.code) << ": faltam " << JoinedArticles(code.missingArticles) << "\n";
        }
    }
    if (codes[0].code == codes[1].code) {
        err << "importar: as duas páginas são do " << MessageName(*codes[0].code) << "; falta a do outro código\n";
        return 1;
    }
    std::optional<ActDates> table;
    if (!options->actTable.empty()) {
        std::string bytes, cause;
        if (!ReadFileBytes(options->actTable, bytes, cause)) {
            err << "importar: não foi possível ler " << options->actTable << ": " << cause << "\n";
            return 1;
        }
        std::vector<std::string> problems;
        table = ReadActTable(bytes, problems);
        for (const std::string& problem : problems) err << "importar: " << options->actTable << ": " << problem << "\n";
        if (!problems.empty()) return 1;
    }
    // The newest law each page cites, dated where the table knows it.
    if (table) {
        for (ImportedCode& code : codes) {
            const std::size_t slash = code.origin.law.find('/');
            if (slash == std::string::npos) continue;
            const auto row = table->byKey.find(ActKey("Lei", code.origin.law.substr(0, slash)));
            if (row == table->byKey.end()) continue;
            const CalendarDay day = table->rows[row->second].date;
            if (day.year != 0 && std::to_string(day.year) == code.origin.law.substr(slash + 1)) {
                char iso[11];
                std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", day.year, day.month, day.day);
                code.origin.lawDate = iso;
            }
        }
    }
    // The whole new set: every file of the data directory goes in here.
    std::vector<DataFile> files = CodeFiles(codes);
    if (!options->wordingPages.empty() &&
        !ImportWordingPages(options->wordingPages, codes, files, options->quiet, err, table ? &*table : nullptr))
        return 1;
    if (!options->quiet) err << "Verificando e gravando em " << options->target << "...\n";
    try {
        const std::vector<DataProblem> problems =
            WriteDataDirectory(options->target, files, options->acceptGaps ? GapCheck::Skip : GapCheck::Report, {},
                               [&err](const std::string& notice) { err << "importar: aviso: " << notice << "\n"; });
        if (!problems.empty()) {
            for (const DataProblem& problem : problems) err << TerminalMessage(FormatProblem(problem)) << "\n";
            err << "importar: a verificação encontrou " << problems.size() << " problema(s); "
                << options->target << " não foi alterado\n";
            return 1;
        }
    } catch (const Failure& failure) {
        err << "importar: " << TerminalMessage(failure.what()) << "\n";
        return 1;
    }
    if (!options->quiet) err << "Pronto: dados gravados em " << options->target << "\n";
    return 0;
}

}  // namespace cp
