#pragma once

#include "app/dialogs/reader_dialogs.h"
#include "index/structure_tree.h"
#include "reading/article_parts.h"
#include "reading/code_links.h"
#include "reading/part_query.h"
#include "reading/reading_history.h"
#include "text/code.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace cp {

class HtmlViewer;
class ReaderContext;

// The reader's commands beyond the buttons, as actions of the main window, so
// that their keys work anywhere in it and menus can offer them.
struct ReaderActions {
    QAction* goToArticle;
    QAction* copyWithReference;
    QAction* saveAsPdf;
    QAction* back;
    QAction* forward;
};

// Ir para artigo, Copiar com referência, Salvar em PDF, Voltar and Avançar on
// the main window. Each command keeps to its own file.
class ReaderTools : public QObject {
    Q_OBJECT
public:
    // Made once the window has shown its first heading, which is the first
    // place of the history. Acts on the window's tree of headings and text
    // view, whose links inside the program it follows.
    ReaderTools(ReaderContext& window, QTreeWidget& tree, HtmlViewer& html);

    const ReaderActions& Actions() const { return actions_; }
    // Tests answer the dialogs themselves.
    void SetDialogs(ReaderDialogs& dialogs) { dialogs_ = &dialogs; }

    void GoToArticleClick();
    // Shows the article or the part that `typed` names, or says what the code lacks.
    void GoToArticle(const QString& typed);
    void CopyWithReference();
    void SaveAsPdf();
    void Back();
    void Forward();
    // A link of the text ("remissao:12"): shows the heading where it leads,
    // scrolled to the part it cites with the part selected, as one move.
    void FollowProgramLink(const QUrl& link);
    QString ProgramLinkToolTip(const QUrl& link);

protected:
    // The mouse's back and forward buttons, wherever they are pressed in the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The table's action `id`, its keys working anywhere in the window.
    QAction* AddAction(std::string_view id, void (ReaderTools::*command)());
    // The place shown now, at the view's position, as a move of its own.
    void RecordShownPlace();
    // Before a command moves the reader: where the view stands in the place left.
    void KeepShownPosition();
    ReadingPlace PlaceOf(const std::vector<std::string>& path) const;
    void ShowPlace(const ReadingPlace& place);
    // The link of the shown code that `link` names; none for any other address.
    const CodeLink* ProgramLinkOf(const QUrl& link);
    std::optional<std::vector<std::string>> HeadingPath(Code code, const std::string& heading);
    void ShowTarget(const LinkTarget& target);
    // Selects paragraphs [first, end) of the article in the text view, the
    // first one's line at the top.
    // `head`: the paragraph the selection hangs from, kept in view above it.
    void SelectParagraphs(Code code, const Article& article, std::size_t first, std::size_t end,
                          std::optional<std::size_t> head = std::nullopt);
    // Selects the part with its sub-parts in the text view, its first line at the top.
    void SelectPart(Code code, const Article& article, std::size_t part);
    void UpdateHistoryActions();
    // The reference lines of Copiar com referência for what is selected in
    // the text view, and the heads that the quotation needs before it.
    std::string ReferenceOfSelection(std::vector<std::string>& heads);

    // Reports what the command did not catch, as the window's handlers do.
    void Guarded(const std::function<void()>& command);

    ReaderContext& window_;
    QTreeWidget& tree_;
    HtmlViewer& html_;
    SystemReaderDialogs systemDialogs_;
    ReaderDialogs* dialogs_ = &systemDialogs_;
    ReadingHistory& history_;  // the session's
    // While a command moves the reader, the headings shown on the way are
    // not places of their own.
    bool moving_ = false;
    ReaderActions actions_{};
};

}  // namespace cp
