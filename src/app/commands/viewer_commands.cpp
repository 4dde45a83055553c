#include "app/commands/viewer_commands.h"

#include "app/window/failure_guard.h"
#include "app/window/reader_context.h"
#include "app/viewer/html_viewer.h"
#include "app/window/key_table.h"
#include "app/window/search_results.h"
#include "app/viewer/viewer_context_menu.h"
#include "app/viewer/zoom_steps.h"

#include <QAction>
#include <QAbstractButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace cp {
namespace {

class AssistiveTechnologyWatch : public QAccessible::ActivationObserver {
public:
    explicit AssistiveTechnologyWatch(QAction& caret) : caret_(caret) {}
    void accessibilityActiveChanged(bool active) override {
        if (active) caret_.setChecked(true);
    }

private:
    QAction& caret_;
};

}  // namespace

ViewerCommands::ViewerCommands(ReaderContext& window, QTreeWidget& tree, HtmlViewer& html, QAbstractButton& copyButton)
    : QObject(&window.Window()), window_(window), tree_(tree), html_(html) {

    // Its keys belong to the window's own copy shortcut; here it only shows them.
    copy = NewKeyAction("copy", &window.Window());
    connect(copy, &QAction::triggered, &copyButton, &QAbstractButton::click);

    // The viewer's own select-all key already does this where the focus is.
    selectAll = NewKeyAction("selectAll", &window.Window());
    selectAll->setShortcutContext(Qt::WidgetShortcut);
    html.addAction(selectAll);
    connect(selectAll, &QAction::triggered, &html, &QTextEdit::selectAll);

    hideRevoked = WindowAction("hideRevoked");
    hideRevoked->setCheckable(true);
    hideNotes = WindowAction("hideNotes");
    hideNotes->setCheckable(true);
    const auto setReading = [this] {
        window_.Session().SetReading({.hideNotes = hideNotes->isChecked(), .hideStruck = hideRevoked->isChecked()});
    };
    connect(hideRevoked, &QAction::toggled, this, setReading);
    connect(hideNotes, &QAction::toggled, this, setReading);
    connect(&window.Session(), &ReaderSession::readingChanged, this, &ViewerCommands::ReloadShownSection);
    // The checks show the session's options, whoever changed them.
    connect(&window.Session(), &ReaderSession::readingChanged, this, [this] {
        const QSignalBlocker quietNotes(hideNotes), quietStruck(hideRevoked);
        hideNotes->setChecked(window_.Reading().hideNotes);
        hideRevoked->setChecked(window_.Reading().hideStruck);
    });

    caretBrowsing = WindowAction("caretBrowsing");
    caretBrowsing->setCheckable(true);
    connect(caretBrowsing, &QAction::toggled, &html, &HtmlViewer::SetCaretBrowsing);
    caretBrowsing->setChecked(QAccessible::isActive());
    assistiveTechnologyWatch_ = std::make_unique<AssistiveTechnologyWatch>(*caretBrowsing);
    QAccessible::installActivationObserver(assistiveTechnologyWatch_.get());

    zoomIn = WindowAction("zoomIn");
    zoomOut = WindowAction("zoomOut");
    zoomNormal = WindowAction("zoomNormal");
    connect(zoomIn, &QAction::triggered, &html, [&html] { html.ZoomBy(1); });
    connect(zoomOut, &QAction::triggered, &html, [&html] { html.ZoomBy(-1); });
    connect(zoomNormal, &QAction::triggered, &html, [&html] { html.SetZoom(kNormalZoom); });

    nextMark = WindowAction("nextMark");
    previousMark = WindowAction("previousMark");
    connect(nextMark, &QAction::triggered, this, [this] { GoToMark(MarkDirection::Next); });
    connect(previousMark, &QAction::triggered, this, [this] { GoToMark(MarkDirection::Previous); });

    InstallViewerContextMenu(html, [&owner = window.Window()] { return MenuActions(owner); });
}

ViewerCommands::~ViewerCommands() {
    QAccessible::removeActivationObserver(assistiveTechnologyWatch_.get());
}

QAction* ViewerCommands::WindowAction(std::string_view id) {
    QAction* action = NewKeyAction(id, &window_.Window());
    window_.Window().addAction(action);
    return action;
}

void ViewerCommands::ReloadShownSection() {
    ReportFailures(window_.Messages(), &window_.Window(), [this] {
        if (const std::vector<std::string>& path = window_.ShownHeadingPath(); !path.empty())
            html_.ReloadHtml(window_.ViewerSectionOf(path.back()), window_.ShownSectionFormattingOf(path.back()));
    });
}

void ViewerCommands::GoToMark(MarkDirection direction) {
    if (!window_.InSearchMode()) return;
    ReportFailures(window_.Messages(), &window_.Window(), [this, direction] {
        SearchResults& results = window_.Results();
        const std::shared_ptr<ListedSections> sections = results.Sections();
        const std::optional<std::size_t> heading = results.IndexOf(tree_.currentItem());
        if (!sections || !heading) return;
        if (SelectMarkBeside(html_, direction)) {
            if (const std::optional<std::size_t> mark = SelectedMark(html_)) emit markShown({*heading, *mark});
            return;
        }
        const WalkDirection walk = direction == MarkDirection::Next ? WalkDirection::Next : WalkDirection::Previous;
        const std::vector<SourceSpan>& marks = sections->Marks(*heading);
        const SourceSpan& section = sections->Section(*heading);
        const std::optional<MarkStop> stop =
            marks.empty() ? StopPast(*sections, *heading, section.begin, walk)
                          : StopBeside(*sections, MarkStop{*heading, walk == WalkDirection::Next ? marks.size() - 1 : 0}, walk);
        if (stop) ShowStop(*stop);
    });
}

void ViewerCommands::ShowStop(const MarkStop& stop) {
    QTreeWidgetItem* node = window_.Results().Node(stop.heading);
    tree_.setCurrentItem(node);
    tree_.scrollToItem(node);
    SelectMarkAt(html_, stop.mark);
    emit markShown(stop);
}

}  // namespace cp
