// "Ir para" and the citation on both codes as imported from the government's
// compiled pages in the shared corpus.
#include "code_import.h"
#include "corpus_pages.h"
#include "index/index_lines.h"
#include "index/tree_building.h"
#include "reading/article_lookup.h"
#include "reading/citation.h"
#include "reading/part_query.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace cp {
namespace {

struct RealCode {
    std::string document;
    StructureTree tree;
};

class RealCodesArticlesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::array<std::string, 2> pages = {ReadCorpusFile(kPenalPage), ReadCorpusFile(kProcedurePage)};
        if (pages[0].empty() || pages[1].empty()) return;
        codes_ = std::make_unique<std::array<RealCode, 2>>();
        for (int code = 0; code < 2; ++code) {
            ImportedCode imported = ImportCodePage(pages[code]);
            BuildTree((*codes_)[code].tree, SplitIndexLines(imported.index));
            (*codes_)[code].document = std::move(imported.document);
        }
    }
    static void TearDownTestSuite() { codes_.reset(); }
    void SetUp() override {
        if (!codes_) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
    }

    // The heading that the text typed with `current` shown reaches, or "".
    static std::string Reached(int current, const char* text, int* code = nullptr) {
        const std::optional<PartQuery> query = ParsePartQuery(text);
        if (!query) return "(refused)";
        const int chosen = query->code.value_or(*Code::FromItem(current)).Item();
        if (code) *code = chosen;
        const StructureTree& tree = (*codes_)[chosen].tree;
        const std::optional<StructureTree::NodeId> node = FindArticle(tree, query->article);
        return node ? tree.At(*node).text : "";
    }

    static std::unique_ptr<std::array<RealCode, 2>> codes_;
};

std::unique_ptr<std::array<RealCode, 2>> RealCodesArticlesTest::codes_;

struct ReachCase {
    int current;
    const char* text;
    int code;
    const char* heading;  // "": the code holds no such article
};

TEST_F(RealCodesArticlesTest, EachAcceptedTextReachesItsArticle) {
    const ReachCase cases[] = {
        {0, "121", 0, "Art. 121 - Homic\xED" "dio simples"},
        {0, "art. 121", 0, "Art. 121 - Homic\xED" "dio simples"},
        {0, "Art 121.", 0, "Art. 121 - Homic\xED" "dio simples"},
        {0, "121-A", 0, "Art. 121-A - Feminic\xED" "dio"},
        {0, "121-a", 0, "Art. 121-A - Feminic\xED" "dio"},
        {0, "155 \xA7 4\xBA", 0, "Art. 155 - Furto"},
        {0, "155 par. 4", 0, "Art. 155 - Furto"},
        {0, "121 par\xE1grafo \xFAnico", 0, "Art. 121 - Homic\xED" "dio simples"},
        {0, "1\xBA", 0, "Art. 1\xBA - Anterioridade da Lei"},
        {0, "1o", 0, "Art. 1\xBA - Anterioridade da Lei"},
        {0, "CPP 41", 1, "Art. 41"},
        {1, "41", 1, "Art. 41"},
        {1, "cp 155", 0, "Art. 155 - Furto"},
        {1, "3\xBA-B", 1, "Art. 3\xBA-B"},
        {1, "3o-b", 1, "Art. 3\xBA-B"},
        {1, "CPP art. 28-A", 1, "Art. 28-A"},
        {1, "556", 1, "Art. 556 a 560"},
        {1, "558", 1, "Art. 556 a 560"},
        {1, "560", 1, "Art. 556 a 560"},
        {1, "561", 1, "Art. 561 e 562"},
        {1, "562", 1, "Art. 561 e 562"},
        {1, "811", 1, "Art. 811"},
        {0, "CPP 194", 1, ""},
        {0, "CPP 611", 1, ""},
        {1, "194", 1, ""},
        {1, "611", 1, ""},
        {0, "1.015", 0, ""},
        {0, "121-Z", 0, ""},
    };
    for (const ReachCase& c : cases) {
        int code = -1;
        EXPECT_EQ(Reached(c.current, c.text, &code), c.heading) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
    }
}

TEST_F(RealCodesArticlesTest, EveryArticleHeadingIsReachedByItsOwnNumber) {
    for (const RealCode& code : *codes_) {
        int articles = 0;
        for (StructureTree::NodeId id = 0; id < code.tree.Size(); ++id) {
            const std::optional<ArticleHeading> heading = ParseArticleHeading(code.tree.At(id).text);
            if (!heading) continue;
            ++articles;
            for (int number = heading->first; number <= heading->last; ++number)
                EXPECT_EQ(FindArticle(code.tree, {number, heading->letters}), id) << code.tree.At(id).text;
        }
        EXPECT_GT(articles, 300);
    }
}

TEST_F(RealCodesArticlesTest, TheAddressCarriesThePagesOwnAnchorWhereItHasOne) {
    const std::string penal(Code::Penal().PageAddress());
    const std::string procedure(Code::Procedure().PageAddress());
    EXPECT_EQ(ReferenceAddress(Code::Procedure(), "Art. 41", (*codes_)[1].document), procedure + "#art41");
    EXPECT_EQ(ReferenceAddress(Code::Procedure(), "Art. 3\xBA-B", (*codes_)[1].document), procedure + "#art3b");
    EXPECT_EQ(ReferenceAddress(Code::Penal(), "Art. 298", (*codes_)[0].document), penal + "#art298");
    EXPECT_EQ(ReferenceAddress(Code::Penal(), "Art. 155 - Furto", (*codes_)[0].document), penal);
}

}  // namespace
}  // namespace cp
