#pragma once

#include "code_import.h"
#include "source_decoding.h"
#include "text/source_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// A non-compiled page of a code (del2848.htm, del3689.htm): every earlier
// wording kept, struck, before the one that replaced it. Read in either form
// the corpus holds: the government's own page or a parser's re-serialised
// copy of it (hex references, `<tbody>`, no `</html>`).
struct ImportedWordingPage {
    std::optional<Code> code;  // none only before the page is read
    SourceEncoding encoding = SourceEncoding::Cp1252;
    ReplacedControls controls;  // see DecodedSource
    std::string page;    // Windows-1252, what a browser would run taken out
    CodeSource origin;   // the page's file, for the wordings file
};

// The keys ("155", "121-A", "556") of every article the page opens, struck
// or not, in page order, each once.
std::vector<std::string> PageArticleKeys(const std::vector<TextLine>& lines);

// Throws Failure (UTF-8 message) for a page that is no code's, whose last
// article is not the code's last, or that lacks an article the compiled
// page of the same code has. `compiled` holds both codes' compiled pages.
// A page holding more articles than the compiled one is fine.
ImportedWordingPage ImportWordingPage(std::string_view bytes, const std::vector<ImportedCode>& compiled);

}  // namespace cp
