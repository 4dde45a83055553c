#include "code_import.h"

#include "active_content.h"
#include "anchor_insertion.h"
#include "article_gaps.h"
#include "heading_texts.h"
#include "link_rewriting.h"
#include "page_edits.h"
#include "text/cp1252.h"
#include "text/failure.h"
#include "windows1252_check.h"

#include <algorithm>

namespace cp {
namespace {

// The data of a page that the check would refuse is refused here, with what
// is wrong with the page where that is known: markup that leaves a heading
// no text of its own before the next one.
void RefuseWhatTheCheckRefuses(const ImportedCode& imported) {
    const std::string name = MessageName(*imported.code);
    if (const std::vector<std::string> empty = EmptySections(imported.document, imported.index); !empty.empty()) {
        throw Failure(name + ": o título \"" + Cp1252ToUtf8(empty.front()) +
                      "\" fica sem texto na página: a marcação em volta dele não o separa do título seguinte");
    }
    const Code code = *imported.code;
    std::vector<DataProblem> problems = CheckWindows1252(code.DocumentFile(), imported.document, true);
    for (auto& problem : CheckWindows1252(code.IndexFile(), imported.index, false)) problems.push_back(std::move(problem));
    for (auto& problem : CheckCodeFiles(code.DocumentFile(), imported.document, code.IndexFile(), imported.index)) {
        problems.push_back(std::move(problem));
    }
    if (!problems.empty()) throw Failure(name + ": a página dá dados que a verificação recusa: " + FormatProblem(problems.front()));
}

}  // namespace

std::string IndexText(const std::vector<FoundHeading>& headings) {
    std::string index;
    for (const FoundHeading& heading : headings) {
        index += heading.text;
        index += "\r\n";
    }
    return index;
}

ImportedCode ImportCodePage(std::string_view bytes, bool acceptGaps) {
    ImportedCode imported;
    DecodedSource decoded = DecodeSource(bytes);
    imported.encoding = decoded.encoding;
    imported.characterReferences = decoded.characterReferences;
    imported.controls = decoded.controls;
    imported.source = std::move(decoded.page);
    // What a browser would run goes first, so that nothing else reads it.
    imported.page = WithoutActiveContent(imported.source, RelativeAddresses::MadeAbsolute, {}, imported.activeContent);
    const std::string& page = imported.page;
    const std::vector<TextLine> lines = ExtractTextLines(page);
    imported.code = IdentifyCode(lines);
    if (!imported.code) {
        throw Failure("não é a página compilada " + EveryCodeNamed());
    }
    const std::string name = MessageName(*imported.code);
    const std::string_view lastArticle = LastArticle(*imported.code);
    imported.headings = RecognizeHeadings(lines);
    const auto keyword = std::count_if(imported.headings.begin(), imported.headings.end(),
                                       [](const FoundHeading& h) { return h.level < 7; });
    if (imported.headings.empty() || keyword == 0) {
        throw Failure(name + ": nenhum título ou capítulo encontrado na página");
    }
    const std::string& last = imported.headings.back().articleKey;
    if (last != lastArticle) {
        throw Failure(name + ": página incompleta: termina " +
                      (last.empty() ? std::string("sem artigos") : "no Art. " + last) + ", e o código termina no Art. " +
                      std::string(lastArticle));
    }
    // A page saved by a browser or an extension may end with </body> alone;
    // the gap check still guards its articles.
    const std::string end = UpperCase(page.substr(page.size() - std::min<std::size_t>(page.size(), 4096)));
    if (end.find("</HTML>") == std::string::npos && end.find("</BODY>") == std::string::npos) {
        throw Failure(name + ": página incompleta: falta o fim do HTML (</body> ou </html>)");
    }
    AssignHeadingTexts(imported.headings);
    std::vector<PageEdit> edits = NeutraliseAnchorEdits(page);
    for (const std::vector<PageEdit>& more : {CharsetEdits(page), LinkEdits(page, kPagesDirectory),
                                         AnchorEdits(page, imported.headings)}) {
        edits.insert(edits.end(), more.begin(), more.end());
    }
    // The file as written is read once more as a browser reads it, links
    // made absolute: what the changes above made of the page counts too.
    imported.document = WithoutActiveContent(ApplyEdits(page, std::move(edits)), RelativeAddresses::Refused,
                                             imported.code->DocumentFile(), imported.activeContent);
    imported.index = IndexText(imported.headings);
    imported.missingArticles = MissingArticles(*imported.code, imported.index);
    if (!imported.missingArticles.empty() && !acceptGaps) {
        throw Failure(name + ": página incompleta: faltam " +
                      JoinedArticles(imported.missingArticles));
    }
    RefuseWhatTheCheckRefuses(imported);
    return imported;
}

}  // namespace cp
