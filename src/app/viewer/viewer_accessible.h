#pragma once

#include "output/revoked_markers.h"

#include <QAccessibleWidget>

#include <optional>

namespace cp {

class HtmlViewer;

// What assistive technology reads of the text view: its text, with each
// struck passage marked in words ("[revogado] " ... " [fim do revogado]"),
// since Qt's bridge to AT-SPI passes on no strike-out attribute; and the
// caret and the selection, their offsets mapped between the marked text and
// the shown one; each run's attributes, in the names Qt's bridge passes on;
// and, as its description, the link under the caret (Qt 6.4 has no hypertext
// interface on Linux), told anew as the caret moves. The text drawn, copied,
// printed and searched has no marks.
class ViewerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ViewerAccessible(HtmlViewer* viewer);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    HtmlViewer* Viewer() const;
    // Made again whenever the document or its text changed.
    const RevokedMarkers& Marked() const;
    int Offset(int position) const;
    // The description of the link the caret is on, empty when none.
    QString LinkUnderCaret() const;
    int Position(int offset) const;

    mutable std::optional<RevokedMarkers> marked_;
    mutable const void* markedDocument_ = nullptr;
    mutable int markedRevision_ = -1;
    QString toldLink_;
};

// Makes Qt ask for a ViewerAccessible for every text view; once is enough,
// before the first is made (the main window does so first of all).
void InstallViewerAccessibility();

}  // namespace cp
