#pragma once

#include "code_pages.h"
#include "data_check.h"
#include "heading_recognition.h"
#include "source_decoding.h"
#include "text/source_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// One code made into its data files.
struct ImportedCode {
    std::optional<Code> code;  // none only before the page is read
    SourceEncoding encoding = SourceEncoding::Cp1252;
    std::size_t characterReferences = 0;  // see DecodedSource
    ReplacedControls controls;            // see DecodedSource
    std::string source;    // the page in Windows-1252, before any change
    std::string page;      // the same without active content: what the headings are read from
    std::string document;  // the page without active content, with anchors, absolute links and a charset
    std::string index;     // the heading texts, one per line, CR LF
    std::vector<FoundHeading> headings;
    CodeSource origin;     // the page's file, for origem.txt
    std::vector<std::string> missingArticles;  // accepted gaps (see MissingArticles)
    // The active content taken out: from the page (no file named) or, should
    // the import's own changes have made some, from the document.
    std::vector<DataProblem> activeContent;
};

// Pages bigger than this are no code's page (the real ones are under 1 MB):
// `importar` refuses them before it reads them.
inline constexpr std::size_t kLargestPage = 20 * 1024 * 1024;

// Reads a compiled page of either code, in time linear in its size. Throws
// Failure (UTF-8 message) for a file that is not text, not one of the two codes, cut short,
// without headings, with a heading that heads no text, or with articles
// missing (unless `acceptGaps`, which keeps them in `missingArticles`).
ImportedCode ImportCodePage(std::string_view bytes, bool acceptGaps = false);

// The index file's text for these headings.
std::string IndexText(const std::vector<FoundHeading>& headings);

}  // namespace cp
