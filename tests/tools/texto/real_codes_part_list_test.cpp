// Every line of `dispositivo --lista`, given back to `dispositivo`, finds that
// very part, in both codes imported from the shared corpus.
#include "imported_corpus_codes.h"
#include "index/index_lines.h"
#include "index/tree_building.h"
#include "part_command.h"
#include "reading/article_lookup.h"
#include "reading/citation.h"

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
        const std::vector<std::string> list = PartCitationList(parts, *Code::FromItem(code));
        EXPECT_GT(list.size(), parts.articles.size() * 3) << code;
        for (const std::string& line : list) {
            const std::optional<PartQuery> query = ParsePartQuery(line);
            ASSERT_TRUE(query) << line;
            EXPECT_EQ(query->code, Code::FromItem(code)) << line;
            const PartLookup lookup = LookUpPart(index, parts, *query);
            ASSERT_TRUE(lookup.Found() && lookup.article) << line;
            const std::string found = lookup.part ? PartCitation(*lookup.article, *lookup.part) : ArticleCitation(*lookup.article);
            EXPECT_EQ(WithCodeName(found, *Code::FromItem(code)), line);
        }
    }
}

// The page writes "Art. 556. a Art. 560 (Revogado ...)" once for the index's
// "Art. 556 a 560": an article inside the range is shown by that text.
TEST(RealCodesPartList, AnArticleListedOnlyByARangeIsShownByTheRangesText) {
    const ImportedCorpusCodes* codes = CorpusCodes();
    if (!codes) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
    StructureTree index;
    BuildTree(index, SplitIndexLines(codes->procedure->index));
    const CodeParts parts = BuildCodeParts(codes->procedure->document);
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {
        {"cpp 558", "Art. 556. a Art. 560 (Revogado pela Lei n\xBA 8.658, de 26.5.1993)"},
        {"cpp 560", "Art. 556. a Art. 560 (Revogado pela Lei n\xBA 8.658, de 26.5.1993)"},
        {"cpp 562", "Art. 561. e Art. 562. (Revogado pela Lei n\xBA 8.658, de 26.5.1993)"},
    };
    for (const auto& c : cases) {
        const std::optional<PartQuery> query = ParsePartQuery(c.typed);
        ASSERT_TRUE(query) << c.typed;
        const PartLookup lookup = LookUpPart(index, parts, *query);
        EXPECT_TRUE(lookup.Found()) << c.typed;
        EXPECT_EQ(lookup.article, nullptr) << c.typed;
        ASSERT_NE(lookup.range, nullptr) << c.typed;
        EXPECT_EQ(PartTextLines(parts, *lookup.range, std::nullopt), std::vector<std::string>{c.text}) << c.typed;
    }
    // An article of its own, and the range's first article, have no range.
    for (const char* typed : {"cpp 41", "cpp 556"}) {
        const PartLookup lookup = LookUpPart(index, parts, *ParsePartQuery(typed));
        EXPECT_NE(lookup.article, nullptr) << typed;
        EXPECT_EQ(lookup.range, nullptr) << typed;
    }
}

}  // namespace
}  // namespace cp::texto
