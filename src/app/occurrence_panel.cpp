#include "app/occurrence_panel.h"

#include "app/find_dialog.h"
#include "app/form_civil.h"
#include "app/key_table.h"
#include "app/search_results.h"
#include "app/viewer_commands.h"
#include "index/index_lines.h"
#include "index/load_index.h"
#include "output/qt_text.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace cp {
namespace {

constexpr int kPanelHeight = 170;
enum Role { ContextBeginRole = Qt::UserRole, ContextEndRole, ContextRole, StruckRole };

const QString kNoSearch = QStringLiteral("Nenhuma busca em andamento");

// Citation, then the context with the occurrence in bold; struck wording struck through.
class OccurrenceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString citation = item.text;
        item.text.clear();
        item.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

        const QString context = index.data(ContextRole).toString();
        const int begin = index.data(ContextBeginRole).toInt();
        const int end = index.data(ContextEndRole).toInt();
        QFont font = option.font;
        font.setStrikeOut(index.data(StruckRole).toBool());
        QFont bold = font;
        bold.setBold(true);
        painter->save();
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                    : QPalette::Text));
        QRect rect = option.rect.adjusted(4, 0, -4, 0);
        const int citationWidth = std::max(QFontMetrics(font).horizontalAdvance(citation) + 12, rect.width() / 4);
        painter->setFont(font);
        painter->drawText(rect, Qt::AlignVCenter | Qt::AlignLeft, citation);
        rect.setLeft(rect.left() + citationWidth);
        for (const auto& [text, pieceFont] : {std::pair{context.left(begin), font},
                                               std::pair{context.mid(begin, end - begin), bold},
                                               std::pair{context.mid(end), font}}) {
            painter->setFont(pieceFont);
            painter->drawText(rect, Qt::AlignVCenter | Qt::AlignLeft, text);
            rect.setLeft(rect.left() + QFontMetrics(pieceFont).horizontalAdvance(text));
        }
        painter->restore();
    }
};

}  // namespace

void OccurrenceModel::SetList(std::shared_ptr<const OccurrenceList> list) {
    beginResetModel();
    list_ = std::move(list);
    endResetModel();
}

int OccurrenceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !list_ ? 0 : static_cast<int>(list_->Size());
}

QVariant OccurrenceModel::data(const QModelIndex& index, int role) const {
    if (!list_ || !index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole: return FromCp1252(list_->Citation(row));
        case Qt::ToolTipRole: return RowText(index.row());
        case StruckRole: return list_->Struck(row);
        case ContextRole:
        case ContextBeginRole:
        case ContextEndRole: {
            const OccurrenceContext context = list_->Context(row);
            if (role == ContextRole) return FromCp1252(context.text);
            // Windows-1252 is one byte per character, and each is one UTF-16 unit.
            return static_cast<int>(role == ContextBeginRole ? context.begin : context.end);
        }
        default: return {};
    }
}

QString OccurrenceModel::RowText(int row) const {
    const auto r = static_cast<std::size_t>(row);
    return FromCp1252(list_->Citation(r)) + QLatin1Char('\t') + FromCp1252(list_->Context(r).text);
}

bool OccurrenceView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            event->accept();
            return true;
        }
    }
    return QListView::event(event);
}

void OccurrenceView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        emit copyRows();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit rowChosen(currentIndex());
        return;
    }
    QListView::keyPressEvent(event);
}

OccurrencePanel::OccurrencePanel(TformCivil& window)
    : QWidget(window.pTexto),
      toggle(NewKeyAction("occurrences", &window)),
      counts(new QLabel(this)),
      view(new OccurrenceView(this)),
      model(new OccurrenceModel(this)),
      window_(window) {
    setObjectName(QStringLiteral("occurrences"));
    counts->setObjectName(QStringLiteral("occurrenceCounts"));
    counts->setTextFormat(Qt::RichText);
    view->setObjectName(QStringLiteral("occurrenceList"));
    view->setModel(model);
    view->setItemDelegate(new OccurrenceDelegate(view));
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->addWidget(counts);
    layout->addWidget(view, 1);
    setFixedHeight(kPanelHeight);
    hide();
    if (auto* text = qobject_cast<QBoxLayout*>(window.pTexto->layout())) text->addWidget(this);

    toggle->setCheckable(true);
    window.addAction(toggle);
    connect(toggle, &QAction::toggled, this, &OccurrencePanel::OnToggled);
    connect(view, &QAbstractItemView::clicked, this, &OccurrencePanel::ShowRow);
    connect(view, &OccurrenceView::rowChosen, this, &OccurrencePanel::ShowRow);
    connect(view, &OccurrenceView::copyRows, this, &OccurrencePanel::CopySelectedRows);
    connect(window.viewerCommands, &ViewerCommands::markShown, this, &OccurrencePanel::FollowMark);
    connect(counts, &QLabel::linkActivated, this, &OccurrencePanel::SwitchToOtherCode);
}

void OccurrencePanel::OnToggled(bool shown) {
    setVisible(shown);
    if (!shown) return;
    Refresh();
    view->setFocus();
    if (model->rowCount() > 0) view->setCurrentIndex(model->index(0));
}

void OccurrencePanel::Refresh() {
    if (isHidden()) return;
    ReportFailures(window_.Messages(), &window_, [this] {
        ListedSections* sections = window_.Results().Sections();
        if (!sections) {
            model->SetList(nullptr);
            counts->setText(kNoSearch);
            return;
        }
        const std::string_view document = window_.Store().CurrentHtml;
        if (partsDocument_ != document.data()) {
            parts_ = std::make_unique<CodeParts>(BuildCodeParts(document));
            partsDocument_ = document.data();
        }
        auto list = std::make_shared<const OccurrenceList>(*sections, document, *parts_);
        QString text = FromCp1252(CountsText(list->Counts())).toHtmlEscaped();
        const int other = window_.cCodigo->currentIndex() == 0 ? 1 : 0;
        if (const std::size_t elsewhere = window_.OccurrencesInOtherCode(); elsewhere > 0)
            text += QStringLiteral("; <a href=\"#\">também %1 no %2</a>")
                        .arg(elsewhere)
                        .arg(FromCp1252(std::string(CodeName(other))));
        counts->setText(text);
        model->SetList(std::move(list));
    });
}

void OccurrencePanel::ShowRow(const QModelIndex& index) {
    if (following_ || !index.isValid() || !model->List()) return;
    window_.viewerCommands->ShowStop(model->List()->Stop(static_cast<std::size_t>(index.row())));
}

void OccurrencePanel::FollowMark(const MarkStop& stop) {
    if (isHidden() || !model->List()) return;
    const std::optional<std::size_t> row = model->List()->RowOf(stop);
    if (!row) return;
    following_ = true;
    view->setCurrentIndex(model->index(static_cast<int>(*row)));
    following_ = false;
}

void OccurrencePanel::CopySelectedRows() {
    QModelIndexList rows = view->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex& row : rows) lines.append(model->RowText(row.row()));
    if (!lines.isEmpty()) window_.Output().clipboard.SetText(lines.join(QLatin1Char('\n')));
}

void OccurrencePanel::SwitchToOtherCode() {
    window_.cCodigo->setCurrentIndex(window_.cCodigo->currentIndex() == 0 ? 1 : 0);
    QTimer::singleShot(0, &window_, [this] { window_.FindDlgFind(); });
}

}  // namespace cp
