#pragma once

#include "page_text.h"
#include "text/code.h"

#include <string_view>
#include <vector>

namespace cp {

// One of the two codes: how its compiled page is recognised. Its files in
// the data directory are the code's (Code::DocumentFile, Code::IndexFile).
struct CodeDescription {
    Code code;
    std::string_view name;          // for messages (UTF-8)
    std::string_view number;        // the decree's number without dots: "2848"
    std::string_view lastArticle;   // the article the complete page ends with
};

const CodeDescription& PenalCode();
const CodeDescription& ProcedureCode();

// The code whose decree the page's title or header names, or nullptr when it
// names neither or both.
const CodeDescription* IdentifyCode(const std::vector<TextLine>& lines);

}  // namespace cp
