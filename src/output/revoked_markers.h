#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// What a screen reader reads for a shown text whose struck (revoked) wording
// a sighted reader sees by its strike: the same text with "[revogado] "
// before each struck passage and " [fim do revogado]" after it. Struck runs
// that only blanks and line breaks separate are one passage. Positions are
// UTF-16 code units, as Qt counts them.
class RevokedMarkers {
public:
    struct Run {
        std::size_t from;
        std::size_t to;  // behind the run
    };

    static constexpr std::u16string_view kBefore = u"[revogado] ";
    static constexpr std::u16string_view kAfter = u" [fim do revogado]";

    // `struck` in order, not overlapping.
    RevokedMarkers(std::u16string_view text, const std::vector<Run>& struck);

    const std::u16string& Text() const { return marked_; }
    // The offset in the marked text of the character at `position` of the
    // shown one; the end maps to the end.
    std::size_t MarkedOffset(std::size_t position) const;
    // The position in the shown text of the marked text's `offset`; inside a
    // marker, the place the marker stands at.
    std::size_t ShownPosition(std::size_t offset) const;

private:
    struct Marker {
        std::size_t position;  // in the shown text: the marker stands before this character
        std::size_t offset;    // where it begins in the marked text
        std::size_t length;
    };

    std::u16string marked_;
    std::vector<Marker> markers_;
};

}  // namespace cp
