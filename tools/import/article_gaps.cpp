#include "article_gaps.h"

#include "index/index_lines.h"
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
    std::string_view codeNumber;
    int number;
    char letter;  // 0 for the plain number
};
constexpr KnownAbsence kKnownAbsences[] = {{"3689", 194, 0}, {"3689", 611, 0}, {"2848", 359, 'S'}};

// Beyond this a number is taken for a misprint, not for thousands of articles.
constexpr int kHighestArticle = 100000;

// A message names this many; a page that lacks more is no code's page.
constexpr std::size_t kArticlesNamed = 200;

struct ArticleNumber {
    int number = 0;
    char letter = 0;
};

class LabelReader {
public:
    explicit LabelReader(std::string_view text) : text_(text) {}

    std::optional<ArticleNumber> Number() {
        if (i_ < text_.size() && text_[i_] == '.') ++i_;
        while (i_ < text_.size() && text_[i_] == ' ') ++i_;
        ArticleNumber read;
        const std::size_t from = i_;
        while (i_ < text_.size() && text_[i_] >= '0' && text_[i_] <= '9' && i_ - from < 6) {
            read.number = read.number * 10 + (text_[i_++] - '0');
        }
        if (i_ == from) return std::nullopt;
        if (i_ < text_.size() && (text_[i_] == '\xBA' || text_[i_] == '\xB0' || text_[i_] == 'o')) ++i_;
        if (i_ + 1 < text_.size() && text_[i_] == '-' && text_[i_ + 1] >= 'A' && text_[i_ + 1] <= 'Z') {
            read.letter = text_[i_ + 1];
            i_ += 2;
        }
        return read;
    }

    // " a " or " e " before a second number.
    bool RangeWord() {
        if (text_.substr(i_, 3) != " a " && text_.substr(i_, 3) != " e ") return false;
        i_ += 2;
        return true;
    }

    bool Skip(std::string_view prefix) {
        if (text_.substr(i_, prefix.size()) != prefix) return false;
        i_ += prefix.size();
        return true;
    }

private:
    std::string_view text_;
    std::size_t i_ = 0;
};

std::string Label(int number, char letter) {
    std::string label = "Art. " + std::to_string(number);
    if (number < 10) label += '\xBA';
    if (letter) label += std::string("-") + letter;
    return label;
}

bool IsKnownAbsence(const CodeDescription& code, int number, char letter) {
    return std::any_of(std::begin(kKnownAbsences), std::end(kKnownAbsences), [&](const KnownAbsence& absence) {
        return absence.codeNumber == code.number && absence.number == number && absence.letter == letter;
    });
}

}  // namespace

std::vector<std::string> MissingArticles(const CodeDescription& code, std::string_view index) {
    std::vector<bool> covered;
    std::map<int, std::vector<bool>> letters;  // number -> A, B, ... listed
    const auto cover = [&](int from, int to) {
        if (to < from || to > kHighestArticle) to = from;
        if (covered.size() <= static_cast<std::size_t>(to)) covered.resize(static_cast<std::size_t>(to) + 1);
        std::fill(covered.begin() + from, covered.begin() + to + 1, true);
    };
    for (const std::string_view line : SplitIndexLines(index)) {
        LabelReader reader(TrimControls(line));
        if (!reader.Skip("Art")) continue;
        const std::optional<ArticleNumber> first = reader.Number();
        if (!first || first->number == 0 || first->number > kHighestArticle) continue;
        if (first->letter) {
            std::vector<bool>& listed = letters[first->number];
            listed.resize(std::max<std::size_t>(listed.size(), static_cast<std::size_t>(first->letter - 'A' + 1)));
            listed[static_cast<std::size_t>(first->letter - 'A')] = true;
            continue;
        }
        std::optional<ArticleNumber> last;
        if (reader.RangeWord()) {
            reader.Skip("Art");
            last = reader.Number();
        }
        cover(first->number, last ? last->number : first->number);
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
        text += articles[i];
    }
    if (articles.size() > kArticlesNamed) text += " e mais " + std::to_string(articles.size() - kArticlesNamed);
    return text;
}

}  // namespace cp
