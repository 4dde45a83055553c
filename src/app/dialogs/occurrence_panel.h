#pragma once

#include "search/mark_walk.h"
#include "search/occurrence_list.h"
#include "text/code.h"

#include <QAbstractListModel>
#include <QListView>
#include <QWidget>

#include <memory>
#include <optional>

class QAction;
class QLabel;
class QTimer;

namespace cp {

class ReaderContext;
class ViewerCommands;

// The rows of an occurrence list, laid out only as they are shown. It keeps
// what the list reads alive, whatever search comes after.
class OccurrenceModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Beside Qt::DisplayRole (the citation) and Qt::ToolTipRole (the row's text).
    enum Role { ContextBeginRole = Qt::UserRole, ContextEndRole, ContextRole, StruckRole };

    // The parts the list reads are the library's, kept for the run.
    struct Rows {
        std::shared_ptr<ListedSections> sections;
        std::unique_ptr<OccurrenceList> list;
        Code code = Code::Penal();  // whose occurrences they are
    };

    using QAbstractListModel::QAbstractListModel;
    void SetList(Rows rows);
    OccurrenceList* List() const { return rows_.list.get(); }
    const ListedSections* Sections() const { return rows_.sections.get(); }
    // Adds rows that the list has built since; true when it is complete.
    bool Extend(std::size_t rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The row as Ctrl+C copies it (OccurrenceRowText).
    QString RowText(int row) const;

private:
    Rows rows_;
    int shown_ = 0;  // rows the view knows of
};

// The list's view: its own Ctrl+C and Ctrl+A win over the window's while it
// has the focus.
class OccurrenceView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

signals:
    void copyRows();
    void rowChosen(const QModelIndex& index);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// "Ocorrências": every occurrence of the search in the order of the code,
// below the text; shown and hidden by Ctrl+Shift+F and the text view's menu,
// hidden at start. It follows each result and F3.
class OccurrencePanel : public QWidget {
    Q_OBJECT
public:
    // Shows its rows' marks, and follows F3's, through `marks`.
    OccurrencePanel(ReaderContext& window, ViewerCommands& marks);

    // Builds the rows of the search shown now, or empties them outside search
    // mode. A long list goes on building from the event loop.
    void Refresh();
    // The same from the event loop, once what is on screen now has been drawn.
    void RefreshLater();
    // Whether the rows and the counts line are complete.
    bool Complete() const;

private:
    void BuildMore();
    void ShowCounts();
    void ShowRow(const QModelIndex& index);
    void FollowMark(const MarkStop& stop);
    void CopySelectedRows();
    void SwitchToOtherCode();
    void OnToggled(bool shown);
    // Shown or hidden with the toggle's check following, without its focus change.
    void ShowAsToggled(bool shown);

    QAction* toggle;  // "Ocorrências", checkable
    QLabel* counts;
    OccurrenceView* view;
    OccurrenceModel* model;
    ReaderContext& window_;
    ViewerCommands& marks_;
    QTimer* building_;
    bool otherCodeCounted_ = false;
    bool refreshPending_ = false;
    bool following_ = false;  // a row made current by F3, not by the user
    bool reopen_ = false;     // hidden when its search ended: back at the next search
};

}  // namespace cp
