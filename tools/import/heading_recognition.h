#pragma once

#include "page_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// A heading of the code as the page shows it, before its text is settled.
struct FoundHeading {
    int level = 7;
    std::string label;       // "CAPÍTULO I", "Seção II", "PARTE GERAL", "Art. 155", "Art. 556 a 560"
    std::string name;        // a keyword heading's name, an article's epigraph; may be empty
    std::string articleKey;  // articles only: "155", "121-A"
    std::size_t anchorAt = 0;  // page offset of the heading's first text
    std::string text;        // the heading text, once settled
};

struct ArticleLabel {
    std::string key;    // "1", "121-A"
    std::string label;  // "Art. 1º", "Art. 121-A", "Art. 556 a 560"
};

// The label of a line that opens an article ("Art. 1º -", "Art 187.",
// "Art. 121-A.", "Art. 556. a Art. 560"), or nothing.
std::optional<ArticleLabel> ParseArticleLabel(std::string_view line);

// The keyword heading a line opens ("TÍTULO II", "SEÇÃO I", "PARTE GERAL",
// "CAPÍTULO II-A", "TÍTULO ÚNICO"), its keyword in the stored case, or nothing.
// `rest` receives what follows the heading's number on the same line.
std::optional<std::string> ParseKeywordLabel(std::string_view line, int& level, std::string& rest);

// Removes amendment notes in parentheses at the end ("(Redação dada pela Lei
// nº ...)", "(Incluído ...)", "(Vigência)"), unless nothing else would remain.
std::string WithoutTrailingNotes(std::string_view text);

// Every heading of today's code, in page order: keyword headings with their
// names, and one level-7 heading per article, anchored at its epigraph when it
// has one. Struck lines are old wording and open no heading.
std::vector<FoundHeading> RecognizeHeadings(const std::vector<TextLine>& lines);

}  // namespace cp
