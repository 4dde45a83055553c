#pragma once

#include "reading/article_parts.h"
#include "search/mark_walk.h"
#include "text/struck_text.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// An occurrence with some 60 characters of the text around it, as written
// (Windows-1252), and where the occurrence stands in it.
struct OccurrenceContext {
    std::string text;
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct OccurrenceCounts {
    std::size_t occurrences = 0;
    std::size_t articles = 0;  // distinct articles that hold one
    std::size_t outside = 0;   // occurrences outside any article, in headings
};

// The list of occurrences of a search: one row per stop of F3's walk, in the
// order of the code, with the citation of the part that holds it ("art. 157,
// § 2º, VII", from the parts of the article) or, outside any article, its
// heading's path ("Livro I, Título IX, Capítulo III"); its context, made
// when first asked for; and whether it is in struck wording.
class OccurrenceList {
public:
    // `document` is the code's whole document, `parts` its parts; the
    // sections are those of the listed headings of a search of it.
    OccurrenceList(ListedSections& sections, std::string_view document, const CodeParts& parts);

    std::size_t Size() const { return rows_.size(); }
    const MarkStop& Stop(std::size_t row) const { return rows_[row].stop; }
    const std::string& Citation(std::size_t row) const { return rows_[row].citation; }
    bool Struck(std::size_t row) const { return rows_[row].struck; }
    OccurrenceContext Context(std::size_t row) const;
    const OccurrenceCounts& Counts() const { return counts_; }
    // The row of the occurrence that a stop in any listed section marks, none
    // when it is none of the list's.
    std::optional<std::size_t> RowOf(const MarkStop& stop) const;

private:
    struct Row {
        MarkStop stop;
        std::size_t begin = 0;  // the mark's bytes in the sections' text
        std::size_t end = 0;
        std::string citation;
        bool struck = false;
    };

    ListedSections& sections_;
    std::vector<Row> rows_;
    OccurrenceCounts counts_;
};

// "95 ocorrências em 53 artigos", "... e 3 em títulos", "1 ocorrência em 1 artigo".
std::string CountsText(const OccurrenceCounts& counts);

// The path of a heading outside any article: "Livro I, Título IX,
// Capítulo III", made of each listed ancestor's keyword and number.
std::string HeadingPath(std::span<const std::string_view> listed, std::size_t heading);

// How many rows the list of a search of `document` for `find` has: what
// the other code holds.
std::size_t CountOccurrences(std::string_view document, std::span<const std::string_view> indexLines,
                             std::string_view find, const MatchOptions& options);

}  // namespace cp
