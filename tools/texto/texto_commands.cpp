#include "texto_commands.h"

#include "command_line.h"
#include "part_command.h"
#include "index/index_lines.h"
#include "index/load_index.h"
#include "index/structure_tree.h"
#include "index/tree_building.h"
#include "library/code_library.h"
#include "reading/article_lookup.h"
#include "reading/article_parts.h"
#include "reading/heading_citation.h"
#include "reading/linked_codes.h"
#include "reading/part_query.h"
#include "search/occurrence_list.h"
#include "search/occurrence_row.h"
#include "search/search_topics.h"
#include "text/cp1252.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "text/terminal_text.h"
#include "text/section_html.h"

#include <array>
#include <functional>
#include <ostream>

namespace cp::texto {
namespace {

constexpr std::array<Command, 5> kTextoCommands = {{
    {"indice", "CÓDIGO", "mostra a árvore de títulos do código, dois espaços por nível", RunIndice},
    {"secao", "CÓDIGO ENTRADA [TEXTO]", "mostra o HTML da seção da ENTRADA do índice, com TEXTO marcado", RunSecao},
    {"busca", "CÓDIGO TEXTO [--ocorrencias]",
     "mostra a árvore dos títulos cujo texto contém TEXTO (status 1 se nada for achado); com --ocorrencias,\n"
     "      cada ocorrência: a citação, uma tabulação e o texto em volta, com a ocorrência entre « e »",
     RunBusca},
    {"dispositivo", "CITAÇÃO | --lista CÓDIGO",
     "mostra o artigo, parágrafo, inciso ou alínea citado com suas subdivisões, uma por linha (status 1 se não "
     "existir); com --lista, a citação de cada um deles no código",
     RunDispositivo},
    {"remissoes", "CÓDIGO ENTRADA",
     "mostra os links da seção da ENTRADA (\"-\": do código todo): as palavras, uma tabulação e o destino\n"
     "      (a citação, o endereço na internet, ou ? para um link da página que não leva a nada)", RunRemissoes},
}};

// A code loaded as the program loads it at start-up and on a change of code.
struct LoadedCode {
    DocumentStore store;
    CodeLibrary library{store};
    Code code = Code::Penal();
    bool raw = false;
    MatchOptions options;                   // --sem-acentos, --palavras-inteiras
    std::span<const std::string> operands;  // after CÓDIGO

    explicit LoadedCode(std::string appPath) : store(std::move(appPath)) {}

    const StructureTree& Indice() { return library.Index(code); }

