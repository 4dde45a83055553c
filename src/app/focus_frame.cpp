#include "app/focus_frame.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace cp {
namespace {

const QString kPainterName = QStringLiteral("focusFramePainter");

// Paints after the control (and, for a scroll area, its viewport) has
// painted itself: it has the paint event delivered first, then draws on top.
class FocusFramePainter : public QObject {
public:
    explicit FocusFramePainter(QWidget& control) : QObject(&control), control_(control) {
        setObjectName(kPainterName);
        control.installEventFilter(this);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(&control)) {
            viewport_ = area->viewport();
            viewport_->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                if (watched == &control_) Repaint();
                return false;
            case QEvent::Paint:
                if (painting_ || !control_.hasFocus()) return false;
                {
                    painting_ = true;
                    QCoreApplication::sendEvent(watched, event);
                    painting_ = false;
                    Draw(*static_cast<QWidget*>(watched));
                }
                return true;
            default:
                return false;
        }
    }

private:
    // Only the strips that the frame covers: a full repaint of a long
    // section on every focus change is wasted work.
    static QRegion Edges(const QWidget& widget, int width) {
        const QRect all = widget.rect();
        return QRegion(all).subtracted(QRegion(all.adjusted(width, width, -width, -width)));
    }

    // A scroll area's own surface is only its border; the rest of the frame
    // falls on the edge of the viewport inside it.
    int WidthOn(const QWidget& widget) const {
        if (&widget == &control_ || viewport_ == nullptr) return kFocusFrameWidth;
        const auto& area = static_cast<const QAbstractScrollArea&>(control_);
        return std::max(1, kFocusFrameWidth - area.frameWidth());
    }

    void Repaint() {
        control_.update(Edges(control_, kFocusFrameWidth));
        if (viewport_) viewport_->update(Edges(*viewport_, WidthOn(*viewport_)));
    }

    void Draw(QWidget& widget) const {
        QPainter painter(&widget);
        painter.setClipRegion(Edges(widget, WidthOn(widget)));
        painter.fillRect(widget.rect(), control_.palette().color(QPalette::Active, QPalette::Highlight));
    }

    QWidget& control_;
    QPointer<QWidget> viewport_;
    bool painting_ = false;
};

}  // namespace

void ShowFocusFrames(QWidget& root) {
    const QList<QWidget*> controls = root.findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if ((control->focusPolicy() & Qt::TabFocus) == 0 || control->focusProxy() != nullptr) continue;
        if (control->findChild<QObject*>(kPainterName, Qt::FindDirectChildrenOnly)) continue;
        new FocusFramePainter(*control);
    }
}

}  // namespace cp
