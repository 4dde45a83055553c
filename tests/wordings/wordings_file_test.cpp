#include "wordings/wordings_file.h"

#include "text/failure.h"
#include "wordings_file_variants.h"

#include <gtest/gtest.h>

namespace cp {
namespace {

using red_variants::Variant;

std::string Refusal(std::string_view text) {
    try {
        ReadWordingsFile(text, Code::Penal());
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "(read)";
}

TEST(WordingsFileTest, ReadsTheGoodFile) {
    const CodeWordings wordings = ReadWordingsFile(red_variants::GoodFile(), Code::Penal());
    ASSERT_TRUE(wordings.FindArticle({122, ""}));
    EXPECT_EQ(wordings.acts.Acts().size(), 1u);
}

class RefusedWordingsFile : public testing::TestWithParam<Variant> {};

TEST_P(RefusedWordingsFile, IsRefusedWithItsLine) { EXPECT_EQ(Refusal(GetParam().text), GetParam().message); }

INSTANTIATE_TEST_SUITE_P(Variants, RefusedWordingsFile, testing::ValuesIn(red_variants::RefusedVariants()),
                         [](const testing::TestParamInfo<Variant>& info) { return info.param.name; });

TEST(WordingsFileTest, WritesArticlesInTheOrderOfTheirNumbers) {
    CodeWordings wordings = ReadWordingsFile(red_variants::GoodFile(), Code::Penal());
    std::swap(wordings.articles[0], wordings.articles[1]);
    const CodeSource page{"del2848.htm", 100, "abc", "2025-10-27", "", ""};
    EXPECT_EQ(WriteWordingsFile(wordings, page), red_variants::GoodFile());
}

}  // namespace
}  // namespace cp
