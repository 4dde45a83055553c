#pragma once

#include "app/window/failure_guard.h"
#include "app/window/message_sink.h"
#include "app/window/output_seams.h"
#include "app/window/reader_context.h"
#include "app/window/reader_session.h"
#include "index/structure_tree.h"
#include "library/code_library.h"
#include "text/code.h"
#include "text/document_store.h"
#include "text/match_options.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace cp {

class FindDialog;
class HtmlViewer;
class OccurrencePanel;
class ReaderTools;
class SearchResults;
class TformStatus;
class ViewerCommands;
class WordingCommands;

// The main window. What the program knows of the codes lives in its
// library; what the reader looks at, in its session, which its controls
// follow (the banner's visibility and bFind's caption show the search).
// Its commands and panels know it only as their ReaderContext.
class TformCivil : public QWidget, public ReaderContext {
    Q_OBJECT
public:
    // Builds the controls and runs FormCreate, so the first code's first
    // heading is shown before the window is first drawn. Without seams the
    // output buttons use the system's clipboard, opener and printer.
    TformCivil(DocumentStore& store, MessageSink& messages, QWidget* parent = nullptr);
    TformCivil(DocumentStore& store, MessageSink& messages, OutputSeams output, QWidget* parent = nullptr);
    ~TformCivil() override;

    // The window that asks the user to wait while a search runs; made after
    // this window, none until it is given.
    void SetStatusForm(TformStatus& status) { formStatus = &status; }
    TformStatus* StatusForm() const { return formStatus; }

    DocumentStore& Store() { return store_; }
    QWidget& Window() override { return *this; }
    CodeLibrary& Library() const override { return library_; }
    // The master tree: the shown code's index, as the last change of code read it.
    const StructureTree& Indice() const { return *indice_; }
    ReaderSession& Session() const override { return *session_; }
    // Picks `code` in cCodigo, which changes the code shown when it differs.
    void ShowCode(Code code) override;
    MessageSink& Messages() override { return messages_; }
    OutputSeams& Output() override { return output_; }
    SearchResults& Results() override { return *results_; }
    void EndSearch() override;
    void RunAskedSearch() override;

    // The find dialog's text, as typed, in the codes' bytes.
    std::string FindText() const;
    // The search the find dialog asks for now.
    SearchQuery AskedSearch() const;
    // "Ocultar texto revogado" is on: struck wording is not shown, copied or printed.
    bool HideRevoked() const;
    // "Ocultar notas de alteração" is on: amendment notes are not shown,
    // copied, printed or searched.
    bool HideNotes() const;
    // The current document as the text view, the copies, the printout, the
    // PDF and the search read it: without its amendment notes when they are
    // hidden.
    std::string_view ReadingHtml() const override;
    // The section of a heading as handed to the text view now: with the
    // places of its paragraphs and marks carried (library/shown_places.h).
    std::string ViewerSectionOf(const std::string& heading) const override;
    std::string ShownSectionFormattingOf(const std::string& heading) const override;
    MatchOptions FindOptions() const override;
    // The section of `heading` as the text view shows it now: as it read on
    // the day Texto em shows (WordingCommands::PastSectionOf), or today's.
    std::string SectionToShow(const std::string& heading) const;
    // WordingCommands::ShownDocument.
    std::string PastDocument(std::string_view heading) const override;
    // WordingCommands::DayReference.
    std::string DayReference() override;
    // As its list of occurrences would count them; kept for the search's options.
    std::size_t OccurrencesInOtherCode() override;

    void LoadIndex();
    // Fills DisplayTree with the headings whose own text holds the find text,
    // with their ancestors; true when there is at least one.
    bool SearchTopics(const SearchQuery& search);
    void SelectFirstTopic();
    void SetTreeToolTips(QTreeView* tree, bool on);

    void PlaceAboveText(QWidget& bar, QWidget& tabStop) override;
    void PlaceBelowText(QWidget& panel, QWidget& tabStop) override;

