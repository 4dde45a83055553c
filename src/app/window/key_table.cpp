#include "app/window/key_table.h"
#include "output_qt/qt_text.h"

#include <QAction>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace cp {

namespace {

using enum KeyUse;

// THE KEYS OF THE PROGRAM. The shortcuts, the button captions, the text
// view's menu, the F1 dialog and the README's table of keys all come from here.
//
// To add a key, add one line where its group stands (or a new group before
// "Botões"): {id, group, keys, what, use}.
// - Menu or Window: make the action with NewKeyAction(id, &window) (or a
//   QShortcut named id with KeysOf(id)) and add it to the window. A Menu
//   entry then shows in the text view's menu by itself, in its group's place.
// - Widget: keys that a control handles itself while it has the focus (a
//   list's Enter, Tab on links); only listed, so they may repeat a window key.
// - Caption: a button's Alt letter; ButtonCaption(id) gives its caption.
// - Add the same row to the README's "Keys" table; a test compares them.
constexpr KeyEntry kKeys[] = {
    {"back", "Histórico", "Alt+Left", "Voltar", Menu},
    {"forward", "Histórico", "Alt+Right", "Avançar", Menu},

    {"copy", "Copiar", "Ctrl+C", "Copiar", Menu, QKeySequence::Copy},
    {"copyWithReference", "Copiar", "Ctrl+Shift+C", "Copiar com referência", Menu},
    {"selectAll", "Copiar", "Ctrl+A", "Selecionar tudo", Menu, QKeySequence::SelectAll},

    {"goToArticle", "Ferramentas", "Ctrl+G", "Ir para artigo...", Menu},
    {"saveAsPdf", "Ferramentas", "Ctrl+Shift+S", "Salvar em PDF...", Menu},
    {"printLaidOut", "Ferramentas", "Ctrl+Shift+P", "Imprimir diagramado...", Menu},

    {"hideRevoked", "Texto exibido", "Ctrl+Shift+R", "Ocultar texto revogado", Menu},
    {"hideNotes", "Texto exibido", "Ctrl+Shift+N", "Ocultar notas de alteração", Menu},
    {"caretBrowsing", "Texto exibido", "F7", "Cursor no texto", Menu},

    {"wordings", "Redações", "Ctrl+H", "Redações...", Menu},
    {"textOnDate", "Redações", "Ctrl+Shift+D", "Texto em...", Menu},
    {"compareWithCurrent", "Redações", "Ctrl+Shift+T", "Comparar com o texto atual", Menu},
    {"currentText", "Redações", "Esc", "Texto atual", Window},

    {"zoomIn", "Tamanho do texto", "Ctrl++, Ctrl+=", "Aumentar", Menu},
    {"zoomOut", "Tamanho do texto", "Ctrl+-", "Diminuir", Menu},
    {"zoomNormal", "Tamanho do texto", "Ctrl+0", "Tamanho normal", Menu},

    {"nextLink", "Links do texto", "Tab", "Próximo link do texto", Widget},
    {"previousLink", "Links do texto", "Shift+Tab", "Link anterior", Widget},
    {"followLink", "Links do texto", "Enter", "Seguir o link selecionado", Widget},

    {"nextMark", "Busca", "F3", "Próxima marca", Window},
    {"previousMark", "Busca", "Shift+F3", "Marca anterior", Window},
    {"occurrences", "Busca", "Ctrl+Shift+F", "Ocorrências", Menu},

    {"occurrenceMove", "Lista de ocorrências", "Up, Down", "Linha anterior, seguinte", Widget},
    {"occurrenceShow", "Lista de ocorrências", "Enter", "Mostrar a ocorrência no texto", Widget},
    {"occurrenceSelectAll", "Lista de ocorrências", "Ctrl+A", "Selecionar todas as linhas", Widget},
    {"occurrenceCopy", "Lista de ocorrências", "Ctrl+C", "Copiar as linhas selecionadas", Widget},

    {"bFind", "Botões", "Alt+L", "Localizar", Caption},
    {"find", "Botões", "Ctrl+F", "Localizar", Window},
    {"bEndSearch", "Botões", "Alt+F", "Finalizar Busca", Caption},
    {"bCopy", "Botões", "Alt+C", "Copiar", Caption},
    {"bPrint", "Botões", "Alt+I", "Imprimir", Caption},
    {"print", "Botões", "Ctrl+P", "Imprimir", Window},
    {"bFullText", "Botões", "Alt+T", "Texto Completo", Caption},
    {"bExit", "Botões", "Alt+R", "Sair", Caption},
    {"exit", "Botões", "Ctrl+Q", "Sair", Window},

    {"keyList", "Ajuda", "F1", "Atalhos do teclado...", Menu},
};

QList<QKeySequence> KeysOf(const KeyEntry& entry) {
    if (entry.standard != QKeySequence::UnknownKey) return QKeySequence::keyBindings(entry.standard);
    QList<QKeySequence> keys;
    for (const QString& key : FromUtf8(entry.keys).split(QStringLiteral(", ")))
        keys.append(QKeySequence::fromString(key, QKeySequence::PortableText));
    return keys;
}

}  // namespace

std::span<const KeyEntry> KeyTable() {
    return kKeys;
}

const KeyEntry& KeyEntryOf(std::string_view id) {
    for (const KeyEntry& entry : kKeys)
        if (entry.id == id) return entry;
    throw std::logic_error("no key entry " + std::string(id));
}

QList<QKeySequence> KeysOf(std::string_view id) {
    return KeysOf(KeyEntryOf(id));
}

QString KeyDescription(const KeyEntry& entry) {
    QString what = FromUtf8(entry.what);
    if (what.endsWith(QStringLiteral("..."))) what.chop(3);
    return what;
}

QString ShownKeys(const KeyEntry& entry) {
    QStringList shown;
    for (const QString& key : FromUtf8(entry.keys).split(QStringLiteral(", ")))
        shown.append(QKeySequence::fromString(key, QKeySequence::PortableText).toString(QKeySequence::NativeText));
    return shown.join(QStringLiteral(", "));
}

QAction* NewKeyAction(std::string_view id, QObject* parent) {
    const KeyEntry& entry = KeyEntryOf(id);
    auto* action = new QAction(FromUtf8(entry.what), parent);
    action->setObjectName(FromUtf8(entry.id));
    action->setShortcuts(KeysOf(entry));
    return action;
}

QString ButtonCaption(std::string_view id) {
    const KeyEntry& entry = KeyEntryOf(id);
    QString caption = FromUtf8(entry.what);
    const QString letter = FromUtf8(entry.keys).section(QLatin1Char('+'), -1);
    const qsizetype at = caption.indexOf(letter, 0, Qt::CaseInsensitive);
    if (entry.use != Caption || letter.size() != 1 || at < 0)
        throw std::logic_error("no Alt letter for " + std::string(id));
    return caption.insert(at, QLatin1Char('&'));
}

QList<QAction*> MenuActions(const QWidget& window) {
    QList<QAction*> entries;
    std::string_view group;
    for (const KeyEntry& entry : kKeys) {
        if (entry.use != Menu) continue;
        auto* action = window.findChild<QAction*>(FromUtf8(entry.id));
        if (!action) continue;
        if (!entries.isEmpty() && entry.group != group) entries.append(nullptr);
        group = entry.group;
        entries.append(action);
    }
    return entries;
}

}  // namespace cp
