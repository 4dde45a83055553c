// What the reader types into "Ir para", a heading and a page: the reference
// parses or not without fault, and is looked up in the page's parts with the
// heading as the code's index; what is found is what was asked, lies in the
// page, and cites without fault; a parsed heading's label lies in the
// heading, and the address is the code's page with at most a fragment.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "index/index_lines.h"
#include "index/structure_tree.h"
#include "index/tree_building.h"
#include "reading/article_lookup.h"
#include "reading/article_number.h"
#include "reading/article_parts.h"
#include "reading/citation.h"
#include "reading/part_labels.h"
#include "reading/part_query.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

void CheckLookUp(const cp::PartQuery& query, std::string_view heading, std::string_view page) {
    cp::StructureTree index;
    cp::BuildTree(index, cp::SplitIndexLines(heading));
    const cp::CodeParts parts = cp::BuildCodeParts(page);
    const cp::PartLookup lookup = cp::LookUpPart(index, parts, query);
    if (lookup.article) {
        FuzzCheck(lookup.article->number == query.article, "the article found is the one asked");
        FuzzCheck(lookup.article->endParagraph <= parts.paragraphs.size(), "the article lies in the page");
    }
    if (lookup.part) {
        const cp::ArticlePart& part = lookup.article->parts[*lookup.part];
        FuzzCheck(part.id == query.id, "the part found is the one asked");
        FuzzCheck(part.rubricaBegin <= part.firstParagraph && part.firstParagraph < part.endParagraph &&
                      part.endParagraph <= parts.paragraphs.size(),
                  "the part lies in the page");
        FuzzCheck(cp::PartCitation(*lookup.article, *lookup.part).starts_with("art. "), "the part is cited");
    }
    if (!lookup.Found()) {
        const std::string message = cp::MissingPartMessage(query, cp::Code::Penal(), lookup, false);
        FuzzCheck(!message.empty(), "a miss has its message");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [typed, heading, page] = SplitFuzzInput(std::string_view(reinterpret_cast<const char*>(data), size));

    if (const std::optional<cp::PartQuery> query = cp::ParsePartQuery(typed)) {
        FuzzCheck(query->article.number > 0, "an article has a number");
        FuzzCheck(query->id.starts_with(cp::ArticleId(query->article)), "the part lies in its article");
        CheckLookUp(*query, heading, page);
    }

    const std::optional<cp::ArticleHeading> article = cp::ParseArticleHeading(heading);
    if (article) {
        FuzzCheck(article->labelLength <= heading.size(), "the label lies in the heading");
        FuzzCheck(article->first <= article->last, "a range runs upwards");
    }
    const std::string address = cp::ReferenceAddress(cp::Code::Procedure(), heading, page);
    const std::string_view pageAddress = cp::Code::Procedure().PageAddress();
    FuzzCheck(address.starts_with(pageAddress), "the address is the code's page");
    FuzzCheck(address.size() == pageAddress.size() || (article && address[pageAddress.size()] == '#'),
              "only an article's anchor follows");
    return 0;
}
