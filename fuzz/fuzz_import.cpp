// Any bytes as a code's compiled page -> the whole import, in memory. A page
// the importer takes (gaps accepted, so that slices of the real pages get
// through) must give data that the checker passes, an anchor for every
// heading, and the page's words outside the inserted anchors (active content
// taken out).
//
// The first byte says what the rest is. One time in eight it is a whole page.
// Otherwise it is a section of one, framed by a small page head that names
// the Código Penal and by the code's last article: every stage of the import
// then reads it, at the cost of its few kilobytes instead of a whole page's.
#include "active_content.h"
#include "anchor_insertion.h"
#include "code_import.h"
#include "data_check.h"
#include "fuzz_check.h"
#include "fuzz_import_page.h"
#include "page_text.h"
#include "text/failure.h"
#include "text/section_html.h"
#include "windows1252_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string page = cp::fuzz::FuzzImportPage(std::string_view(reinterpret_cast<const char*>(data), size));
    cp::ImportedCode imported;
    try {
        imported = cp::ImportCodePage(page, true);
    } catch (const cp::Failure&) {
        return 0;
    }
    const cp::Code code = *imported.code;
    std::vector<cp::DataProblem> problems = cp::CheckWindows1252(code.DocumentFile(), imported.document, true);
    for (auto& p : cp::CheckWindows1252(code.IndexFile(), imported.index, false)) problems.push_back(std::move(p));
    for (auto& p : cp::CheckActiveContent(code.DocumentFile(), imported.document)) problems.push_back(std::move(p));
    for (auto& p : cp::CheckCodeFiles(code.DocumentFile(), imported.document, code.IndexFile(), imported.index)) {
        problems.push_back(std::move(p));
    }
    if (!problems.empty()) std::fprintf(stderr, "%s\n", cp::FormatProblem(problems.front()).c_str());
    FuzzCheck(problems.empty(), "an accepted page gives data that the checker passes");
    for (const cp::FoundHeading& heading : imported.headings) {
        FuzzCheck(imported.document.find(cp::AnchorOf(heading.text)) != std::string::npos, "every heading's anchor is found");
    }
    // Unless the written file needed pieces of its own taken out (a link
    // that only a browser's reading finds, so it was not made absolute):
    // taking them out can change what the page's own tag reader takes for words.
    const bool documentCleaned = std::any_of(imported.activeContent.begin(), imported.activeContent.end(),
                                             [&](const cp::DataProblem& piece) { return !piece.file.empty(); });
    FuzzCheck(documentCleaned || cp::PlainText(cp::WithoutInsertedAnchors(imported.document)) == cp::PlainText(imported.page),
              "the words outside the inserted anchors are the page's without its active content");
    return 0;
}
