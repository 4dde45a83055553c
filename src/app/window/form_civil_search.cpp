// Search mode: the find dialog's search with the window locked, the banner,
// and the return to the full index.
#include "app/dialogs/find_dialog.h"
#include "app/window/form_civil.h"
#include "app/dialogs/form_status.h"
#include "app/viewer/html_viewer.h"
#include "output_qt/qt_text.h"
#include "reading/article_parts.h"
#include "reading/citation.h"
#include "search/occurrence_list.h"
#include "app/window/key_table.h"
#include "app/window/tree_copy.h"
#include "search/search_topics.h"
#include "text/trim.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <utility>

namespace cp {

namespace {

const QString kWaitText = QStringLiteral("Aguarde. Localizando...");
const QString kNothingFoundText = QStringLiteral("Palavra chave não encontrada");

void Yield() {
    QCoreApplication::processEvents();
}

// Runs its action when the scope ends, a failure included.
template <typename Action>
class OnScopeExit {
public:
    explicit OnScopeExit(Action action) : action_(std::move(action)) {}
    OnScopeExit(const OnScopeExit&) = delete;
    OnScopeExit& operator=(const OnScopeExit&) = delete;
    ~OnScopeExit() { action_(); }

private:
    Action action_;
};

}  // namespace

void TformCivil::bFindClick() {
    if (!InSearchMode()) {
        FindDlg->Open();
        return;
    }
    HideTreeAndViewer();
    Yield();
    LeaveSearchMode();
    // The master tree still holds the whole index of the current code.
    FillDisplayTree(*DisplayTree, Indice());
    SelectFirstTopic();
    ShowTreeAndViewer();
}

void TformCivil::FindDlgFind() {
    FindDlg->close();
    bool nothingFound = false;
    Guarded([&] {
        // The lock comes off before a failure is reported.
        const OnScopeExit unlock([this] {
            ShowTreeAndViewer();
            setEnabled(true);
            if (formStatus) formStatus->hide();
        });
        // Disabled, the window and its controls drop all input that the
        // yields deliver, so nothing can start another search or touch the
        // trees meanwhile.
        setEnabled(false);
        if (formStatus) {
            formStatus->lStatus->setText(kWaitText);
            formStatus->show();
        }
        Yield();
        // What the dialog holds once the yield has delivered what was typed.
        const SearchQuery search = AskedSearch();
        if (TrimControls(search.text).empty()) return;
        HideTreeAndViewer();
        Yield();
        const bool found = SearchTopics(search);
        // Search mode goes on before the first result is shown, so that its
        // section comes with the expression marked.
        session_->SetSearch(search);
        if (found)
            SelectFirstTopic();
        else
            html->clear();
        nothingFound = !found;
    });
    if (!nothingFound) return;
    QString message = kNothingFoundText;
    Guarded([&] {
        if (const std::size_t elsewhere = OccurrencesInOtherCode(); elsewhere > 0)
            message += QStringLiteral("\nO %1 tem %2 %3.")
                           .arg(FromCp1252(Cp1252View(ShownCode().value_or(Code::Penal()).Other().Name())))
                           .arg(elsewhere)
                           .arg(elsewhere == 1 ? QStringLiteral("ocorrência") : QStringLiteral("ocorrências"));
    });
    Messages().ShowError(this, message);
    bFind->click();
}

std::size_t TformCivil::OccurrencesInOtherCode() {
    const Code other = ShownCode().value_or(Code::Penal()).Other();
    if (!session_->Search()) return 0;
    const OtherCodeCount key{other, session_->Search()->text, FindOptions(), HideNotes()};
    if (otherCodeCounted_ && otherCodeCounted_->Same(key)) return otherCodeOccurrences_;
    otherCodeCounted_.reset();
    otherCodeOccurrences_ = CountOccurrences(library_.SearchCuts(other, Reading()), library_.IndexLines(other),
                                             key.find, key.options);
    otherCodeCounted_ = key;
    return otherCodeOccurrences_;
}

MatchOptions TformCivil::FindOptions() const {
    const std::optional<SearchQuery>& search = session_->Search();
    return {.ignoreAccents = search && search->ignoreAccents, .hideStruck = HideRevoked(), .wholeWords = search && search->wholeWords};
}

bool TformCivil::SearchTopics(const SearchQuery& search) {
    // Emptied first: a failure to read the index leaves the tree empty.
    DisplayTree->clear();
    StructureTree result;
    const MatchOptions options{.ignoreAccents = search.ignoreAccents, .hideStruck = HideRevoked(), .wholeWords = search.wholeWords};
    const bool found = cp::SearchTopics(store_, ShownCode().value_or(Code::Procedure()), search.text, result, Yield, options, ReadingHtml());
    FillDisplayTree(*DisplayTree, result);
    return found;
}

}  // namespace cp
