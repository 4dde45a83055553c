#pragma once

#include <cstddef>
#include <optional>
#include <vector>

class QTextDocument;
class QTextEdit;

namespace cp {

// Character positions of one mark in a laid-out document, end excluded.
struct MarkSpan {
    int from;
    int to;
};

enum class MarkDirection { Next, Previous };

// The search's marks in a document, in order: the occurrences whose places
// the section carried (app/viewer/viewer_places.h).
std::vector<MarkSpan> MarksIn(const QTextDocument& document);

// Selects the mark after the viewer's selection (or caret), or before it, and
// scrolls it into view; false, changing nothing, when there is none.
bool SelectMarkBeside(QTextEdit& viewer, MarkDirection direction);

// Selects the viewer's mark of that index (its last when it has fewer) and
// scrolls it into view; false when it has none.
bool SelectMarkAt(QTextEdit& viewer, std::size_t index);

// The index of the mark that the viewer's selection is, none when it is none.
std::optional<std::size_t> SelectedMark(const QTextEdit& viewer);

}  // namespace cp
