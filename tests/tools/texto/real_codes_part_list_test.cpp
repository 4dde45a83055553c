// Every line of `dispositivo --lista`, given back to `dispositivo`, finds that
// very part, in both codes imported from the shared corpus.
#include "imported_corpus_codes.h"
#include "index/index_lines.h"
#include "index/tree_building.h"
#include "part_command.h"
#include "reading/article_lookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cp::texto {
namespace {

TEST(RealCodesPartList, EveryListedCitationRoundTripsToItsPart) {
    const ImportedCorpusCodes* codes = CorpusCodes();
    if (!codes) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
    for (int code = 0; code < 2; ++code) {
        const ImportedCode& imported = code == 0 ? *codes->penal : *codes->procedure;
        StructureTree index;
        BuildTree(index, SplitIndexLines(imported.index));
        const CodeParts parts = BuildCodeParts(imported.document);
        const std::vector<std::string> list = PartCitationList(parts, code);
        EXPECT_GT(list.size(), parts.articles.size() * 3) << code;
        for (const std::string& line : list) {
            const std::optional<PartQuery> query = ParsePartQuery(line);
            ASSERT_TRUE(query) << line;
            EXPECT_EQ(query->code, code) << line;
            const PartLookup lookup = LookUpPart(index, parts, *query);
            ASSERT_TRUE(lookup.Found() && lookup.article) << line;
            const std::string found = lookup.part ? PartCitation(*lookup.article, *lookup.part) : ArticleCitation(*lookup.article);
            EXPECT_EQ(WithCodeName(found, code), line);
        }
    }
}

}  // namespace
}  // namespace cp::texto
