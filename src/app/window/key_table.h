#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <span>
#include <string_view>

class QAction;
class QObject;
class QWidget;

namespace cp {

// How a key of the table reaches its command.
enum class KeyUse {
    Menu,     // an action of the window with these keys, offered in the text view's menu
    Window,   // an action or shortcut of the window with these keys, not in the menu
    Caption,  // the Alt letter of the caption of the button named `id`
    Widget,   // the control that has the focus handles the key itself; listed only
};

// One key of the program (or several that do one thing) and what it does.
struct KeyEntry {
    // The action's (or shortcut's, or button's) object name.
    std::string_view id;
    // Rows of one group stand together in the F1 dialog, in the menu between separators.
    std::string_view group;
    // Qt's portable text, several keys joined by ", ": "Ctrl+Shift+C", "Ctrl++, Ctrl+=".
    std::string_view keys;
    // In Portuguese: the action's text in the menu, the button's caption, or
    // what the key does. A trailing "..." is left out of the F1 dialog.
    std::string_view what;
    KeyUse use;
    // Keys the platform defines (copy, select all): the shortcut takes all of
    // the platform's keys for it, `keys` names the usual one.
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
};

// Every key of the main window, in the order of the menu and the F1 dialog.
std::span<const KeyEntry> KeyTable();

// The entry named `id`; a missing one is a programming error and throws.
const KeyEntry& KeyEntryOf(std::string_view id);

// The shortcuts of the entry named `id`.
QList<QKeySequence> KeysOf(std::string_view id);
// `what` as the F1 dialog shows it.
QString KeyDescription(const KeyEntry& entry);
// The entry's keys as menus show them on this desktop: "Ctrl+Shift+C".
QString ShownKeys(const KeyEntry& entry);

// A new action named by its entry, with the entry's text and keys; the
// caller adds it to the widget whose keys it serves.
QAction* NewKeyAction(std::string_view id, QObject* parent);

// The caption of the button of a Caption entry, its Alt letter marked: "Sai&r".
QString ButtonCaption(std::string_view id);

// The text view's menu: the window's actions of the Menu entries in table
// order, a null entry between two groups.
QList<QAction*> MenuActions(const QWidget& window);

}  // namespace cp
