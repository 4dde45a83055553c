#pragma once

#include <functional>
#include <vector>

class QTextDocument;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace cp {

// Character positions of one mark in a laid-out document, end excluded.
struct MarkSpan {
    int from;
    int to;
};

enum class MarkDirection { Next, Previous };

// The search's marks in a document, in order: the runs of visible text drawn
// in the marking's red and bold.
std::vector<MarkSpan> MarksIn(const QTextDocument& document);

// Selects the mark after the viewer's selection (or caret), or before it, and
// scrolls it into view; false, changing nothing, when there is none.
bool SelectMarkBeside(QTextEdit& viewer, MarkDirection direction);

// Selects the viewer's first mark (going to the next) or its last (going to
// the previous); false when it has none.
bool SelectEdgeMark(QTextEdit& viewer, MarkDirection direction);

// The first node after (or before) `from` in the tree's pre-order, collapsed
// branches included, for which `hasMark` holds; null when there is none.
QTreeWidgetItem* NodeWithMarkBeside(QTreeWidget& tree, QTreeWidgetItem* from, MarkDirection direction,
                                    const std::function<bool(const QTreeWidgetItem&)>& hasMark);

}  // namespace cp
