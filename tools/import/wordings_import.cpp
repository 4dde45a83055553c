#include "wordings_import.h"

#include "page_origin.h"
#include "reading/citation.h"
#include "text/cp1252.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "text/terminal_text.h"
#include "text/trim.h"
#include "windows1252_check.h"
#include "wording_pages.h"
#include "wordings/wordings_file.h"

#include <algorithm>
#include <filesystem>

namespace cp {
namespace {

// Throws Failure naming the first part whose note names an act out of
// bounds: a page dated after its own file, a number that would not fit.
void CheckNotedActs(const CodeParts& parts, std::string_view pageDate) {
    const int latestYear = LatestActYear(pageDate).value_or(kEarliestActYear);
    for (const Article& article : parts.articles) {
        for (std::size_t i = 0; i < article.parts.size(); ++i) {
            for (const PartNote& note : article.parts[i].notes) {
                const std::optional<Act> act = ParseAct(note.act);
                if (!act) continue;
                if (const std::optional<std::string> problem = ActOutOfBounds(*act, latestYear)) {
                    throw Failure(Cp1252ToUtf8(PartCitation(article, i)) + ": \"" + Cp1252ToUtf8(TrimControls(note.act)) +
                                  "\": " + *problem);
                }
            }
        }
    }
}

}  // namespace

bool ImportWordingPages(const std::vector<std::string>& paths, const std::vector<ImportedCode>& codes,
                        std::vector<DataFile>& files, bool quiet, std::ostream& err, const ActDates* table,
                        std::vector<CrossCheck>* checks) {
    std::vector<ImportedWordingPage> pages;
    std::vector<CodeParts> histories;
    for (const std::string& path : paths) {
        if (!quiet) err << "Lendo " << path << " (redações)...\n";
        std::error_code sizeError;
        if (const auto size = std::filesystem::file_size(path, sizeError); !sizeError && size > kLargestPage) {
            err << "importar: " << path << " recusado: o arquivo tem mais de " << kLargestPage / (1024 * 1024)
                << " MB: não é a página de um código\n";
            return false;
        }
        std::string bytes, cause;
        if (!ReadFileBytes(path, bytes, cause)) {
            err << "importar: não foi possível ler " << path << ": " << cause << "\n";
            return false;
        }
        try {
            pages.push_back(ImportWordingPage(bytes, codes));
            histories.push_back(BuildCodeParts(pages.back().page));
            CheckNotedActs(histories.back(), PageFileDate(path));
            pages.back().origin = DescribePage(path, bytes, pages.back().page);
        } catch (const Failure& failure) {
            err << "importar: " << path << " recusado: " << TerminalMessage(failure.what()) << "\n";
            return false;
        }
    }
    for (const ImportedWordingPage& page : pages) {
        if (page.controls.count > 0)
            err << "importar: aviso: " << MessageName(*page.code) << " (redações): " << ReplacedControlsNotice(page.controls) << "\n";
    }
    if (pages.size() != 2 || pages[0].code == pages[1].code) {
        err << "importar: as duas páginas de redações são do " << MessageName(*pages[0].code) << "; falta a do outro código\n";
        return false;
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const ImportedWordingPage& page = pages[p];
        const auto compiled = std::find_if(codes.begin(), codes.end(), [&](const ImportedCode& c) { return c.code == page.code; });
        const Code code = *page.code;
        const CodeParts today = BuildCodeParts(compiled->document);
        try {
            CheckNotedActs(today, compiled->origin.date);
        } catch (const Failure& failure) {
            err << "importar: " << compiled->origin.file << " recusado: " << TerminalMessage(failure.what()) << "\n";
            return false;
        }
        CrossCheck check;
        CodeWordings wordings = BuildCodeWordings(code, histories[p], today, &check);
        if (table) {
            std::vector<std::string> problems;
            ApplyActDates(*table, wordings.acts, problems);
            for (const std::string& problem : problems) err << "importar: " << problem << "\n";
            if (!problems.empty()) {
                err << "importar: as datas da tabela de atos e as das notas de " << MessageName(*page.code) << " se contradizem\n";
                return false;
            }
        }
        files.push_back({std::string(code.WordingsFile()), WriteWordingsFile(wordings, page.origin)});
        if (!quiet) {
            err << "  " << MessageName(*page.code) << ": redações de " << check.parts << " dispositivos, " << check.agreeing
                << " iguais ao texto compilado\n";
        }
        if (checks) checks->push_back(std::move(check));
    }
    return true;
}

std::vector<DataProblem> CheckWordingsFiles(const std::string& directory) {
    std::vector<DataProblem> problems;
    const std::filesystem::path dir(directory);
    // A name that cannot even be looked at (a link loop, say) is there: its
    // reading below says why, and the check goes on.
    const auto present = [&](std::string_view name) {
        std::error_code error;
        return std::filesystem::exists(dir / name, error) || error;
    };
    const auto codes = Code::All();
    if (std::any_of(codes.begin(), codes.end(), [&](Code code) { return present(code.WordingsFile()); })) {
        for (const Code code : codes) {
            if (!present(code.WordingsFile()))
                problems.push_back({std::string(code.WordingsFile()), 0, "falta: as redações vêm dos dois códigos ou de nenhum"});
        }
    }
    for (const Code code : Code::All()) {
        const std::string name(code.WordingsFile());
        if (!present(name)) continue;
        std::string bytes, cause;
        if (!ReadFileBytes((dir / name).string(), bytes, cause)) {
            problems.push_back({name, 0, "não pode ser lido: " + cause});
            continue;
        }
        for (auto& problem : CheckWindows1252(name, bytes, false)) problems.push_back(std::move(problem));
        for (auto& problem : CheckControlCodes(name, bytes)) problems.push_back(std::move(problem));
        try {
            ReadWordingsFile(bytes, code);
        } catch (const Failure& failure) {
            problems.push_back({name, 0, failure.what()});
        }
    }
    return problems;
}

}  // namespace cp
