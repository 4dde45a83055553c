#include "app/dialogs/occurrence_panel.h"

#include "app/dialogs/find_dialog.h"
#include "app/window/failure_guard.h"
#include "app/window/reader_context.h"
#include "app/window/key_table.h"
#include "app/window/plain_text.h"
#include "app/window/search_results.h"
#include "app/commands/viewer_commands.h"
#include "index/index_lines.h"
#include "index/load_index.h"
#include "output_qt/qt_text.h"
#include "reading/citation.h"
#include "search/occurrence_row.h"

#include <QAction>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace cp {
namespace {

// The list takes two fifths of the text's height, and never less than a few rows.
constexpr int kPanelMinimumHeight = 110;
constexpr const char* kWideCitation = "art. 121-A, parágrafo único, VII";
// A long list is built in slices, each short enough not to hold up the window.
constexpr qint64 kBuildSliceMs = 15;
constexpr std::size_t kRowsPerStep = 200;
using enum OccurrenceModel::Role;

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
        // One column for the citations, wide enough for a long one; a longer
        // one is cut short (its tool tip has it whole).
        const QFontMetrics metrics(font);
        const int column = std::clamp(metrics.horizontalAdvance(FromUtf8(kWideCitation)) + 12, rect.width() / 5,
                                      std::max(rect.width() / 2, 1));
        painter->setFont(font);
        painter->drawText(rect, Qt::AlignVCenter | Qt::AlignLeft, metrics.elidedText(citation, Qt::ElideRight, column - 12));
        rect.setLeft(rect.left() + column);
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

void OccurrenceModel::SetList(Rows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    shown_ = rows_.list ? static_cast<int>(rows_.list->Size()) : 0;
    endResetModel();
}

bool OccurrenceModel::Extend(std::size_t rows) {
    if (!rows_.list) return true;
    const bool complete = rows_.list->Extend(rows);
    const int size = static_cast<int>(rows_.list->Size());
    if (size > shown_) {
        beginInsertRows({}, shown_, size - 1);
        shown_ = size;
        endInsertRows();
    }
    return complete;
}

int OccurrenceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

QVariant OccurrenceModel::data(const QModelIndex& index, int role) const {
    const OccurrenceList* list_ = List();
    if (!list_ || !index.isValid() || index.row() >= shown_) return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole: return FromCp1252(Cp1252View(list_->Citation(row)));
        case Qt::ToolTipRole: return PlainToolTip(RowText(index.row()));
        case StruckRole: return list_->Struck(row);
        case ContextRole:
        case ContextBeginRole:
        case ContextEndRole: {
            const OccurrenceContext context = list_->Context(row);
            if (role == ContextRole) return FromCp1252(Cp1252View(context.text));
            // Windows-1252 is one byte per character, and each is one UTF-16 unit.
            return static_cast<int>(role == ContextBeginRole ? context.begin : context.end);
        }
        default: return {};
    }
}

QString OccurrenceModel::RowText(int row) const {
    return FromCp1252(Cp1252View(OccurrenceRowText(*List(), static_cast<std::size_t>(row), rows_.code)));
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

OccurrencePanel::OccurrencePanel(ReaderContext& window, ViewerCommands& marks)
    : QWidget(&window.Window()),
      toggle(NewKeyAction("occurrences", &window.Window())),
      counts(new QLabel(this)),
      view(new OccurrenceView(this)),
      model(new OccurrenceModel(this)),
      window_(window),
      marks_(marks),
      building_(new QTimer(this)) {
    building_->setSingleShot(true);
    building_->setInterval(0);
    connect(building_, &QTimer::timeout, this, &OccurrencePanel::BuildMore);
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
    layout->setSpacing(2);
    counts->setContentsMargins(4, 2, 4, 0);
    layout->addWidget(counts);
    layout->addWidget(view, 1);
    setMinimumHeight(kPanelMinimumHeight);
    hide();
    window.PlaceBelowText(*this, *view);

    toggle->setCheckable(true);
    window.Window().addAction(toggle);
    connect(toggle, &QAction::toggled, this, &OccurrencePanel::OnToggled);
    connect(view, &QAbstractItemView::clicked, this, &OccurrencePanel::ShowRow);
    connect(view, &OccurrenceView::rowChosen, this, &OccurrencePanel::ShowRow);
    connect(view, &OccurrenceView::copyRows, this, &OccurrencePanel::CopySelectedRows);
    connect(&marks_, &ViewerCommands::markShown, this, &OccurrencePanel::FollowMark);
    connect(counts, &QLabel::linkActivated, this, &OccurrencePanel::SwitchToOtherCode);
    // Hiding struck wording takes its occurrences out of the search.
    connect(&window.Session(), &ReaderSession::readingChanged, this, &OccurrencePanel::Refresh);
    // A new search's rows come once its first result is on screen.
    connect(&window.Session(), &ReaderSession::searchChanged, this, [this] {
        if (window_.InSearchMode())
            RefreshLater();
        else
            Refresh();
    });
}

void OccurrencePanel::OnToggled(bool shown) {
    reopen_ = false;
    setVisible(shown);
    if (!shown) return;
    Refresh();  // its first rows become the current row
    view->setFocus();
}

void OccurrencePanel::ShowAsToggled(bool shown) {
    const QSignalBlocker quiet(toggle);
    toggle->setChecked(shown);
    setVisible(shown);
}

void OccurrencePanel::RefreshLater() {
    // Open at the end of the last search, the list comes back with the next one.
    if (reopen_ && window_.Results().Sections()) {
        reopen_ = false;
        ShowAsToggled(true);
    }
    if (isHidden() || refreshPending_) return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (refreshPending_) Refresh();
    });
}