    // The top edge goes to 0 on a screen exactly 480 pixels high.
    void KeepOnShortScreen(int screenHeight);
    // Scrolls the text view by a wheel distance (120 per notch, positive away
    // from the user, which moves towards the top).
    void WMMouseWheel(int distance);

public slots:
    void FormCreate();
    void FormActivate();
    void DisplayTreeChange(QTreeWidgetItem* node);
    void FormResize();
    void bExitClick();
    void FindDlgFind();
    void bFindClick();
    void bCopyClick();
    void bPrintClick();
    void bFullTextClick();
    void cCodigoChange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // Bulk changes of DisplayTree happen between these two, so that neither
    // the tree nor the viewer is drawn half-built.
    void HideTreeAndViewer();
    void ShowTreeAndViewer();
    // Banner hidden, bFind captioned "&Localizar".
    void LeaveSearchMode();
    // The banner and bFind's caption as the session's search has them.
    void ShowSearchMode();
    // The section's web links go to the same opener as the full text, with
    // a message of their own when it fails.
    void OpenWebLink(const QUrl& link);
    // Shows the full text's message when an opening fails.
    DocumentOpener::FailureReport ReportNoBrowser();
    // Shows `message` when an opening fails.
    DocumentOpener::FailureReport ReportFailure(const QString& message);

private:
    void Create();
    void BuildLayout();
    void ConnectEvents();
    void UseHandCursor();
    // Finds the links, and the parts they need, of the code not shown, and
    // the HTML its text view would be handed.
    void PrepareOtherCode();

    template <typename Handler>
    void Guarded(Handler&& handler) {
        ReportFailures(messages_, this, std::forward<Handler>(handler));
    }

    // The controls, by the names the key table, the tests and screen readers know them by.
    HtmlViewer* html;
    QTreeWidget* DisplayTree;
    QPushButton* bExit;
    QPushButton* bFind;
    QPushButton* bCopy;
    QPushButton* bPrint;
    QPushButton* bFullText;
    FindDialog* FindDlg;
    QLabel* Finding;
    QComboBox* cCodigo;

    TformStatus* formStatus = nullptr;
    // Each is given the views it acts on when the window builds it.
    // The text view's actions and their keys.
    ViewerCommands* viewerCommands = nullptr;
    // Ir para artigo, Copiar com referência, Salvar em PDF, Voltar, Avançar.
    ReaderTools* readerTools = nullptr;
    // "Ocorrências", below the text.
    OccurrencePanel* occurrencePanel = nullptr;
    // Redações and Texto em...: the earlier wordings.
    WordingCommands* wordingCommands = nullptr;
    // Where Tab goes from the text: the bar's control, then the panel's.
    QWidget* aboveTextTabStop_ = nullptr;
    QWidget* belowTextTabStop_ = nullptr;

    // The layout's panels and pictures, the splitter and the print view: the window's own.
    QWidget* pTexto;
    QSplitter* rxSplitter;
    QWidget* pTopo;
    QLabel* iTopo;
    QWidget* pFundo;
    QLabel* iFundo;
    HtmlViewer* htmlPrint;
    QLabel* iLogos;

    DocumentStore& store_;
    MessageSink& messages_;
    ReaderSession* session_;
    // Lazy: what is worked out from the codes is built when first asked for.
    mutable CodeLibrary library_;
    const StructureTree noIndex_;
    const StructureTree* indice_ = &noIndex_;
    // Only when no seams were given; declared before output_, which refers to it.
    std::unique_ptr<SystemOutput> systemOutput_;
    OutputSeams output_;
    QList<int> splitterSizes_;
    std::unique_ptr<SearchResults> results_;
    struct OtherCodeCount {
        Code code;
        std::string find;
        MatchOptions options;
        bool hideNotes = false;
        bool Same(const OtherCodeCount& other) const {
            return code == other.code && find == other.find && options.ignoreAccents == other.options.ignoreAccents &&
                   options.hideStruck == other.options.hideStruck && options.wholeWords == other.options.wholeWords &&
                   hideNotes == other.hideNotes;
        }
    };
    std::optional<OtherCodeCount> otherCodeCounted_;
    std::size_t otherCodeOccurrences_ = 0;
};

}  // namespace cp
