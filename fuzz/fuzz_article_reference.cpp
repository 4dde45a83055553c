// What the reader types into "Ir para", and a heading and a page for the
// citation: the reference parses or not without fault, the paragraph found
// lies in the text, a parsed heading's label lies in the heading, and the
// address is the code's page with at most a fragment.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "reading/article_number.h"
#include "reading/article_query.h"
#include "reading/citation.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [typed, heading, page] = SplitFuzzInput(std::string_view(reinterpret_cast<const char*>(data), size));

    if (const std::optional<cp::ArticleQuery> query = cp::ParseArticleQuery(typed)) {
        FuzzCheck(query->article.number > 0, "an article has a number");
        FuzzCheck(!query->code || *query->code == 0 || *query->code == 1, "the code is one of the two");
        if (const std::optional<std::size_t> at = cp::FindParagraph(page, *query))
            FuzzCheck(*at < page.size(), "the paragraph lies in the text");
    }

    const std::optional<cp::ArticleHeading> article = cp::ParseArticleHeading(heading);
    if (article) {
        FuzzCheck(article->labelLength <= heading.size(), "the label lies in the heading");
        FuzzCheck(article->first <= article->last, "a range runs upwards");
    }
    const std::string address = cp::ReferenceAddress(1, heading, page);
    const std::string_view pageAddress = cp::CodePageAddress(1);
    FuzzCheck(address.starts_with(pageAddress), "the address is the code's page");
    FuzzCheck(address.size() == pageAddress.size() || (article && address[pageAddress.size()] == '#'),
              "only an article's anchor follows");
    return 0;
}
