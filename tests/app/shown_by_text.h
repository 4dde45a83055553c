#pragma once

// What a test checks the carried places against: the model's paragraphs
// found in a laid-out document by their text, and the search's marks by the
// marking's red bold. Neither is how the viewer finds them.
#include "app/viewer/mark_navigation.h"
#include "app/viewer/viewer_paragraphs.h"
#include "reading/shown_paragraphs.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QTextDocument;

namespace cp::test {

// Paragraphs [first, end) of `paragraphs` found in order by their letters and
// digits, accents kept, blanks and line breaks left out, and the ordinal
// signs º, ° and a raised o all read as "o". `asShown`, when given, holds
// their texts as the reading options leave them.
std::vector<std::optional<ViewerParagraphs::Place>> ParagraphsByText(
    const QTextDocument& document, const std::vector<ShownParagraph>& paragraphs, std::size_t first, std::size_t end,
    const std::vector<std::string>* asShown = nullptr);

// The runs of visible text drawn in the marking's red and bold. The pages'
// own red bold runs are blanks between paragraphs, never wording, so blank
// runs are not taken for marks.
std::vector<MarkSpan> MarksByColour(const QTextDocument& document);

}  // namespace cp::test
