#include "part_command.h"

#include "command_line.h"
#include "dispatch.h"
#include "library/code_library.h"
#include "reading/article_lookup.h"
#include "reading/citation.h"
#include "reading/part_query.h"
#include "text/cp1252.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "text/terminal_text.h"

#include <ostream>

namespace cp::texto {
namespace {

constexpr Command kDispositivo = {"dispositivo", "CITAÇÃO | --lista CÓDIGO", "", RunDispositivo};

}  // namespace

std::vector<std::string> PartCitationList(const CodeParts& parts, Code code) {
    std::vector<std::string> lines;
    for (const Article& article : parts.articles) {
        if (parts.FindArticle(article.number) != &article) continue;  // a later article of the same number
        lines.push_back(WithCodeName(ArticleCitation(article), code));
        for (std::size_t i = 0; i < article.parts.size(); ++i)
            if (article.FindPart(article.parts[i].id) == &article.parts[i])
                lines.push_back(WithCodeName(PartCitation(article, i), code));
    }
    return lines;
}

std::vector<std::string> PartTextLines(const CodeParts& parts, const Article& article, std::optional<std::size_t> part) {
    const std::size_t first = part.value_or(0);
    const std::size_t end = part ? article.parts[*part].subpartsEnd : article.parts.size();
    std::vector<std::string> lines;
    for (std::size_t i = first; i < end; ++i) {
        std::string line;
        for (std::size_t p = article.parts[i].firstParagraph; p < article.parts[i].endParagraph; ++p)
            line += (line.empty() ? "" : " ") + parts.paragraphs[p].text;
        lines.push_back(std::move(line));
    }
    return lines;
}

int RunDispositivo(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    try {
        const CommandLine line = ParseCommandLine(args);
        const bool list = line.words.size() > 1 && line.words[1] == "--lista";
        if (line.words.size() != (list ? 3u : 2u)) throw UsageError("número errado de argumentos para dispositivo");
        const auto toTerminal = [&](std::string_view bytes) { return TerminalText(bytes, line.raw); };
        DocumentStore store(ProgramDirectory());
        if (line.dataDirectory) store.DataDirectory = *line.dataDirectory;
        CodeLibrary codes(store);
        if (list) {
            const Code code = CodeNamed(line.words[2]);
            store.LoadDocuments();
            for (const std::string& citation : PartCitationList(codes.Parts(code), code)) out << toTerminal(citation) << '\n';
            return kExitSuccess;
        }
        const std::string typed = line.raw ? line.words[1] : Utf8ToCp1252(line.words[1]);
        const std::optional<PartQuery> query = ParsePartQuery(typed);
        if (!query) {
            err << toTerminal("Artigo n\xE3o encontrado: " + typed) << '\n';
            return kExitNothingFound;
        }
        store.LoadDocuments();
        const FoundPart found = codes.FindPart(*query, Code::Penal());
        const PartLookup& lookup = found.lookup;
        const Code code = found.code;
        if (!lookup.Found()) {
            err << toTerminal(found.missing) << '\n';
            return kExitNothingFound;
        }
        if (!lookup.article) {  // an article of a range heading: the range's text is what the page has for it
            out << toTerminal(WithCodeName(query->citation, code)) << '\n';
            if (lookup.range)
                for (const std::string& text : PartTextLines(codes.Parts(code), *lookup.range, std::nullopt))
                    out << toTerminal(text) << '\n';
            return kExitSuccess;
        }
        const std::string citation = lookup.part ? PartCitation(*lookup.article, *lookup.part) : ArticleCitation(*lookup.article);
        out << toTerminal(WithCodeName(citation, code)) << '\n';
        for (const std::string& text : PartTextLines(codes.Parts(code), *lookup.article, lookup.part))
            out << toTerminal(text) << '\n';
        return kExitSuccess;
    } catch (const UsageError& error) {
        PrintUsageError(err, error.what(), std::span(&kDispositivo, 1));
    } catch (const Failure& failure) {
        err << TerminalMessage(failure.what()) << '\n';
    }
    return kExitFailure;
}

}  // namespace cp::texto
