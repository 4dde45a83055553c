#include "app/dialogs/key_list_dialog.h"

#include "app/window/accessible_names.h"
#include "app/window/focus_frame.h"
#include "app/window/key_table.h"
#include "output_qt/qt_text.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cp {

namespace {

// Room for the vertical scroll bar when the screen is too short for every row.
constexpr int kSpareWidth = 24;

QTreeWidgetItem* GroupRow(QTreeWidget& list, std::string_view group) {
    auto* row = new QTreeWidgetItem(&list, {FromUtf8(group)});
    row->setFirstColumnSpanned(true);
    row->setFlags(Qt::ItemIsEnabled);
    QFont bold = list.font();
    bold.setBold(true);
    row->setFont(0, bold);
    return row;
}

// Keys of one group that do the same share a row: "Alt+L, Ctrl+F  Localizar".
void FillKeyList(QTreeWidget& list) {
    QTreeWidgetItem* group = nullptr;
    for (const KeyEntry& entry : KeyTable()) {
        if (!group || group->text(0) != FromUtf8(entry.group)) group = GroupRow(list, entry.group);
        const QString what = KeyDescription(entry);
        QTreeWidgetItem* row = nullptr;
        for (int i = 0; i < group->childCount() && !row; ++i)
            if (group->child(i)->text(1) == what) row = group->child(i);
        if (row)
            row->setText(0, row->text(0) + QStringLiteral(", ") + ShownKeys(entry));
        else
            new QTreeWidgetItem(group, {ShownKeys(entry), what});
    }
    list.expandAll();
}

// Every row and its whole text in view without scrolling, when the screen
// has room; `around` is what the dialog holds beside the list.
QSize FittingSize(QTreeWidget& list, QSize around) {
    int rows = 0;
    for (int g = 0; g < list.topLevelItemCount(); ++g) rows += 1 + list.topLevelItem(g)->childCount();
    const int rowHeight = list.visualItemRect(list.topLevelItem(0)).height();
    const int frame = 2 * list.frameWidth();
    QSize size(list.header()->length() + frame + kSpareWidth, list.header()->sizeHint().height() + rows * rowHeight + frame);
    size += around;
    if (const QScreen* screen = list.screen()) size = size.boundedTo(screen->availableSize() * 9 / 10);
    return size;
}

}  // namespace

KeyListDialog::KeyListDialog(QWidget* parent) : QDialog(parent), list(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("keyListDialog"));
    setWindowTitle(QStringLiteral("Atalhos do teclado"));
    list->setObjectName(QStringLiteral("shortcutList"));
    list->setHeaderLabels({QStringLiteral("Teclas"), QStringLiteral("Comando")});
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::StrongFocus);
    FillKeyList(*list);
    list->resizeColumnToContents(0);
    list->resizeColumnToContents(1);
    list->header()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
    const QMargins margins = layout->contentsMargins();
    resize(FittingSize(*list, QSize(margins.left() + margins.right(), margins.top() + margins.bottom() +
                                                                           layout->spacing() +
                                                                           buttons->sizeHint().height())));
    // The arrow keys scroll the list at once.
    list->setFocus();
    NameForAssistiveTechnology(*this);
    ShowFocusFrames(*this);
}

void InstallKeyList(QWidget& window) {
    QAction* show = NewKeyAction("keyList", &window);
    window.addAction(show);
    QObject::connect(show, &QAction::triggered, &window, [&window, dialog = QPointer<KeyListDialog>()]() mutable {
        if (!dialog) dialog = new KeyListDialog(&window);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}

}  // namespace cp
