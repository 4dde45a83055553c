#pragma once

#include "app/viewer/mark_navigation.h"
#include "search/mark_walk.h"

#include <QAccessible>
#include <QObject>

#include <memory>

#include <string_view>

class QAbstractButton;
class QAction;
class QTreeWidget;

namespace cp {

class HtmlViewer;
class ReaderContext;

// The text view's commands, as actions of the main window with their keys:
// the hiding of struck wording, the zoom, the marks of a search, and the
// viewer's context menu.
class ViewerCommands : public QObject {
    Q_OBJECT
public:
    // Acts on the window's tree of headings and text view; Copiar in the
    // menu presses `copyButton`.
    ViewerCommands(ReaderContext& window, QTreeWidget& tree, HtmlViewer& html, QAbstractButton& copyButton);
    ~ViewerCommands() override;

    // In search mode: the next (or previous) mark of the shown section or,
    // past its last (first), the first mark behind it (the last before it) in
    // the next (previous) heading of the tree whose section has one
    // (StopBeside): each occurrence once, in the order of the code.
    // Elsewhere nothing.
    void GoToMark(MarkDirection direction);
    // Shows the stop's heading and selects its mark, as F3 does.
    void ShowStop(const MarkStop& stop);

signals:
    // F3, Shift+F3 or ShowStop has selected this mark.
    void markShown(const cp::MarkStop& stop);

private:
    // The table's action `id`, its keys working anywhere in the window.
    QAction* WindowAction(std::string_view id);
    void ReloadShownSection();

    ReaderContext& window_;
    QTreeWidget& tree_;
    HtmlViewer& html_;
    // Named by the key table's ids, as tests and the text view's menu find them.
    QAction* copy;
    QAction* selectAll;
    QAction* hideRevoked;
    QAction* hideNotes;
    // F7: the text view's keyboard caret; on by itself while assistive
    // technology is active.
    QAction* caretBrowsing;
    QAction* zoomIn;
    QAction* zoomOut;
    QAction* zoomNormal;
    QAction* nextMark;
    QAction* previousMark;
    std::unique_ptr<QAccessible::ActivationObserver> assistiveTechnologyWatch_;
};

}  // namespace cp
