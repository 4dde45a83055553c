#include "app/commands/reader_tools.h"

#include "app/window/failure_guard.h"
#include "app/window/reader_context.h"
#include "app/viewer/html_viewer.h"
#include "app/window/key_table.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

namespace cp {

ReaderTools::ReaderTools(ReaderContext& window, QTreeWidget& tree, HtmlViewer& html)
    : QObject(&window.Window()), window_(window), tree_(tree), html_(html), history_(window.Session().History()) {
    actions_.goToArticle = AddAction("goToArticle", &ReaderTools::GoToArticleClick);
    actions_.copyWithReference = AddAction("copyWithReference", &ReaderTools::CopyWithReference);
    actions_.saveAsPdf = AddAction("saveAsPdf", &ReaderTools::SaveAsPdf);
    actions_.back = AddAction("back", &ReaderTools::Back);
    actions_.forward = AddAction("forward", &ReaderTools::Forward);

    // The session says so once the section is shown; a command that moves
    // the reader records where it went itself.
    connect(&window_.Session(), &ReaderSession::headingShown, this, [this] {
        if (!moving_) RecordShownPlace();
    });
    // A heading picked in the tree, or a change of code, leaves the place
    // shown; the commands that move the reader keep its position themselves.
    connect(&html_, &HtmlViewer::leavingDocument, this, [this](int position) {
        if (!moving_) history_.KeepPosition(position);
    });
    RecordShownPlace();
    html_.SetProgramLinks([this](const QUrl& link) { FollowProgramLink(link); },
                          [this](const QUrl& link) { return ProgramLinkToolTip(link); });
    qApp->installEventFilter(this);
}

QAction* ReaderTools::AddAction(std::string_view id, void (ReaderTools::*command)()) {
    QAction* action = NewKeyAction(id, &window_.Window());
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, command);
    window_.Window().addAction(action);
    return action;
}

bool ReaderTools::eventFilter(QObject* watched, QEvent* event) {
    // A quick second press comes as a double click.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_.Window()) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            (button == Qt::BackButton ? actions_.back : actions_.forward)->trigger();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ReaderTools::Guarded(const std::function<void()>& command) {
    ReportFailures(window_.Messages(), &window_.Window(), command);
}

ReadingPlace ReaderTools::PlaceOf(const std::vector<std::string>& path) const {
    // A heading is shown only from a code's index.
    return {window_.ShownCode().value_or(Code::Penal()), path, window_.InSearchMode(),
            html_.VerticalPosition()};
}

}  // namespace cp
