#include "article_gaps.h"

#include "index/index_lines.h"
#include "reading/article_number.h"
#include "text/cp1252.h"
#include "text/trim.h"

#include <algorithm>
#include <map>
#include <optional>

namespace cp {
namespace {

// Articles that the compiled pages leave out on purpose: the page of the
// Código de Processo Penal skips two revoked ones, and the Código Penal's runs
// from 359-R to 359-T.
struct KnownAbsence {
    Code code;
    int number;
    char letter;  // 0 for the plain number
};
constexpr KnownAbsence kKnownAbsences[] = {
    {Code::Procedure(), 194, 0}, {Code::Procedure(), 611, 0}, {Code::Penal(), 359, 'S'}};

// A message names this many; a page that lacks more is no code's page.
constexpr std::size_t kArticlesNamed = 200;

std::string Label(int number, char letter) {
    std::string label = "Art. " + std::to_string(number);
    if (number < 10) label += '\xBA';
    if (letter) label += std::string("-") + letter;
    return label;
}

bool IsKnownAbsence(Code code, int number, char letter) {
    return std::any_of(std::begin(kKnownAbsences), std::end(kKnownAbsences), [&](const KnownAbsence& absence) {
        return absence.code == code && absence.number == number && absence.letter == letter;
    });
}

}  // namespace

std::vector<std::string> MissingArticles(Code code, std::string_view index) {
    std::vector<bool> covered;
    std::map<int, std::vector<bool>> letters;  // number -> A, B, ... listed
    const auto cover = [&](int from, int to) {
        if (covered.size() <= static_cast<std::size_t>(to)) covered.resize(static_cast<std::size_t>(to) + 1);
        std::fill(covered.begin() + from, covered.begin() + to + 1, true);
    };
    for (const std::string_view line : SplitIndexLines(index)) {
        const std::optional<ArticleHeading> article = ParseArticleHeading(TrimControls(line));
        if (!article || article->first == 0) continue;
        if (!article->letters.empty()) {
            const std::size_t letter = static_cast<std::size_t>(article->letters.front() - 'A');
            std::vector<bool>& listed = letters[article->first];
            listed.resize(std::max(listed.size(), letter + 1));
            listed[letter] = true;
            continue;
        }
        cover(article->first, article->last);
    }
    std::vector<std::string> missing;
    const auto lettersAfter = [&](int number) {
        const auto found = letters.find(number);
        if (found == letters.end()) return;
        for (std::size_t k = 0; k < found->second.size(); ++k) {
            const char letter = static_cast<char>('A' + k);
            if (!found->second[k] && !IsKnownAbsence(code, number, letter)) missing.push_back(Label(number, letter));
        }
    };
    const int highest = std::max(covered.empty() ? 0 : static_cast<int>(covered.size()) - 1,
                                 letters.empty() ? 0 : letters.rbegin()->first);
    for (int number = 1; number <= highest; ++number) {
        const bool listed = static_cast<std::size_t>(number) < covered.size() && covered[static_cast<std::size_t>(number)];
        if (!listed && !IsKnownAbsence(code, number, 0)) missing.push_back(Label(number, 0));
        lettersAfter(number);
    }
    return missing;
}

std::string JoinedArticles(const std::vector<std::string>& articles) {
    std::string text;
    for (std::size_t i = 0; i < articles.size() && i < kArticlesNamed; ++i) {
        if (!text.empty()) text += ", ";
        text += Cp1252ToUtf8(articles[i]);
    }
    if (articles.size() > kArticlesNamed) text += " e mais " + std::to_string(articles.size() - kArticlesNamed);
    return text;
}

}  // namespace cp
