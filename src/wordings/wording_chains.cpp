#include "wordings/wording_chains.h"

#include <algorithm>
#include <tuple>

namespace cp {

const PartChain* ArticleChains::FindPart(std::string_view id) const {
    for (const PartChain& part : parts) {
        if (part.id == id) return &part;
    }
    return nullptr;
}

bool ArticleBefore(const ArticleNumber& a, const ArticleNumber& b) {
    return std::tie(a.number, a.letters) < std::tie(b.number, b.letters);
}

const ArticleChains* CodeWordings::FindArticle(const ArticleNumber& number) const {
    const auto at = std::lower_bound(articles.begin(), articles.end(), number, [](const ArticleChains& a, const ArticleNumber& n) {
        return ArticleBefore(a.number, n);
    });
    return at != articles.end() && at->number == number ? &*at : nullptr;
}

const PartChain* CodeWordings::FindPart(std::string_view id) const {
    for (const ArticleChains& article : articles) {
        if (!id.starts_with(article.id) || (id.size() > article.id.size() && id[article.id.size()] != '_')) continue;
        if (const PartChain* part = article.FindPart(id)) return part;
    }
    return nullptr;
}

}  // namespace cp
