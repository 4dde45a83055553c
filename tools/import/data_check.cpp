#include "data_check.h"
#include "wordings_import.h"
#include "windows1252_check.h"

#include "active_content.h"
#include "article_gaps.h"
#include "control_codes.h"
#include "line_counter.h"
#include "index/index_lines.h"
#include "page_origin.h"
#include "page_text.h"
#include "text/code.h"
#include "text/cp1252.h"
#include "text/document_store.h"
#include "text/heading_level.h"
#include "text/section_html.h"
#include "text/trim.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace cp {
namespace {

std::string Quoted(std::string_view cp1252) { return "\"" + Cp1252ToUtf8(cp1252) + "\""; }

bool SectionIsEmpty(std::string_view document, std::size_t anchorAt, std::string_view heading) {
    // Every cut lies at or behind the next anchor, whatever its name: text
    // before it settles the question cheaply.
    const std::size_t from = anchorAt + AnchorOf(heading).size();
    const std::size_t next = document.find(kAnchorStart, from);
    const std::string_view head = document.substr(from, next == std::string_view::npos ? std::string_view::npos : next - from);
    if (!ExtractTextLines(head).empty()) return false;
    // The anchor's first occurrence is at `anchorAt`: cutting from there spares
    // the search from the document's start.
    return ExtractTextLines(SectionHtml(document.substr(anchorAt), heading, {})).empty();
}

}  // namespace

std::vector<DataProblem> CheckActiveContent(std::string_view documentName, std::string_view document) {
    std::vector<DataProblem> problems;
    LineCounter lines(document);
    for (const ActiveContent& piece : FindActiveContent(document)) {
        // An end tag goes unnamed: its start tag was named.
        if (piece.what.empty()) continue;
        problems.push_back({std::string(documentName), lines.LineOf(piece.at), "conteúdo ativo: " + piece.what});
    }
    return problems;
}

std::vector<std::string> EmptySections(std::string_view document, std::string_view index) {
    std::vector<std::string> empty;
    const FirstAnchors anchors(document);
    for (const std::string_view line : SplitIndexLines(index)) {
        const std::string_view heading = TrimControls(line);
        if (heading.empty()) continue;
        const std::size_t at = anchors.Find(heading);
        if (at != std::string_view::npos && SectionIsEmpty(document, at, heading)) empty.emplace_back(heading);
    }
    return empty;
}

std::vector<DataProblem> CheckCodeFiles(std::string_view documentName, std::string_view document,
                                        std::string_view indexName, std::string_view index) {
    std::vector<DataProblem> problems;
    const std::string idx(indexName);
    const std::string htm(documentName);
    std::map<std::string, std::size_t> firstLineOf;  // upper-cased text -> line
    std::map<std::size_t, std::string> listedAnchors;  // offset -> text
    std::size_t previousAt = 0;
    std::size_t previousLine = 0;
    const FirstAnchors anchors(document);
    const std::vector<std::string_view> lines = SplitIndexLines(index);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t n = i + 1;
        const std::string_view heading = TrimControls(lines[i]);
        if (heading.empty()) {
            problems.push_back({idx, n, "linha vazia"});
            continue;
        }
        if (heading.size() != lines[i].size()) problems.push_back({idx, n, "espaços ou controles antes ou depois do título " + Quoted(heading)});
        if (heading.find('"') != std::string_view::npos) problems.push_back({idx, n, "aspas duplas no título " + Quoted(heading)});
        const auto [seen, inserted] = firstLineOf.emplace(UpperCase(heading), n);
        if (!inserted) {
            problems.push_back({idx, n, "título repetido (linha " + std::to_string(seen->second) + ", sem distinguir maiúsculas): " + Quoted(heading)});
        }
        const int level = HeadingLevel(heading);
        if (level < kLevelWithoutKeyword && heading.substr(0, HeadingKeywords[static_cast<std::size_t>(level)].size()) !=
                                                HeadingKeywords[static_cast<std::size_t>(level)]) {
            problems.push_back({idx, n, "a âncora não começa com a palavra-chave na forma guardada (" +
                                            Quoted(HeadingKeywords[static_cast<std::size_t>(level)]) + "): " + Quoted(heading)});
        }
        const std::size_t at = anchors.Find(heading);
        if (at == std::string_view::npos) {
            problems.push_back({idx, n, "sem âncora no documento: " + Quoted(heading)});
            continue;
        }
        listedAnchors.emplace(at, std::string(heading));
        if (previousLine != 0 && at < previousAt) {
            problems.push_back({idx, n, "âncora fora de ordem (antes da âncora da linha " + std::to_string(previousLine) + "): " + Quoted(heading)});
        }
        previousAt = at;
        previousLine = n;
        if (SectionIsEmpty(document, at, heading)) problems.push_back({idx, n, "seção vazia: " + Quoted(heading)});
    }
    LineCounter documentLines(document);
    for (std::size_t at = document.find(kAnchorStart); at != std::string_view::npos; at = document.find(kAnchorStart, at + 1)) {
        if (!listedAnchors.contains(at)) {
            const std::size_t end = document.find(kAnchorEnd, at);
            const std::string_view name = document.substr(at + kAnchorStart.size(), end == std::string_view::npos ? 40 : end - at - kAnchorStart.size());
            problems.push_back({htm, documentLines.LineOf(at), "âncora que o índice não lista: " + Quoted(name)});
        }
    }
    return problems;
}

std::vector<DataProblem> CheckDataDirectory(const std::string& directory, GapCheck gaps) {
    std::vector<DataProblem> problems;
    const std::filesystem::path dir(directory);
    for (Code code : Code::All()) {
        const std::string_view documentName = code.DocumentFile();
        const std::string_view indexName = code.IndexFile();
        std::string document, index, cause;
        const bool haveDocument = ReadFileBytes((dir / documentName).string(), document, cause);
        if (!haveDocument) problems.push_back({std::string(documentName), 0, "não pode ser lido: " + cause});
        const bool haveIndex = ReadFileBytes((dir / indexName).string(), index, cause);
        if (!haveIndex) problems.push_back({std::string(indexName), 0, "não pode ser lido: " + cause});
        if (!haveDocument || !haveIndex) continue;
        for (auto& problem : CheckWindows1252(documentName, document, true)) problems.push_back(std::move(problem));
        for (auto& problem : CheckWindows1252(indexName, index, false)) problems.push_back(std::move(problem));
        for (auto& problem : CheckControlCodes(documentName, document)) problems.push_back(std::move(problem));
        for (auto& problem : CheckControlCodes(indexName, index)) problems.push_back(std::move(problem));
        for (auto& problem : CheckActiveContent(documentName, document)) problems.push_back(std::move(problem));
        for (auto& problem : CheckCodeFiles(documentName, document, indexName, index)) problems.push_back(std::move(problem));
        if (gaps == GapCheck::Skip) continue;
        if (const std::vector<std::string> missing = MissingArticles(code, index); !missing.empty()) {
            problems.push_back({std::string(indexName), 0, "faltam artigos: " + JoinedArticles(missing)});
        }
    }
    for (auto& problem : CheckSourceRecord(directory)) problems.push_back(std::move(problem));
    for (auto& problem : CheckWordingsFiles(directory)) problems.push_back(std::move(problem));
    return problems;
}

}  // namespace cp