    // Between the terminal's UTF-8 and the codes' Windows-1252, unless --bruto.
    std::string FromTerminal(const std::string& text) const { return raw ? text : Utf8ToCp1252(text); }
    std::string ToTerminal(std::string_view bytes) const { return TerminalText(bytes, raw); }
};

using CommandBody = std::function<int(LoadedCode& code, std::ostream& out)>;

// Parses the command line, loads both documents and the code's index, and runs
// `body`. Bad usage and read failures end here with kExitFailure.
int RunOnLoadedCode(std::span<const std::string> args, std::ostream& out, std::ostream& err, const Command& command,
                    std::size_t minOperands, std::size_t maxOperands, const CommandBody& body) {
    try {
        const CommandLine line = ParseCommandLine(args);
        if (line.words.empty() || line.words.size() - 1 < 1 + minOperands || line.words.size() - 1 > 1 + maxOperands)
            throw UsageError("número errado de argumentos para " + std::string(command.name));
        LoadedCode code(ProgramDirectory());
        if (line.dataDirectory) code.store.DataDirectory = *line.dataDirectory;
        code.code = CodeNamed(line.words[1]);
        code.raw = line.raw;
        code.options.ignoreAccents = line.ignoreAccents;
        code.options.wholeWords = line.wholeWords;
        code.operands = std::span(line.words).subspan(2);
        code.store.LoadDocuments();
        code.library.Open(code.code);
        return body(code, out);
    } catch (const UsageError& error) {
        PrintUsageError(err, error.what(), std::span(&command, 1));
    } catch (const Failure& failure) {
        err << TerminalMessage(failure.what()) << '\n';
    }
    return kExitFailure;
}

bool HasHeading(const StructureTree& tree, std::string_view heading) {
    for (StructureTree::NodeId id = 0; id < tree.Size(); ++id)
        if (tree.At(id).text == heading) return true;
    return false;
}

// The heading that ENTRADA names: a citation read as Ir para reads it ("155",
// "art. 155", "cpp 41"; one that names the other code makes it the code
// read), else the exact label of the index. A heading the index lacks names
// no section: SectionHtml would give a stretch of the page's header.
std::string NamedHeading(LoadedCode& code, std::size_t operand) {
    const std::string typed = code.FromTerminal(code.operands[operand]);
    if (const std::optional<PartQuery> query = ParsePartQuery(typed)) {
        const Code named = query->code.value_or(code.code);
        const StructureTree& index = code.library.Index(named);
        if (const std::optional<StructureTree::NodeId> node = FindArticle(index, query->article)) {
            const std::string heading = index.At(*node).text;
            if (named != code.code) {
                code.code = named;
                code.library.Open(named);
            }
            return heading;
        }
    }
    if (!HasHeading(code.Indice(), typed))
        throw Failure(code.ToTerminal("T\xEDtulo n\xE3o encontrado: ") + code.operands[operand]);
    return typed;
}

void PrintTree(const StructureTree& tree, const LoadedCode& code, std::ostream& out) {
    // Nodes are stored in creation order, which is pre-order.
    for (StructureTree::NodeId id = 0; id < tree.Size(); ++id)
        out << std::string(2 * (tree.Depth(id) - 1), ' ') << code.ToTerminal(tree.At(id).text) << '\n';
}

// The words a link covers, as the reader sees them.
std::string LinkedWords(std::string_view document, const CodeLink& link) {
    std::string words;
    for (const ShownParagraph& paragraph : ShownParagraphs(document.substr(link.begin, link.end - link.begin))) {
        if (!words.empty()) words += ' ';
        words += paragraph.text;
    }
    return words;
}

// The citation of a heading the link leads to, in either code's index.
std::string HeadingDestination(LoadedCode& code, const LinkTarget& target) {
    const Code cited = target.code;
    return HeadingTargetCitation(target, code.library.Document(cited), code.library.Index(cited));
}

// The target's citation, the web address, or "?" for a page link that leads nowhere.
std::string LinkDestination(LoadedCode& code, const CodeLink& link, const BothCodesParts& parts) {
    if (link.target && IsHeadingTarget(*link.target, parts)) return HeadingDestination(code, *link.target);
    if (link.target) return TargetCitation(*link.target, parts);
    if (link.kind == LinkKind::Web) return link.address;
    return "?";
}

}  // namespace

int RunIndice(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    return RunOnLoadedCode(args, out, err, kTextoCommands[0], 0, 0, [](LoadedCode& code, std::ostream& stream) {
        PrintTree(code.Indice(), code, stream);
        return kExitSuccess;
    });
}

int RunSecao(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    return RunOnLoadedCode(args, out, err, kTextoCommands[1], 1, 2, [](LoadedCode& code, std::ostream& stream) {
        const std::string heading = NamedHeading(code, 0);
        const std::string find = code.operands.size() > 1 ? code.FromTerminal(code.operands[1]) : std::string();
        stream << code.ToTerminal(SectionHtml(code.store.CurrentHtml, heading, find, code.options));
        return kExitSuccess;
    });
}

namespace {

// One line per occurrence, as Ctrl+C copies the rows of the list of occurrences.
bool PrintOccurrences(LoadedCode& code, std::string_view find, std::ostream& out) {
    const std::string index = ReadIndexFile(IndexFilePath(code.store, code.code));
    const std::vector<std::string_view> lines = SplitIndexLines(index);
    const std::string_view document = code.store.CurrentHtml;
    ListedSections sections(document, CollectMatchingLines(document, lines, find, {}, code.options), find, code.options);
    const OccurrenceList list(sections, document, code.library.Parts(code.code));
    for (std::size_t row = 0; row < list.Size(); ++row)
        out << code.ToTerminal(OccurrenceRowText(list, row, code.code)) << '\n';
    return list.Size() > 0;
}

}  // namespace

int RunBusca(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    return RunOnLoadedCode(args, out, err, kTextoCommands[2], 1, 2, [](LoadedCode& code, std::ostream& stream) {
        if (code.operands.size() == 2) {
            if (code.operands[1] != "--ocorrencias") throw UsageError("opção desconhecida: " + code.operands[1]);
            return PrintOccurrences(code, code.FromTerminal(code.operands[0]), stream) ? kExitSuccess
                                                                                        : kExitNothingFound;
        }
        StructureTree result;
        const bool found =
            SearchTopics(code.store, code.code, code.FromTerminal(code.operands[0]), result, {}, code.options);
        PrintTree(result, code, stream);
        return found ? kExitSuccess : kExitNothingFound;
    });
}

int RunRemissoes(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    return RunOnLoadedCode(args, out, err, kTextoCommands[4], 1, 1, [](LoadedCode& code, std::ostream& stream) {
        const bool whole = code.operands[0] == "-";
        const std::string heading = whole ? std::string() : NamedHeading(code, 0);
        const std::string_view document = code.store.CurrentHtml;
        const BothCodesParts parts = code.library.PartsOfEither();
        const LinkedCode& linked = code.library.Links(code.code);
        const SectionBytes section =
            whole ? SectionBytes{0, document.size()} : SectionBytesOf(document, heading);
        for (const CodeLink& link : linked.links.links) {
            if (link.begin < section.begin || link.begin >= section.end) continue;
            stream << code.ToTerminal(LinkedWords(document, link)) << '\t'
                   << code.ToTerminal(LinkDestination(code, link, parts)) << '\n';
        }
        return kExitSuccess;
    });
}

std::span<const Command> TextoCommands() { return kTextoCommands; }

int RunTexto(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    return RunCommand(TextoCommands(), args, out, err);
}

}  // namespace cp::texto
