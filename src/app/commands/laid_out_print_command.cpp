#include "app/commands/laid_out_print_command.h"

#include "app/window/failure_guard.h"
#include "app/window/reader_context.h"
#include "app/window/key_table.h"
#include "app/commands/paper_section.h"
#include "output_qt/laid_out_print.h"

#include <QAction>
#include <QGuiApplication>

#include <optional>

namespace cp {

LaidOutPrintCommand::LaidOutPrintCommand(ReaderContext& window) : QObject(&window.Window()), window_(window) {
    QAction* action = NewKeyAction("printLaidOut", &window_.Window());
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, &LaidOutPrintCommand::Print);
    window_.Window().addAction(action);
}

void LaidOutPrintCommand::Print() {
    ReportFailures(window_.Messages(), &window_.Window(), [this] {
        const std::vector<std::string>& path = window_.ShownHeadingPath();
        const std::optional<PdfSection> section =
            path.empty() ? std::nullopt : std::optional(PaperSectionOf(window_, path.back()));
        if (PrintSectionLaidOut(window_.Output().printer, section, QGuiApplication::applicationDisplayName()) ==
            PrintOutcome::Failed)
            window_.Messages().ShowError(&window_.Window(), PrintFailureMessage());
    });
}

}  // namespace cp
