#include "reading/part_query.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

namespace cp {
namespace {

struct QueryCase {
    const char* text;
    int code;  // -1: not named
    const char* id;
    const char* citation;
};

void ExpectRead(std::span<const QueryCase> cases) {
    for (const QueryCase& c : cases) {
        const std::optional<PartQuery> query = ParsePartQuery(c.text);
        ASSERT_TRUE(query) << c.text;
        EXPECT_EQ(query->code, Code::FromItem(c.code)) << c.text;
        EXPECT_EQ(query->id, c.id) << c.text;
        EXPECT_EQ(query->citation, c.citation) << c.text;
    }
}

TEST(ParsePartQuery, ReadsEveryFormLawyersWrite) {
    const QueryCase cases[] = {
        {"155", -1, "art155", "art. 155"},
        {"art. 155", -1, "art155", "art. 155"},
        {"Artigo 155.", -1, "art155", "art. 155"},
        {"1.015", -1, "art1015", "art. 1015"},
        {"1\xBA", -1, "art1", "art. 1\xBA"},
        {"1o", -1, "art1", "art. 1\xBA"},
        {"121 A", -1, "art121a", "art. 121-A"},
        {"121A", -1, "art121a", "art. 121-A"},
        {"121-a", -1, "art121a", "art. 121-A"},
        {"3\xBA-B par\xE1grafo \xFAnico", -1, "art3b_par1u", "art. 3\xBA-B, par\xE1grafo \xFAnico"},
        {"155, \xA7 4\xBA, I", -1, "art155_par4_inc1", "art. 155, \xA7 4\xBA, I"},
        {"CP, art. 155, \xA7 4\xBA, I", 0, "art155_par4_inc1", "art. 155, \xA7 4\xBA, I"},
        {"art. 155, \xA7 4\xBA, I, do C\xF3" "digo Penal", 0, "art155_par4_inc1", "art. 155, \xA7 4\xBA, I"},
        {"cpp 386, VII", 1, "art386_cpt_inc7", "art. 386, VII"},
        {"C\xF3" "digo Penal 155", 0, "art155", "art. 155"},
        {"codigo de processo penal art 3o-b", 1, "art3b", "art. 3\xBA-B"},
        {"C\xF3" "digo Processo Penal, art. 41", 1, "art41", "art. 41"},
        {"155 do CPP", 1, "art155", "art. 155"},
        {"cp 121 \xA7 2\xBA-A", 0, "art121_par2a", "art. 121, \xA7 2\xBA-A"},
        {"cp 121 \xA7 2-a", 0, "art121_par2a", "art. 121, \xA7 2\xBA-A"},
        {"cp 155 \xA7 9\xBA", 0, "art155_par9", "art. 155, \xA7 9\xBA"},
        {"155 \xA7 4\xB0", -1, "art155_par4", "art. 155, \xA7 4\xBA"},
        {"155 \xA7 4o", -1, "art155_par4", "art. 155, \xA7 4\xBA"},
        {"155 \xA7" "10", -1, "art155_par10", "art. 155, \xA7 10"},
        {"155 par. 4", -1, "art155_par4", "art. 155, \xA7 4\xBA"},
        {"155 par\xE1grafo 4\xBA", -1, "art155_par4", "art. 155, \xA7 4\xBA"},
        {"121 PAR\xC1GRAFO \xDANICO", -1, "art121_par1u", "art. 121, par\xE1grafo \xFAnico"},
        {"\xA7 4\xBA do art. 155", -1, "art155_par4", "art. 155, \xA7 4\xBA"},
        {"inciso I do \xA7 4\xBA do art. 155 do CP", 0, "art155_par4_inc1", "art. 155, \xA7 4\xBA, I"},
        {"155 \xA7 4 inciso iv", -1, "art155_par4_inc4", "art. 155, \xA7 4\xBA, IV"},
        {"155 \xA7 4 inc. IV", -1, "art155_par4_inc4", "art. 155, \xA7 4\xBA, IV"},
        {"art. 5\xBA, XLVII, a", -1, "art5_cpt_inc47_ali1", "art. 5\xBA, XLVII, a"},
        {"art. 5\xBA, XLVII, al\xEDnea a", -1, "art5_cpt_inc47_ali1", "art. 5\xBA, XLVII, a"},
        {"121, \xA7 2\xBA, III, b)", -1, "art121_par2_inc3_ali2", "art. 121, \xA7 2\xBA, III, b"},
        {"7, \xA7 2\xBA, c", -1, "art7_par2_ali3", "art. 7\xBA, \xA7 2\xBA, c"},
        {"1, I, a, 2", -1, "art1_cpt_inc1_ali1_ite2", "art. 1\xBA, I, a, 2"},
        {"1, I, a, item 2", -1, "art1_cpt_inc1_ali1_ite2", "art. 1\xBA, I, a, 2"},
        {"art. 155, caput, do C\xF3" "digo Penal", 0, "art155_cpt", "art. 155, caput"},
        {"ART. 155 DO C\xD3" "DIGO PENAL", 0, "art155", "art. 155"},
        {"  155  ,  \xA7  4\xBA ,  I  ", -1, "art155_par4_inc1", "art. 155, \xA7 4\xBA, I"},
    };
    ExpectRead(cases);
}

// The article forms that Ir para took before it read parts.
TEST(ParsePartQuery, ReadsTheArticleFormsIrParaHasAlwaysTaken) {
    const QueryCase cases[] = {
        {"  121  ", -1, "art121", "art. 121"},
        {"Art 121", -1, "art121", "art. 121"},
        {"ART.121", -1, "art121", "art. 121"},
        {"artigo 121", -1, "art121", "art. 121"},
        {"1\xB0", -1, "art1", "art. 1\xBA"},
        {"121.", -1, "art121", "art. 121"},
        {"Art. 5\xBA.", -1, "art5", "art. 5\xBA"},
        {"3o-b", -1, "art3b", "art. 3\xBA-B"},
        {"155 \xA7" "4", -1, "art155_par4", "art. 155, \xA7 4\xBA"},
        {"121 paragrafo unico", -1, "art121_par1u", "art. 121, par\xE1grafo \xFAnico"},
        {"121 par. \xFAnico", -1, "art121_par1u", "art. 121, par\xE1grafo \xFAnico"},
        {"CPP 41", 1, "art41", "art. 41"},
        {"CPP41", 1, "art41", "art. 41"},
        {"CPP art. 3\xBA-B", 1, "art3b", "art. 3\xBA-B"},
        {"CP 121", 0, "art121", "art. 121"},
        {"cp art. 155 \xA7 4\xBA", 0, "art155_par4", "art. 155, \xA7 4\xBA"},
    };
    ExpectRead(cases);
    for (const char* text : {"   ", "CPP", "121 furto", "121-ABC", "121 \xA7 0", "CPX 41", "12 34"})
        EXPECT_FALSE(ParsePartQuery(text)) << text;
}

TEST(ParsePartQuery, RefusesWhatNamesNoPart) {
    const char* refused[] = {
        "", "art.", "Furto", "\xA7 4\xBA", "0", "155 \xA7", "155 \xA7 4 \xA7 5", "CP CPP 155", "155 156",
        "155, IIII", "155, caput, \xA7 1\xBA", "155 inciso", "155 item 2", "155 xyz",
    };
    for (const char* text : refused) EXPECT_FALSE(ParsePartQuery(text)) << text;
}

}  // namespace
}  // namespace cp
