#pragma once

// The main window's controls and commands, which it keeps to itself, found
// as screen readers and the key table find them: by their names and kinds.
// A missing one throws, which fails the test (or the benchmark) with its name.
#include "app/commands/reader_tools.h"
#include "app/commands/viewer_commands.h"
#include "app/commands/wording_commands.h"
#include "app/dialogs/find_dialog.h"
#include "app/dialogs/form_status.h"
#include "app/dialogs/occurrence_panel.h"
#include "app/dialogs/wordings_panel.h"
#include "app/viewer/html_viewer.h"
#include "app/window/form_civil.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <stdexcept>
#include <string>

namespace cp::test {

// The window's object of kind `Part` named `name`; any name when `name` is null.
template <typename Part>
Part* PartOf(const TformCivil& window, const char* name, const char* kind) {
    Part* part = name ? window.findChild<Part*>(QString::fromLatin1(name)) : window.findChild<Part*>();
    if (!part)
        throw std::logic_error(std::string("the main window has no ") + kind + (name ? std::string(" named ") + name : ""));
    return part;
}

inline HtmlViewer* HtmlOf(const TformCivil& window) {
    return PartOf<HtmlViewer>(window, "html", "HtmlViewer");
}
inline QTreeWidget* DisplayTreeOf(const TformCivil& window) {
    return PartOf<QTreeWidget>(window, "DisplayTree", "QTreeWidget");
}
// bFind, bCopy, bPrint, bFullText, bExit; Texto em's bTextoAtual or bCompararComAtual.
inline QPushButton* ButtonOf(const TformCivil& window, const char* name) {
    return PartOf<QPushButton>(window, name, "QPushButton");
}
// A command of the window, by its id in the key table ("hideRevoked", "occurrences", ...).
inline QAction* ActionOf(const TformCivil& window, const char* id) {
    return PartOf<QAction>(window, id, "QAction");
}
// Texto em's bar (pTextoEm) and its banner (lTextoEm); the counts line of
// the list of occurrences (occurrenceCounts).
inline QWidget* WidgetOf(const TformCivil& window, const char* name) {
    return PartOf<QWidget>(window, name, "QWidget");
}
inline QLabel* LabelOf(const TformCivil& window, const char* name) {
    return PartOf<QLabel>(window, name, "QLabel");
}
inline FindDialog* FindDlgOf(const TformCivil& window) {
    return PartOf<FindDialog>(window, "FindDlg", "FindDialog");
}
// The search's banner.
inline QLabel* FindingOf(const TformCivil& window) {
    return PartOf<QLabel>(window, "Finding", "QLabel");
}
// cCodigo.
inline QComboBox* CodeListOf(const TformCivil& window) {
    return PartOf<QComboBox>(window, "cCodigo", "QComboBox");
}
// A window of its own, given to the main window: none until then.
inline TformStatus* FormStatusOf(const TformCivil& window) {
    return window.StatusForm();
}
inline ViewerCommands* ViewerCommandsOf(const TformCivil& window) {
    return PartOf<ViewerCommands>(window, nullptr, "ViewerCommands");
}
inline ReaderTools* ReaderToolsOf(const TformCivil& window) {
    return PartOf<ReaderTools>(window, nullptr, "ReaderTools");
}
inline OccurrencePanel* OccurrencePanelOf(const TformCivil& window) {
    return PartOf<OccurrencePanel>(window, "occurrences", "OccurrencePanel");
}
// The rows of the list of occurrences, and their model.
inline OccurrenceView* OccurrenceListOf(const TformCivil& window) {
    return PartOf<OccurrenceView>(window, "occurrenceList", "OccurrenceView");
}
inline OccurrenceModel* OccurrenceModelOf(const TformCivil& window) {
    return PartOf<OccurrenceModel>(window, nullptr, "OccurrenceModel");
}
inline WordingCommands* WordingCommandsOf(const TformCivil& window) {
    return PartOf<WordingCommands>(window, nullptr, "WordingCommands");
}
// Redações' panel, made when first shown.
inline WordingsPanel* WordingsPanelOf(const TformCivil& window) {
    return PartOf<WordingsPanel>(window, "wordingsPanel", "WordingsPanel");
}

}  // namespace cp::test
