#include "app/window/accessible_names.h"
#include "output_qt/qt_text.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <string_view>

namespace cp {
namespace {

struct AccessibleName {
    std::string_view object;
    std::string_view name;  // empty: the control's own caption
    std::string_view description;
};

// Occurrence lists, fields and panels added later get their row here.
constexpr AccessibleName kNames[] = {
    {"cCodigo", "Código", "O código exibido: Código Penal ou Código de Processo Penal"},
    {"DisplayTree", "Estrutura do código", "Partes, livros, títulos, capítulos e artigos; o selecionado aparece no texto"},
    {"rxSplitter", "Divisão entre a estrutura e o texto", "Arraste para mudar a largura da estrutura"},
    {"html", "Texto", "O texto do título ou artigo selecionado; F7 liga e desliga o cursor no texto"},
    {"Finding", "", "Aviso de que o programa está em modo de busca"},
    {"iTopo", "Legislação penal brasileira: Código Penal e Código de Processo Penal", ""},
    {"iLogos", "Balança da justiça", ""},
    {"bFind", "", "Procura uma expressão nos títulos e artigos; durante uma busca, encerra a busca"},
    {"bCopy", "", "Copia a seleção, ou todo o texto exibido, como texto simples"},
    {"bPrint", "", "Imprime o texto exibido"},
    {"bFullText", "", "Abre o código inteiro no navegador"},
    {"bExit", "", "Fecha o programa"},
    {"FindDlg", "Localizar", "Busca uma expressão nos títulos e artigos do código"},
    {"findText", "Expressão", "O texto a procurar"},
    {"ignoreAccents", "", "Encontra as palavras com ou sem acento"},
    {"findButton", "", "Começa a busca"},
    {"cancelButton", "", "Fecha sem buscar"},
    {"GoToArticleDialog", "Ir para", "Vai direto a um artigo, parágrafo, inciso ou alínea"},
    {"articleField", "Artigo", "Por exemplo: 121, 121-A, 155 § 4º, CPP 41"},
    {"occurrenceList", "Ocorrências", "Cada ocorrência da busca, na ordem do código; Enter mostra a escolhida no texto"},
    {"keyListDialog", "Atalhos do teclado", "Todas as teclas do programa e o que fazem; Esc fecha"},
    {"shortcutList", "Teclas e comandos", "Agrupados como no menu do texto"},
};

// Qt's bridge names a drop-down list on Linux by its current item and reads
// its label from the label that has it as buddy; this one takes no room.
void LabelDropDown(QComboBox& list, const QString& name) {
    auto* label = new QLabel(name, list.parentWidget());
    label->setObjectName(list.objectName() + QStringLiteral("Label"));
    label->setBuddy(&list);
    label->setGeometry(list.x(), list.y(), 0, 0);
    label->lower();
}

void Name(QWidget& widget) {
    const QString object = widget.objectName();
    if (object.isEmpty()) return;
    for (const AccessibleName& entry : kNames) {
        if (object != FromUtf8(entry.object)) continue;
        if (!entry.name.empty()) widget.setAccessibleName(FromUtf8(entry.name));
        if (auto* list = qobject_cast<QComboBox*>(&widget); list && !entry.name.empty()) LabelDropDown(*list, FromUtf8(entry.name));
        if (!entry.description.empty()) widget.setAccessibleDescription(FromUtf8(entry.description));
        return;
    }
}

}  // namespace

void NameForAssistiveTechnology(QWidget& root) {
    Name(root);
    const QList<QWidget*> children = root.findChildren<QWidget*>();
    for (QWidget* child : children) Name(*child);
}

}  // namespace cp
