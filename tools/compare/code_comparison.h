#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cp {

struct ChangedArticle {
    std::string heading;               // the new heading text
    std::vector<std::string> changes;  // word differences, "[-old-]{+new+}" with some context
};

struct RenamedHeading {
    std::string before;
    std::string after;
};

// What changed in one code between two imports. Texts are Windows-1252.
struct CodeChanges {
    std::vector<std::string> addedArticles;    // heading texts, in the new order
    std::vector<std::string> removedArticles;  // heading texts, in the old order
    std::vector<ChangedArticle> changedArticles;
    std::vector<std::string> addedHeadings;
    std::vector<std::string> removedHeadings;
    std::vector<RenamedHeading> renamedHeadings;

    bool Empty() const;
};

// Compares one code's document and index of an earlier import with a later
// one. An article is known by its label ("Art. 121-A"), whatever its epigraph,
// and its text is its section's words as shown: mark-up and blanks do not
// count. Other headings are known by the labels of their path ("PARTE
// ESPECIAL / TÍTULO I / CAPÍTULO II"); a new name under the same path is a
// renaming.
CodeChanges CompareCode(std::string_view oldDocument, std::string_view oldIndex, std::string_view newDocument,
                        std::string_view newIndex);

// "Código Penal: 2 artigos alterados, 1 incluído, 0 excluídos", and the other
// headings' changes when there are any.
std::string ChangeSummary(std::string_view codeName, const CodeChanges& changes);

}  // namespace cp
