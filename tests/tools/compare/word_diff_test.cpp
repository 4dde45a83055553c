#include "word_diff.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cp {
namespace {

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// The changes of `before` to `after`, one string, lines joined by " | ".
std::string Diff(std::string_view before, std::string_view after, std::size_t context) {
    const std::vector<std::string> a = Words(before), b = Words(after);
    std::string joined;
    for (const std::string& line : FormatWordDiff(a, b, DiffWords(a, b), context)) joined += (joined.empty() ? "" : " | ") + line;
    return joined;
}

struct DiffCase {
    const char* before;
    const char* after;
    std::size_t context;
    const char* shown;
};

class WordDiffTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(WordDiffTest, ShowsTheChangedWordsWithTheirContext) {
    const DiffCase& c = GetParam();
    EXPECT_EQ(Diff(c.before, c.after, c.context), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordDiffTest,
    ::testing::Values(DiffCase{"a b c", "a b c", 2, ""},
                      DiffCase{"pena de seis a vinte anos", "pena de sete a vinte anos", 2, "pena de [-seis-]{+sete+} a vinte ..."},
                      DiffCase{"um dois tres quatro cinco seis", "um dois tres quatro cinco seis sete", 2, "... cinco seis {+sete+}"},
                      DiffCase{"zero um dois", "um dois", 1, "[-zero-] um ..."},
                      DiffCase{"", "novo texto", 3, "{+novo texto+}"},
                      DiffCase{"texto velho", "", 3, "[-texto velho-]"},
                      DiffCase{"a x b c d e f g y h", "a b c d e f g h", 1, "a [-x-] b ... | ... g [-y-] h"},
                      DiffCase{"a x b c y d", "a b c d", 1, "a [-x-] b c [-y-] d"}));

TEST(WordDiff, FindsAShortestScriptBetweenInterleavedTexts) {
    const std::vector<std::string> a = Words("a b c a b b a"), b = Words("c b a b a c");
    std::size_t edits = 0;
    std::vector<std::string> rebuilt;
    for (const DiffRun& run : DiffWords(a, b)) {
        if (run.kind != DiffRun::Kind::Same) edits += run.end - run.begin;
        if (run.kind != DiffRun::Kind::Removed) {
            for (std::size_t i = run.begin; i < run.end; ++i) rebuilt.push_back(run.kind == DiffRun::Kind::Same ? a[i] : b[i]);
        }
    }
    EXPECT_EQ(edits, 5u);  // the classic example: D = 5
    EXPECT_EQ(rebuilt, b);
}

TEST(WordDiff, ShowsATextRewrittenWholeAsReplacedWhole) {
    std::vector<std::string> before, after;
    for (int i = 0; i < 3000; ++i) {
        before.push_back("a" + std::to_string(i));
        after.push_back("b" + std::to_string(i));
    }
    before.push_back("fim");
    after.push_back("fim");
    const std::vector<DiffRun> runs = DiffWords(before, after);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].kind, DiffRun::Kind::Removed);
    EXPECT_EQ(runs[0].end, 3000u);
    EXPECT_EQ(runs[1].kind, DiffRun::Kind::Added);
    EXPECT_EQ(runs[1].end, 3000u);
    EXPECT_EQ(runs[2].kind, DiffRun::Kind::Same);
}

}  // namespace
}  // namespace cp
