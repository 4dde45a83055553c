#pragma once

#include "reading/article_parts.h"
#include "search/mark_walk.h"
#include "text/struck_text.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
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
    std::size_t occurrences = 0;  // in articles
    std::size_t articles = 0;     // distinct articles that hold one
    std::size_t outside = 0;      // occurrences outside any article, in headings
};

// The list of occurrences of a search: one row per stop of F3's walk, in the
// order of the code, with the citation of the part that holds it ("art. 157,
// § 2º, VII", from the parts of the article) or, in a heading, the heading's
// (HeadingCitation, "(redação anterior)" behind it when struck); its context, made
// when first asked for; and whether it is in struck wording.
class OccurrenceList {
public:
    // Every row at once, or none until Extend adds them: a long list is
    // built a little at a time so that the window keeps answering.
    enum class Building { AtOnce, Later };

    // `document` is the code's whole document, `parts` its parts; the
    // sections are those of the listed headings of a search of it. All three
    // must outlive the list.
    OccurrenceList(ListedSections& sections, std::string_view document, const CodeParts& parts,
                   Building building = Building::AtOnce);

    // Adds the next `rows` rows at most; true when the list is complete.
    bool Extend(std::size_t rows);
    bool Complete() const { return !next_.has_value(); }

    std::size_t Size() const { return rows_.size(); }
    // The stop of F3's walk, and the same occurrence as a mark of the
    // innermost listed heading whose section holds it: what a chosen row shows.
    const MarkStop& Stop(std::size_t row) const { return rows_[row].stop; }
    const MarkStop& ShownStop(std::size_t row) const { return rows_[row].shown; }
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
        MarkStop shown;
        std::size_t begin = 0;  // the mark's bytes in the sections' text
        std::size_t end = 0;
        std::string citation;
        bool struck = false;
    };

    ListedSections& sections_;
    const CodeParts& parts_;
    StruckTextOffsets toDocument_;   // when the struck wording is hidden
    std::vector<SourceSpan> struck_;  // when it is shown
    std::vector<std::string_view> listed_;
    std::vector<std::size_t> sectionBegins_;
    std::optional<MarkStop> next_;  // of the walk, for the next row
    std::unordered_set<std::string_view> articles_;
    std::vector<Row> rows_;
    OccurrenceCounts counts_;
};

// "95 ocorrências em 53 artigos", "1 ocorrência em 1 artigo", "2 ocorrências
// em títulos", and with both "778 ocorrências: 767 em 349 artigos e 11 em
// títulos": the total, then those in articles and those in headings.
std::string CountsText(const OccurrenceCounts& counts);

// How an occurrence in a heading is cited: "Capítulo III do Título IX do
// Livro I", the heading's keyword and number, then those of each listed
// ancestor. With `unlisted`, a heading's text written inside the section of
// listed[heading] (a struck earlier wording), that heading is named first,
// with the listed ones of a higher rank behind it.
std::string HeadingCitation(std::span<const std::string_view> listed, std::size_t heading,
                            std::string_view unlisted = {});

// How many rows the list of a search for `find` of the document that `cuts`
// are cut from has, its struck wording hidden as `options` say: what the
// other code holds.
std::size_t CountOccurrences(SectionCuts& cuts, std::span<const std::string_view> indexLines, std::string_view find,
                             const MatchOptions& options);

}  // namespace cp
