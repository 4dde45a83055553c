// Voltar and Avançar: the headings shown during the run, across searches and
// changes of code. Nothing of it outlives the run.
#include "app/window/reader_context.h"
#include "app/viewer/html_viewer.h"
#include "app/commands/reader_tools.h"
#include "app/window/tree_places.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QTreeWidget>

namespace cp {

void ReaderTools::RecordShownPlace() {
    if (const std::vector<std::string>& path = window_.ShownHeadingPath(); !path.empty()) history_.Visit(PlaceOf(path));
    UpdateHistoryActions();
}

void ReaderTools::KeepShownPosition() {
    history_.KeepPosition(html_.VerticalPosition());
}

void ReaderTools::Back() {
    KeepShownPosition();
    if (const std::optional<ReadingPlace> place = history_.Back()) ShowPlace(*place);
    UpdateHistoryActions();
}

void ReaderTools::Forward() {
    KeepShownPosition();
    if (const std::optional<ReadingPlace> place = history_.Forward()) ShowPlace(*place);
    UpdateHistoryActions();
}

void ReaderTools::UpdateHistoryActions() {
    actions_.back->setEnabled(history_.CanGoBack());
    actions_.forward->setEnabled(history_.CanGoForward());
}

void ReaderTools::ShowPlace(const ReadingPlace& place) {
    Guarded([&] {
        const QScopedValueRollback moving(moving_, true);
        // A change of code ends any search.
        window_.ShowCode(place.code);
        QTreeWidgetItem* node = nullptr;
        if (place.inSearch && window_.InSearchMode()) node = FindByHeadingPath(tree_, place.path);
        if (!node) {
            // A heading of the full index: the search ends first, as bFind ends it.
            window_.EndSearch();
            node = FindByHeadingPath(tree_, place.path);
        }
        if (!node) return;
        RevealAndSelect(tree_, *node);
        html_.SetVerticalPosition(place.position);
    });
}

}  // namespace cp
