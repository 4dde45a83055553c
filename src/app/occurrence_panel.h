#pragma once

#include "search/mark_walk.h"
#include "search/occurrence_list.h"

#include <QAbstractListModel>
#include <QListView>
#include <QWidget>

#include <memory>
#include <optional>

class QAction;
class QLabel;

namespace cp {

class TformCivil;

// The rows of an occurrence list, laid out only as they are shown.
class OccurrenceModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void SetList(std::shared_ptr<const OccurrenceList> list);
    const OccurrenceList* List() const { return list_.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // "citation<TAB>context", as Ctrl+C copies a row.
    QString RowText(int row) const;

private:
    std::shared_ptr<const OccurrenceList> list_;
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
    explicit OccurrencePanel(TformCivil& window);

    QAction* toggle;  // "Ocorrências", checkable
    QLabel* counts;
    OccurrenceView* view;
    OccurrenceModel* model;

    // Builds the rows of the search shown now, or empties them outside search mode.
    void Refresh();

private:
    void ShowRow(const QModelIndex& index);
    void FollowMark(const MarkStop& stop);
    void CopySelectedRows();
    void SwitchToOtherCode();
    void OnToggled(bool shown);

    TformCivil& window_;
    // The parts of the code now shown, built once per document.
    const char* partsDocument_ = nullptr;
    std::unique_ptr<CodeParts> parts_;
    bool following_ = false;  // a row made current by F3, not by the user
};

}  // namespace cp
