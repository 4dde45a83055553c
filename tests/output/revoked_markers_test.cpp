#include "output/revoked_markers.h"

#include <gtest/gtest.h>

#include <vector>

namespace cp {
namespace {

struct Case {
    const char* what;
    std::u16string_view text;
    std::vector<RevokedMarkers::Run> struck;
    std::u16string_view marked;
};

TEST(RevokedMarkers, MarkEachStruckPassageOnceInWords) {
    const Case cases[] = {
        {"nothing struck", u"Art. 1", {}, u"Art. 1"},
        {"one run", u"Art. 2 velho novo", {{7, 12}}, u"Art. 2 [revogado] velho [fim do revogado] novo"},
        {"runs apart by blanks and breaks share a pair", u"CAP\u00CDTULO\n\u00A0 DA PRIS\u00C3O\nArt. 316",
         {{0, 8}, {11, 20}}, u"[revogado] CAP\u00CDTULO\n\u00A0 DA PRIS\u00C3O [fim do revogado]\nArt. 316"},
        {"runs apart by words have a pair each", u"a b c", {{0, 1}, {4, 5}},
         u"[revogado] a [fim do revogado] b [revogado] c [fim do revogado]"},
        {"touching runs are one", u"abcd", {{0, 2}, {2, 4}}, u"[revogado] abcd [fim do revogado]"},
        {"empty and out-of-range runs are left out", u"ab", {{1, 1}, {1, 9}}, u"ab"},
    };
    for (const Case& c : cases) EXPECT_TRUE(RevokedMarkers(c.text, c.struck).Text() == c.marked) << c.what;
}

TEST(RevokedMarkers, MapCaretOffsetsBothWaysAcrossAMarker) {
    // "ab [revogado] cd [fim do revogado] ef": c and d struck.
    const RevokedMarkers markers(u"ab cd ef", {{3, 5}});
    const std::size_t before = RevokedMarkers::kBefore.size();
    const std::size_t after = RevokedMarkers::kAfter.size();
    EXPECT_EQ(markers.MarkedOffset(0), 0u);
    EXPECT_EQ(markers.MarkedOffset(2), 2u);
    EXPECT_EQ(markers.MarkedOffset(3), 3 + before);  // 'c' comes behind the marker
    EXPECT_EQ(markers.MarkedOffset(5), 5 + before + after);
    EXPECT_EQ(markers.MarkedOffset(8), markers.Text().size());
    for (std::size_t position = 0; position <= 8; ++position)
        EXPECT_EQ(markers.ShownPosition(markers.MarkedOffset(position)), position) << position;
    // Inside a marker: where it stands.
    EXPECT_EQ(markers.ShownPosition(3), 3u);
    EXPECT_EQ(markers.ShownPosition(3 + before - 1), 3u);
    EXPECT_EQ(markers.ShownPosition(5 + before + 1), 5u);
    EXPECT_EQ(markers.Text().substr(3 + before, 2), u"cd");
}

}  // namespace
}  // namespace cp
