#pragma once

#include "index/structure_tree.h"
#include "reading/article_number.h"
#include "reading/article_parts.h"
#include "reading/part_query.h"

#include <optional>
#include <string>
#include <vector>

namespace cp {

// The first heading of the tree that stands for the article, a range heading
// counting for every number in its range.
std::optional<StructureTree::NodeId> FindArticle(const StructureTree& tree, const ArticleNumber& article);

// The heading texts from the top level down to `node`, which comes last.
std::vector<std::string> PathTo(const StructureTree& tree, StructureTree::NodeId node);

// What a code has of a query: the article as the index lists it (a range
// heading holding its number), and the part from the code's parts.
struct PartLookup {
    bool articleListed = false;
    const Article* article = nullptr;
    std::optional<std::size_t> part;  // none when the query asks the article alone
    // When the index lists the article only through a range heading ("Art.
    // 556 a 560" for 558) and the page has no article of its own for it: the
    // page's article where the range is written, which carries the range's
    // text ("Art. 556. a Art. 560 (Revogado ...)"); none otherwise.
    const Article* range = nullptr;
    bool asksPart = false;
    bool Found() const { return articleListed && (!asksPart || part); }
};
PartLookup LookUpPart(const StructureTree& index, const CodeParts& parts, const PartQuery& query);

// Ir para's message for what `code` lacks, Windows-1252: "Dispositivo não
// encontrado: art. 155, § 9º, do Código Penal" or "Artigo não encontrado:
// art. 194 do Código de Processo Penal", then, when the other code has it,
// a line "O Código Penal tem o art. 155, § 4º.".
std::string MissingPartMessage(const PartQuery& query, Code code, const PartLookup& lookup, bool otherCodeHasIt);

}  // namespace cp
