#include "search/occurrence_row.h"

#include "search/search_topics.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace cp {
namespace {

// One long article, so that the context is cut on both sides.
const std::string kDocument =
    "<A NAME=\"Art. 1\xBA\"></A><p>Art. 1\xBA N\xE3o h\xE1 crime sem lei anterior que o defina, nem pena sem "
    "pr\xE9via comina\xE7\xE3o legal, na reda\xE7\xE3o dada pela lei nova de 2019.</p>";

std::vector<std::string> Rows(std::string_view find, int code) {
    const std::vector<std::string_view> index = {"Art. 1\xBA"};
    ListedSections sections(kDocument, CollectMatchingLines(kDocument, index, find), find, {});
    const CodeParts parts = BuildCodeParts(kDocument);
    const OccurrenceList list(sections, kDocument, parts);
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < list.Size(); ++row) rows.push_back(OccurrenceRowText(list, row, *Code::FromItem(code)));
    return rows;
}

TEST(OccurrenceRowText, NamesTheCodeAndCutsTheContextBetweenWordsWithAnEllipsisOnlyWhereWordsWereLeftOut) {
    const struct {
        const char* find;
        int code;
        const char* row;
    } cases[] = {
        {"comina", 0,
         "art. 1\xBA, caput, do C\xF3" "digo Penal\t\x85" "o defina, nem pena sem pr\xE9via \xAB" "comina\xBB\xE7\xE3o legal, na "
         "reda\xE7\xE3o dada\x85"},
        {"crime", 1, "art. 1\xBA, caput, do C\xF3" "digo de Processo Penal\tArt. 1\xBA N\xE3o h\xE1 \xAB" "crime\xBB sem lei "
                     "anterior que o\x85"},
        {"2019", 0, "art. 1\xBA, caput, do C\xF3" "digo Penal\t\x85reda\xE7\xE3o dada pela lei nova de \xAB" "2019\xBB."},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> rows = Rows(c.find, c.code);
        ASSERT_EQ(rows.size(), 1u) << c.find;
        EXPECT_EQ(rows[0], c.row) << c.find;
    }
}

}  // namespace
}  // namespace cp
