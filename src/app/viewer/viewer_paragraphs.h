#pragma once

#include "reading/shown_paragraphs.h"

#include <cstddef>
#include <optional>
#include <vector>

class QTextDocument;

namespace cp {

// Where the model's paragraphs (reading/shown_paragraphs.h) lie in the text
// view's QTextDocument, for every feature that goes from a part to the screen
// or back: Ir para's selection, Copiar com referência, links, the occurrence
// list, the history of wordings.
//
// A section comes with the place of each of its model's paragraphs carried
// (app/viewer/viewer_places.h): today's names the code's parts, a past day's
// or the comparison's their own (CodeLibrary::PlacedParts). A paragraph
// stands from its place to the next paragraph's, blanks at either end left
// out, and one that the reading options leave nothing of (struck wording
// hidden) has no place. Linear in the size of the document.
class ViewerParagraphs {
public:
    // A stretch of the document, as cursor positions [begin, end).
    struct Place {
        int begin = 0;
        int end = 0;
    };

    // Finds paragraphs [first, end) of `paragraphs` in the document.
    ViewerParagraphs(const QTextDocument& document, const std::vector<ShownParagraph>& paragraphs,
                     std::size_t first, std::size_t end);

    // Where paragraph `paragraph` (an index into the model's paragraphs) is shown.
    std::optional<Place> PlaceOf(std::size_t paragraph) const;
    // From the first shown paragraph of [first, end) to the end of its last one.
    std::optional<Place> PlaceOf(std::size_t first, std::size_t end) const;
    // The model's paragraphs that the document stretch [begin, end) touches,
    // as [first, end); none when it touches no shown paragraph.
    std::optional<std::pair<std::size_t, std::size_t>> ParagraphsIn(int begin, int end) const;

private:
    std::size_t first_ = 0;
    std::vector<std::optional<Place>> places_;
};

}  // namespace cp
