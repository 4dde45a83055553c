// Redações: the panel that lists a part's wordings and shows their diff.
#include "app/dialogs/wordings_panel.h"

#include "output_qt/qt_text.h"
#include "wordings/wording_diff_html.h"
#include "wordings/text_on_date.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace cp {
WordingsPanel::WordingsPanel(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("wordingsPanel"));
    setWindowTitle(QStringLiteral("Redações"));
    resize(720, 480);
    heading = new QLabel(this);
    heading->setWordWrap(true);
    list = new QListWidget;
    list->setObjectName(QStringLiteral("wordingsList"));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    text = new QTextBrowser;
    text->setObjectName(QStringLiteral("wordingText"));
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(list);
    splitter->addWidget(text);
    splitter->setSizes({160, 320});
    auto* hint = new QLabel(QStringLiteral("Selecione duas redações (Ctrl+clique) para ver o que mudou."), this);
    closeButton = new QPushButton(QStringLiteral("Fechar"), this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* foot = new QHBoxLayout;
    foot->addWidget(hint, 1);
    foot->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(splitter, 1);
    layout->addLayout(foot);
    connect(list, &QListWidget::itemSelectionChanged, this, &WordingsPanel::ShowSelection);
}

void WordingsPanel::Show(const CodeWordings& wordings, const std::vector<const PartChain*>& parts, const QString& title) {
    heading->setText(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()));
    list->clear();
    shown_.clear();
    // Each part heads the sub-parts behind it whose ids it begins.
    std::vector<std::vector<const PartChain*>> groups;
    for (const PartChain* part : parts) {
        const bool sub = !groups.empty() && part->id.starts_with(groups.back().front()->id + "_");
        if (sub) groups.back().push_back(part);
        else groups.push_back({part});
    }
    for (const std::vector<const PartChain*>& group : groups) {
        for (const WholeWording& whole : WholeWordings(wordings, group)) {
            const bool old = OfOldParteGeral(wordings, *whole.chain, whole.index);
            std::string label = old ? OldParteGeralLabel(*group.front()) : WordingSource(wordings, whole.chain->wordings[whole.index]);
            if (groups.size() > 1) label = group.front()->citation + ": " + label;
            list->addItem(FromCp1252(Cp1252View(label)));
            shown_.push_back({whole.text, old});
        }
    }
    if (list->count() > 0) list->setCurrentRow(list->count() - 1);
    show();
    raise();
    activateWindow();
}

void WordingsPanel::ShowSelection() {
    std::vector<int> rows;
    for (const QListWidgetItem* item : list->selectedItems()) rows.push_back(list->row(item));
    std::sort(rows.begin(), rows.end());
    std::string html;
    const auto at = [this](int row) -> const Listed& { return shown_[static_cast<std::size_t>(row)]; };
    if (rows.size() == 1) {
        html = "<p>";
        AppendEscapedHtml(html, at(rows[0]).text);
        html += "</p>";
    } else if (rows.size() >= 2 && at(rows.front()).oldParteGeral != at(rows.back()).oldParteGeral) {
        html = "<p><i>A Parte Geral de 1940 era outra lei, substitu\xED" "da inteira pela Lei n\xBA 7.209, de 1984: seu "
               "artigo de mesmo n\xFAmero n\xE3o \xE9 reda\xE7\xE3o anterior deste.</i></p>";
        for (const int row : {rows.front(), rows.back()}) {
            html += "<p>";
            AppendEscapedHtml(html, at(row).text);
            html += "</p>";
        }
    } else if (rows.size() >= 2) {
        html = WordingDiffHtml(at(rows.front()).text, at(rows.back()).text);
    }
    text->setHtml(FromCp1252(Cp1252View(html)));
}

}  // namespace cp
