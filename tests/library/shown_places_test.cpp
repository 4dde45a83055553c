#include "library/shown_places.h"

#include "reading/linked_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cp {
namespace {

TEST(ShownPlaces, NamesReadBackAsTheirPlacesAndNoOtherNameDoes) {
    for (const Place place : {Place{PlaceKind::Paragraph, 0}, Place{PlaceKind::MarkFirst, 12}, Place{PlaceKind::MarkLast, 3}})
        EXPECT_EQ(PlaceNamed(PlaceName(place)), place) << PlaceName(place);
    for (const char* other : {"Art. 1", "cp-paragrafo-", "cp-marca-1a", "cp-marca--1", "CP-MARCA-1", ""})
        EXPECT_EQ(PlaceNamed(other), std::nullopt) << other;
}

TEST(ShownPlaces, AnchorsGoInFrontOfTheirBytesAndTheTextsOffsetsFollowAddedTags) {
    const std::string html = "<p>Art. 1 &amp; 2</p><p>Outro</p>";
    EXPECT_EQ(WithPlaceAnchors(html, {{24, {PlaceKind::Paragraph, 1}}, {3, {PlaceKind::Paragraph, 0}}}),
              "<p><a name=\"cp-paragrafo-0\"></a>Art. 1 &amp; 2</p><p><a name=\"cp-paragrafo-1\"></a>Outro</p>");
    // The same text with a link added: each text byte where it went.
    CodeLinks links;
    links.links.push_back({LinkKind::WithinCode, 3, 9, LinkTarget{}, {}, 0, 0});
    std::vector<LinkedEdit> edits;
    const std::string linked = LinkedDocument(html, links, &edits);
    ASSERT_EQ(linked, "<p><a href=\"remissao:0\">Art. 1</a> &amp; 2</p><p>Outro</p>");
    const std::vector<std::size_t> from = {3, 8, 10, 24};
    const std::vector<std::size_t> to = {24, 29, 35, 49};
    EXPECT_EQ(LinkedOffsets(edits, from), to);
    for (std::size_t i = 0; i < from.size(); ++i) EXPECT_EQ(html[from[i]], linked[to[i]]) << i;
}

TEST(ShownPlaces, StretchesMoveWithTheAnchorsInFrontOfThem) {
    const std::vector<PlaceAt> places = {{3, {PlaceKind::Paragraph, 0}}, {10, {PlaceKind::Paragraph, 1}}};
    const std::size_t anchor = std::string("<a name=\"cp-paragrafo-0\"></a>").size();
    struct Case {
        SourceSpan before, after;
    };
    const Case cases[] = {
        {{0, 3}, {0, 3}},                            // ends where an anchor goes: it stays behind
        {{3, 5}, {3 + anchor, 5 + anchor}},          // begins there: the anchor stays in front
        {{5, 12}, {5 + anchor, 12 + 2 * anchor}},    // holds one
    };
    for (const Case& c : cases) {
        const std::vector<LeftOutText> moved = MovedByPlaces({{c.before, ""}}, places);
        EXPECT_EQ(moved[0].span.begin, c.after.begin);
        EXPECT_EQ(moved[0].span.end, c.after.end);
    }
}

}  // namespace
}  // namespace cp
