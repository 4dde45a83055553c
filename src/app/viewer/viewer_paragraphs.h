#pragma once

#include "reading/shown_paragraphs.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QTextDocument;

namespace cp {

// Where the model's paragraphs (reading/shown_paragraphs.h) lie in the text
// view's QTextDocument, for every feature that goes from a part to the screen
// or back: Ir para's selection, Copiar com referência, links, the occurrence
// list, the history of wordings.
//
// Today's section comes with the place of each of the code's parts'
// paragraphs carried (app/viewer/viewer_places.h): a paragraph stands from
// its place to the next paragraph's, blanks at either end left out, and one
// that the reading options leave nothing of (struck wording hidden) has no
// place. Linear in the size of the document.
//
// A section loaded without them (as it read on a past day, or the comparison
// with today's) is aligned with the paragraphs by text, in order: letters
// and digits compared with accents, blanks and line breaks left out, and the
// ordinal signs º, ° and a raised o all read as "o". When a reading option
// leaves words out of the viewer, the paragraphs are compared as it leaves
// them (CodeLibrary::ParagraphsAsShown).
class ViewerParagraphs {
public:
    // A stretch of the document, as cursor positions [begin, end).
    struct Place {
        int begin = 0;
        int end = 0;
    };

    // Aligns paragraphs [first, end) of `paragraphs` with the document;
    // `asShown`, when given, holds their texts as the viewer shows them.
    ViewerParagraphs(const QTextDocument& document, const std::vector<ShownParagraph>& paragraphs,
                     std::size_t first, std::size_t end, const std::vector<std::string>* asShown = nullptr);

    // Paragraphs of another model than the code's parts (a past day's
    // section), which the places do not name: aligned by text always.
    static ViewerParagraphs ByText(const QTextDocument& document, const std::vector<ShownParagraph>& paragraphs,
                                   std::size_t first, std::size_t end);

    // Where paragraph `paragraph` (an index into the model's paragraphs) is shown.
    std::optional<Place> PlaceOf(std::size_t paragraph) const;
    // From the first shown paragraph of [first, end) to the end of its last one.
    std::optional<Place> PlaceOf(std::size_t first, std::size_t end) const;
    // The model's paragraphs that the document stretch [begin, end) touches,
    // as [first, end); none when it touches no shown paragraph.
    std::optional<std::pair<std::size_t, std::size_t>> ParagraphsIn(int begin, int end) const;

private:
    explicit ViewerParagraphs(std::size_t first) : first_(first) {}
    void AlignByText(const QTextDocument& document, const std::vector<ShownParagraph>& paragraphs,
                     std::size_t end, const std::vector<std::string>* asShown);

    std::size_t first_ = 0;
    std::vector<std::optional<Place>> places_;
};

}  // namespace cp
