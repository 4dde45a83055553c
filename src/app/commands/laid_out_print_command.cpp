#include "app/commands/laid_out_print_command.h"

#include "app/window/failure_guard.h"
#include "app/window/reader_context.h"
#include "app/window/key_table.h"
#include "app/commands/paper_section.h"
#include "app/window/tree_copy.h"
#include "output_qt/laid_out_print.h"

#include <QAction>
#include <QGuiApplication>
#include <QTreeWidget>

#include <optional>

namespace cp {

LaidOutPrintCommand::LaidOutPrintCommand(ReaderContext& window, QTreeWidget& tree)
    : QObject(&window.Window()), window_(window), tree_(tree) {
    QAction* action = NewKeyAction("printLaidOut", &window_.Window());
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, &LaidOutPrintCommand::Print);
    window_.Window().addAction(action);
}

void LaidOutPrintCommand::Print() {
    ReportFailures(window_.Messages(), &window_.Window(), [this] {
        const QTreeWidgetItem* node = tree_.currentItem();
        const std::optional<PdfSection> section =
            node ? std::optional(PaperSectionOf(window_, HeadingOf(*node))) : std::nullopt;
        if (PrintSectionLaidOut(window_.Output().printer, section, QGuiApplication::applicationDisplayName()) ==
            PrintOutcome::Failed)
            window_.Messages().ShowError(&window_.Window(), PrintFailureMessage());
    });
}

}  // namespace cp
