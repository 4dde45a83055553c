#pragma once

#include "code_pages.h"
#include "heading_recognition.h"
#include "source_decoding.h"
#include "text/source_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// One code made into its data files.
struct ImportedCode {
    const CodeDescription* code = nullptr;
    SourceEncoding encoding = SourceEncoding::Cp1252;
    std::string source;    // the page in Windows-1252, before any change
    std::string document;  // the page with anchors, absolute links and a charset
    std::string index;     // the heading texts, one per line, CR LF
    std::vector<FoundHeading> headings;
    CodeSource origin;     // the page's file, for origem.txt
};

// Reads a compiled page of either code. Throws Failure (UTF-8 message) for a
// file that is not text, not one of the two codes, cut short, or without
// headings.
ImportedCode ImportCodePage(std::string_view bytes);

// The index file's text for these headings.
std::string IndexText(const std::vector<FoundHeading>& headings);

}  // namespace cp
