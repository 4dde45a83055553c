// Any bytes as a code's compiled page -> the whole import, in memory. A page
// the importer takes (gaps accepted, so that slices of the real pages get
// through) must give data that the checker passes, an anchor for every
// heading, and the page's words outside the inserted anchors.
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
#include "page_text.h"
#include "text/failure.h"
#include "text/section_html.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kHead =
    "<html><head><title>DEL2848compilado</title></head><body>\r\n"
    "<p>DECRETO-LEI N\xBA 2.848, DE 7 DE DEZEMBRO DE 1940.</p>\r\n"
    "<p>C\xF3" "digo Penal.</p>\r\n"
    "<p>PARTE GERAL</p>\r\n"
    "<p>T\xCDTULO I<br>DA APLICA\xC7\xC3O DA LEI PENAL</p>\r\n";
constexpr std::string_view kTail =
    "\r\n<p>Art. 361. Este C\xF3" "digo entrar\xE1 em vigor em 1\xBA de janeiro de 1942.</p>\r\n</body></html>\r\n";

// The page the input stands for.
std::string PageOf(std::string_view input) {
    const bool whole = (static_cast<unsigned char>(input.front()) & 7) == 0;
    input.remove_prefix(1);
    if (whole) return std::string(input);
    std::string page;
    page.reserve(kHead.size() + input.size() + kTail.size());
    return page.append(kHead).append(input).append(kTail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string page = PageOf(std::string_view(reinterpret_cast<const char*>(data), size));
    cp::ImportedCode imported;
    try {
        imported = cp::ImportCodePage(page, true);
    } catch (const cp::Failure&) {
        return 0;
    }
    const cp::CodeDescription& code = *imported.code;
    std::vector<cp::DataProblem> problems = cp::CheckWindows1252(code.documentFile, imported.document, true);
    for (auto& p : cp::CheckWindows1252(code.indexFile, imported.index, false)) problems.push_back(std::move(p));
    for (auto& p : cp::CheckActiveContent(code.documentFile, imported.document)) problems.push_back(std::move(p));
    for (auto& p : cp::CheckCodeFiles(code.documentFile, imported.document, code.indexFile, imported.index)) {
        problems.push_back(std::move(p));
    }
    if (!problems.empty()) std::fprintf(stderr, "%s\n", cp::FormatProblem(problems.front()).c_str());
    FuzzCheck(problems.empty(), "an accepted page gives data that the checker passes");
    for (const cp::FoundHeading& heading : imported.headings) {
        FuzzCheck(imported.document.find(cp::AnchorOf(heading.text)) != std::string::npos, "every heading's anchor is found");
    }
    FuzzCheck(cp::PlainText(cp::WithoutInsertedAnchors(imported.document)) == cp::PlainText(imported.source),
              "the words outside the inserted anchors are the page's");
    return 0;
}
