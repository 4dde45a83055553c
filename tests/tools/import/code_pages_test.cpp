#include "code_pages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cp {
namespace {

std::vector<TextLine> Lines(std::vector<std::string> texts) {
    std::vector<TextLine> lines;
    for (std::string& text : texts) lines.push_back({std::move(text)});
    return lines;
}

TEST(IdentifyCode, IsTheOneCodeWhoseDecreeTheHeaderNames) {
    struct Case {
        std::vector<std::string> header;
        std::optional<Code> code;
    };
    const Case cases[] = {
        {{"DEL2848compilado", "Presid\xEA" "ncia da Rep\xFA" "blica"}, Code::Penal()},
        {{"Presid\xEA" "ncia da Rep\xFA" "blica", "DECRETO-LEI N\xBA 3.689, DE 3 DE OUTUBRO DE 1941."}, Code::Procedure()},
        {{"Decreto-Lei no 2.848, de 7 de dezembro de 1940"}, Code::Penal()},
        {{"Del3689"}, Code::Procedure()},
        {{"Lei 8.069"}, std::nullopt},
        {{"DEL2848", "DEL3689"}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(IdentifyCode(Lines(c.header)), c.code) << c.header.front();
}

TEST(IdentifyCode, LooksOnlyAtTheTitleAndTheHeader) {
    std::vector<std::string> page(40, "Art. 1\xBA Texto.");
    page.push_back("DEL2848");
    EXPECT_EQ(IdentifyCode(Lines(page)), std::nullopt);
}

TEST(CodePages, NameEachCodeInTheImportersMessages) {
    EXPECT_EQ(MessageName(Code::Penal()), "C\xC3\xB3" "digo Penal");
    EXPECT_EQ(MessageName(Code::Procedure()), "C\xC3\xB3" "digo de Processo Penal");
    EXPECT_EQ(EveryCodeNamed(), "do C\xC3\xB3" "digo Penal (Decreto-Lei n\xC2\xBA 2.848) nem a do C\xC3\xB3"
                                "digo de Processo Penal (Decreto-Lei n\xC2\xBA 3.689)");
    EXPECT_EQ(LastArticle(Code::Penal()), "361");
    EXPECT_EQ(LastArticle(Code::Procedure()), "811");
}

}  // namespace
}  // namespace cp
