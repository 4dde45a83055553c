#include "text/heading_level.h"

#include <gtest/gtest.h>

namespace {

struct LevelCase {
    const char* text;
    int level;
};

class HeadingLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(HeadingLevelTest, LevelComesFromTheLeadingKeywordIgnoringCase) {
    EXPECT_EQ(cp::HeadingLevel(GetParam().text), GetParam().level) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Keywords, HeadingLevelTest, ::testing::Values(
    LevelCase{"PARTE GERAL", 0}, LevelCase{"Parte Especial", 0}, LevelCase{"PARTES", 0}, LevelCase{"PARTE", 0},
    LevelCase{"LIVRO I", 1}, LevelCase{"livro", 1},
    LevelCase{"T\xCDTULO II", 2}, LevelCase{"T\xEDtulo II", 2},
    LevelCase{"SUBT\xCDTULO", 3}, LevelCase{"SUBT\xCDTULO I", 3}, LevelCase{"subt\xEDtulo i", 3},
    LevelCase{"CAP\xCDTULO IV", 4}, LevelCase{"cap\xEDtulo iv", 4},
    LevelCase{"Se\xE7\xE3o I", 5}, LevelCase{"SE\xC7\xC3O I", 5}, LevelCase{"se\xE7\xE3o", 5},
    LevelCase{"Subse\xE7\xE3o II", 6}, LevelCase{"subse\xE7\xE3o ii", 6}, LevelCase{"SUBSE\xC7\xC3O", 6}));

INSTANTIATE_TEST_SUITE_P(NoKeyword, HeadingLevelTest, ::testing::Values(
    LevelCase{"TITULO I", 7}, LevelCase{"CAPITULO I", 7}, LevelCase{"SECAO I", 7}, LevelCase{"SEC\xC7\xC3O I", 7},
    LevelCase{"Art. 1\xBA", 7}, LevelCase{"", 7}, LevelCase{" CAP\xCDTULO I", 7}, LevelCase{"\tPARTE", 7},
    LevelCase{"\xA0PARTE", 7}, LevelCase{"PART", 7}, LevelCase{"CAP\xCDTUL", 7}, LevelCase{"SUBSE\xC7\xC3", 7},
    LevelCase{"Das Penas", 7}));

}  // namespace
