#include "app/viewer/viewer_paragraphs.h"

#include "app/viewer/viewer_places.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace cp {
namespace {

// Whether a character may stand at a place's ends: blanks, line and block
// breaks and the marks of a table's frame may not.
bool Shows(QChar c) {
    return c.isPrint() && !c.isSpace() && c.category() != QChar::Mark_NonSpacing;
}

}  // namespace

ViewerParagraphs::ViewerParagraphs(const QTextDocument& document, const std::vector<ShownParagraph>& paragraphs,
                                   std::size_t first, std::size_t end)
    : first_(first) {
    const ViewerPlaces places = PlacesIn(document);
    end = std::min(end, paragraphs.size());
    places_.resize(end > first ? end - first : 0);
    const int documentEnd = document.characterCount() - 1;
    const std::vector<ViewerPlaces::Found>& found = places.paragraphs;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::size_t p = found[i].index;
        if (p < first || p >= end) continue;
        int begin = found[i].position;
        int behind = i + 1 < found.size() ? found[i + 1].position : documentEnd;
        while (begin < behind && !Shows(document.characterAt(begin))) ++begin;
        while (behind > begin && !Shows(document.characterAt(behind - 1))) --behind;
        if (begin < behind) places_[p - first] = Place{begin, behind};
    }
}

std::optional<ViewerParagraphs::Place> ViewerParagraphs::PlaceOf(std::size_t paragraph) const {
    if (paragraph < first_ || paragraph - first_ >= places_.size()) return std::nullopt;
    return places_[paragraph - first_];
}

std::optional<ViewerParagraphs::Place> ViewerParagraphs::PlaceOf(std::size_t first, std::size_t end) const {
    std::optional<Place> place;
    for (std::size_t p = first; p < end; ++p) {
        const std::optional<Place> here = PlaceOf(p);
        if (!here) continue;
        if (!place) place = here;
        place->end = here->end;
    }
    return place;
}

std::optional<std::pair<std::size_t, std::size_t>> ViewerParagraphs::ParagraphsIn(int begin, int end) const {
    std::optional<std::pair<std::size_t, std::size_t>> touched;
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const std::optional<Place>& place = places_[i];
        if (!place) continue;
        // A stretch of no length touches the paragraph it stands in or right behind.
        const bool touches = begin == end ? place->begin <= begin && begin <= place->end
                                          : place->begin < end && begin < place->end;
        if (!touches) continue;
        if (!touched) touched = std::pair{first_ + i, first_ + i + 1};
        touched->second = first_ + i + 1;
    }
    return touched;
}

}  // namespace cp
