#pragma once

#include "library/shown_places.h"

#include <cstddef>
#include <optional>
#include <vector>

class QTextDocument;

namespace cp {

// The places that the HTML handed to the text view carried through its
// layout (library/shown_places.h), read back from the laid-out document as
// cursor positions.
struct ViewerPlaces {
    struct Found {
        std::size_t index;
        int position;
    };
    // In the order of the document; several may stand at one position when
    // the reading options left the earlier ones nothing to show.
    std::vector<Found> paragraphs;
    // By occurrence: where its first character and its last stand.
    std::vector<std::optional<int>> markFirst;
    std::vector<std::optional<int>> markLast;
};

ViewerPlaces PlacesIn(const QTextDocument& document);

}  // namespace cp
