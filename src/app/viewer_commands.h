#pragma once

#include "app/mark_navigation.h"

#include <QList>
#include <QObject>

class QAction;

namespace cp {

class TformCivil;

// The text view's commands, as actions of the main window with their keys:
// the hiding of struck wording, the zoom, the marks of a search, and the
// entries of the viewer's context menu.
class ViewerCommands : public QObject {
    Q_OBJECT
public:
    explicit ViewerCommands(TformCivil& window);

    QAction* copy;
    QAction* selectAll;
    QAction* hideRevoked;
    QAction* zoomIn;
    QAction* zoomOut;
    QAction* zoomNormal;
    QAction* nextMark;
    QAction* previousMark;

    // The viewer's context menu in order, null for a separator; more entries
    // may be added.
    QList<QAction*> menuEntries;

    // In search mode: the next (or previous) mark of the shown section or,
    // past its last (first), the first (last) mark of the next (previous)
    // heading of the tree whose section has one. Elsewhere nothing.
    void GoToMark(MarkDirection direction);

private:
    QAction* WindowAction(const QString& text, const QList<QKeySequence>& keys);
    void ReloadShownSection();

    TformCivil& window_;
};

}  // namespace cp