void OccurrencePanel::Refresh() {
    refreshPending_ = false;
    building_->stop();
    otherCodeCounted_ = false;
    if (isHidden()) return;
    ReportFailures(window_.Messages(), &window_.Window(), [this] {
        std::shared_ptr<ListedSections> sections = window_.Results().Sections();
        if (!sections) {
            // The list goes with its search; opened with none, it says so.
            const bool searchEnded = model->List() != nullptr;
            model->SetList({});
            counts->setText(kNoSearch);
            if (searchEnded) {
                reopen_ = true;
                ShowAsToggled(false);
            }
            return;
        }
        const std::optional<Code> code = window_.ShownCode();
        if (!code) {
            model->SetList({});
            return;
        }
        CodeLibrary& library = window_.Library();
        const std::string_view document = library.ReadingHtml(*code, window_.Reading());
        auto list = std::make_unique<OccurrenceList>(*sections, document, library.ReadingParts(*code, window_.Reading()),
                                                     OccurrenceList::Building::Later);
        model->SetList({std::move(sections), std::move(list), *code});
    });
    // The rows come in turns of their own.
    if (model->List()) building_->start();
}

bool OccurrencePanel::Complete() const {
    return isHidden() || (!refreshPending_ && !building_->isActive() && (!model->List() || otherCodeCounted_));
}

void OccurrencePanel::BuildMore() {
    if (!model->List()) return;
    ReportFailures(window_.Messages(), &window_.Window(), [this] {
        QElapsedTimer spent;
        spent.start();
        bool complete = false;
        while (!complete && spent.elapsed() < kBuildSliceMs) complete = model->Extend(kRowsPerStep);
        if (!view->currentIndex().isValid() && model->rowCount() > 0) view->setCurrentIndex(model->index(0));
        if (!complete) {
            counts->setText(FromCp1252(Cp1252View(CountsText(model->List()->Counts()))).toHtmlEscaped() + QStringLiteral("..."));
            building_->start();
            return;
        }
        ShowCounts();
    });
}

void OccurrencePanel::ShowCounts() {
    QString text = FromCp1252(Cp1252View(CountsText(model->List()->Counts()))).toHtmlEscaped();
    counts->setText(text);
    // The other code's count is a search of its own, in a turn of its own.
    QTimer::singleShot(0, this, [this, list = model->List(), text]() mutable {
        if (model->List() != list || otherCodeCounted_) return;
        otherCodeCounted_ = true;
        ReportFailures(window_.Messages(), &window_.Window(), [&] {
            const std::optional<Code> shown = window_.ShownCode();
            if (!shown) return;
            if (const std::size_t elsewhere = window_.OccurrencesInOtherCode(); elsewhere > 0)
                text += QStringLiteral("; <a href=\"#\">também %1 no %2</a>")
                            .arg(elsewhere)
                            .arg(FromCp1252(Cp1252View(shown->Other().Name())));
            counts->setText(text);
        });
    });
}

void OccurrencePanel::ShowRow(const QModelIndex& index) {
    if (following_ || !index.isValid() || !model->List()) return;
    // Rows of a search that has changed since show nothing but the new rows.
    if (window_.Results().Sections().get() != model->Sections()) {
        Refresh();
        return;
    }
    marks_.ShowStop(model->List()->ShownStop(static_cast<std::size_t>(index.row())));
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
    const std::optional<Code> shown = window_.ShownCode();
    window_.ShowCode(shown.value_or(Code::Penal()).Other());
    QTimer::singleShot(0, &window_.Window(), [this] { window_.RunAskedSearch(); });
}

}  // namespace cp
