#include "app/window/form_civil.h"

#include "app/window/accessible_names.h"
#include "app/window/artwork.h"
#include "app/window/code_sources.h"
#include "app/dialogs/find_dialog.h"
#include "app/window/focus_frame.h"
#include "app/viewer/html_viewer.h"
#include "app/viewer/viewer_accessible.h"
#include "app/dialogs/key_list_dialog.h"
#include "app/window/key_table.h"
#include "app/commands/laid_out_print_command.h"
#include "app/dialogs/occurrence_panel.h"
#include "app/commands/reader_tools.h"
#include "app/window/search_results.h"
#include "app/window/tree_copy.h"
#include "app/window/tree_places.h"
#include "app/window/tree_tool_tips.h"
#include "app/commands/viewer_commands.h"
#include "app/commands/wording_commands.h"
#include "index/load_index.h"
#include "output/section_formatting.h"
#include "output_qt/qt_text.h"
#include "text/section_html.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

namespace cp {

namespace {

// The client area of the 640 x 420 window; the frame around it is the
// window manager's.
constexpr QSize kStartingSize{632, 393};
constexpr int kRightMargin = 5;
constexpr int kShortScreenHeight = 480;
const QString kBannerText = QStringLiteral(" Exibindo os tópicos que contém a expressão: ");

// Expanding a node without children changes nothing.
void ExpandOneLevel(QTreeWidgetItem& node) {
    if (node.childCount() > 0) node.setExpanded(true);
}

void AlignRight(QWidget& control, int clientWidth) {
    control.move(clientWidth - control.width() - kRightMargin, control.y());
}

}  // namespace

TformCivil::TformCivil(DocumentStore& store, MessageSink& messages, QWidget* parent)
    : QWidget(parent),
      store_(store),
      messages_(messages),
      session_(new ReaderSession(this)),
      library_(store),
      systemOutput_(std::make_unique<SystemOutput>(this)),
      output_(systemOutput_->Seams()) {
    Create();
}

TformCivil::TformCivil(DocumentStore& store, MessageSink& messages, OutputSeams output, QWidget* parent)
    : QWidget(parent),
      store_(store),
      messages_(messages),
      session_(new ReaderSession(this)),
      library_(store),
      output_(output) {
    Create();
}

TformCivil::~TformCivil() = default;

void TformCivil::Create() {
    // Before any text view exists, so that assistive technology never meets
    // one without its own interface.
    InstallViewerAccessibility();
    BuildLayout();
    results_ = std::make_unique<SearchResults>(*this, *DisplayTree);
    FindDlg = new FindDialog(this);
    viewerCommands = new ViewerCommands(*this, *DisplayTree, *html, *bCopy);
    setMinimumSize(kStartingSize);
    ConnectEvents();
    html->SetLinkOpener([this](const QUrl& link) { OpenWebLink(link); });
    FormCreate();
    readerTools = new ReaderTools(*this, *DisplayTree, *html);
    new LaidOutPrintCommand(*this);
    InstallKeyList(*this);
    occurrencePanel = new OccurrencePanel(*this, *viewerCommands);
    NameForAssistiveTechnology(*this);
    ShowFocusFrames(*this);
    wordingCommands = new WordingCommands(*this, *html);
    // The text's own panels come right behind it when Tab leaves the text.
    setTabOrder(html, aboveTextTabStop_);
    setTabOrder(aboveTextTabStop_, belowTextTabStop_);
    // Once the first section is on screen, so that the first change of code
    // finds them ready, as every later one does.
    QTimer::singleShot(0, this, &TformCivil::PrepareOtherCode);
}

void TformCivil::PrepareOtherCode() {
    Guarded([this] {
        if (const std::optional<Code> code = ShownCode()) {
            library_.Links(code->Other());
            library_.ViewerHtml(code->Other(), Reading());
        }
    });
}

void TformCivil::ConnectEvents() {
    connect(session_, &ReaderSession::searchChanged, this, &TformCivil::ShowSearchMode);
    connect(DisplayTree, &QTreeWidget::currentItemChanged, this, &TformCivil::DisplayTreeChange);
    connect(cCodigo, &QComboBox::currentIndexChanged, this, &TformCivil::cCodigoChange);
    connect(bExit, &QPushButton::clicked, this, &TformCivil::bExitClick);
    connect(bFind, &QPushButton::clicked, this, &TformCivil::bFindClick);
    connect(FindDlg, &FindDialog::find, this, &TformCivil::FindDlgFind);
    connect(bCopy, &QPushButton::clicked, this, &TformCivil::bCopyClick);
    connect(bPrint, &QPushButton::clicked, this, &TformCivil::bPrintClick);
    connect(bFullText, &QPushButton::clicked, this, &TformCivil::bFullTextClick);
}

void TformCivil::ShowCode(Code code) {
    cCodigo->setCurrentIndex(code.Item());
}

void TformCivil::EndSearch() {
    if (InSearchMode()) bFindClick();
}

void TformCivil::RunAskedSearch() {
    FindDlgFind();
}

std::string TformCivil::FindText() const {
    // A pasted "i" and combining acute is the "í" the codes' bytes have.
    return ToCp1252(FindDlg->Text().normalized(QString::NormalizationForm_C));
}

SearchQuery TformCivil::AskedSearch() const {
    return {FindText(), FindDlg->Text(), FindDlg->IgnoreAccents(), FindDlg->WholeWords()};
}

bool TformCivil::HideRevoked() const {
    return session_->Reading().hideStruck;
}

bool TformCivil::HideNotes() const {
    return session_->Reading().hideNotes;
}

std::string_view TformCivil::ReadingHtml() const {
    const std::optional<Code> code = ShownCode();
    return code ? library_.ReadingHtml(*code, Reading()) : store_.CurrentHtml;
}

std::string TformCivil::ViewerSectionOf(const std::string& heading) const {
    const std::string find = InSearchMode() ? session_->Search()->text : std::string();
    const std::optional<Code> code = ShownCode();
    if (!code) return SectionHtml(store_.CurrentHtml, heading, find, FindOptions());
    return library_.ViewerSection(*code, Reading(), heading, find, FindOptions());
}

std::string TformCivil::ShownSectionFormattingOf(const std::string& heading) const {
    // The comparison is the program's own text, drawn in the viewer's formatting.
    if (session_->Day() && session_->ShownDayView() == DayView::Compared) return {};
    const std::optional<Code> code = ShownCode();
    const std::string_view document = code ? library_.ShownHtml(*code, Reading()) : store_.CurrentHtml;
    return SectionFormatting(document, heading);
}

void TformCivil::FormCreate() {
    Finding->hide();
    resize(kStartingSize);
    UseHandCursor();
    setWindowTitle(QGuiApplication::applicationDisplayName());
    cCodigo->setToolTip(CodeSourcesToolTip(store_));
    {
        const QSignalBlocker quiet(cCodigo);
        cCodigo->setCurrentIndex(0);
    }
    cCodigoChange();
}

void TformCivil::UseHandCursor() {
    const QCursor hand = LoadHandCursor(devicePixelRatioF());
    for (QWidget* control : {static_cast<QWidget*>(bFind), static_cast<QWidget*>(bCopy),
                             static_cast<QWidget*>(bPrint), static_cast<QWidget*>(bFullText),
                             static_cast<QWidget*>(bExit), static_cast<QWidget*>(cCodigo)})
        control->setCursor(hand);
    html->SetLinkCursor(hand);
}

void TformCivil::FormActivate() {
    if (const QScreen* shown = screen()) KeepOnShortScreen(shown->geometry().height());
}

void TformCivil::KeepOnShortScreen(int screenHeight) {
    if (screenHeight == kShortScreenHeight) move(x(), 0);
}

void TformCivil::FormResize() {
    const int clientWidth = width();
    AlignRight(*bExit, clientWidth);
    AlignRight(*iLogos, clientWidth);
    AlignRight(*cCodigo, clientWidth);
}

void TformCivil::WMMouseWheel(int distance) {
    html->SetVerticalPosition(html->VerticalPosition() - distance);
}

void TformCivil::bExitClick() {
    close();
}

void TformCivil::cCodigoChange() {
    Guarded([this] {
        // A change of code ends Texto em.
        session_->SetDay(std::nullopt);
        session_->SetCode(Code::FromItem(cCodigo->currentIndex()));
        LoadIndex();
        FillDisplayTree(*DisplayTree, Indice());
        SetTreeToolTips(DisplayTree, false);
        HideTreeAndViewer();
        QCoreApplication::processEvents();
        LeaveSearchMode();
        // The yield may have run another change of code; this copies what
        // the master tree holds now.
        FillDisplayTree(*DisplayTree, Indice());
        SelectFirstTopic();
        ShowTreeAndViewer();
    });
}

void TformCivil::LoadIndex() {
    // Empty until the read succeeds, as LoadIndex leaves it on a failure.
    indice_ = &noIndex_;
    const std::optional<Code> code = ShownCode();
    if (!code) return;
    indice_ = &library_.Open(*code);
    library_.Links(*code);
}

void TformCivil::SetTreeToolTips(QTreeView* tree, bool on) {
    cp::SetTreeToolTips(*tree, on);
}

void TformCivil::HideTreeAndViewer() {
    // The splitter forgets the widths of hidden controls, so they are kept
    // here while it is on screen; a nested hide (from a handler run by a
    // yield) finds them hidden already.
    if (rxSplitter->isVisible() && !DisplayTree->isHidden() && !html->isHidden())
        splitterSizes_ = rxSplitter->sizes();
    DisplayTree->hide();
    html->hide();
}

void TformCivil::ShowTreeAndViewer() {
    // Widths kept by an earlier hide are stale once the user has moved the
    // splitter; they only stand in for those of controls hidden now.
    const bool wereHidden = DisplayTree->isHidden() || html->isHidden();
    DisplayTree->show();
    html->show();
    if (wereHidden && !splitterSizes_.isEmpty()) rxSplitter->setSizes(splitterSizes_);
}

void TformCivil::LeaveSearchMode() {
    session_->SetSearch(std::nullopt);
}

void TformCivil::ShowSearchMode() {
    const std::optional<SearchQuery>& search = session_->Search();
    if (!search) {
        Finding->hide();
        bFind->setText(ButtonCaption("bFind"));
        return;
    }
    // The expression is shown as typed, never read as mark-up.
    Finding->setTextFormat(Qt::PlainText);
    Finding->setText(kBannerText + QLatin1Char('"') + search->typed + QLatin1Char('"'));
    Finding->show();
    bFind->setText(ButtonCaption("bEndSearch"));
}

void TformCivil::SelectFirstTopic() {
    QTreeWidgetItem* first = DisplayTree->topLevelItem(0);
    if (!first) {
        html->clear();
        session_->ShowHeading({});
        return;
    }
    // Taken before anything is expanded: the second top-level heading.
    if (QTreeWidgetItem* next = DisplayTree->itemBelow(first)) ExpandOneLevel(*next);
    ExpandOneLevel(*first);
    DisplayTree->setCurrentItem(first);
}

void TformCivil::DisplayTreeChange(QTreeWidgetItem* node) {
    // An emptied tree shows no heading until one is selected again.
    if (!node) {
        session_->ShowHeading({});
        return;
    }
    Guarded([this, node] {
        const std::string heading = HeadingOf(*node);
        html->LoadHtml(SectionToShow(heading), ShownSectionFormattingOf(heading));
    });
    // Shown or not, it is the heading the reader went to.
    session_->ShowHeading(HeadingPathOf(*node));
}

std::string TformCivil::SectionToShow(const std::string& heading) const {
    if (const std::optional<CalendarDay>& day = session_->Day()) return wordingCommands->PastSectionOf(heading, *day);
    return ViewerSectionOf(heading);
}

std::string TformCivil::PastDocument(std::string_view heading) const {
    return wordingCommands->ShownDocument(heading);
}

std::string TformCivil::DayReference() {
    return wordingCommands->DayReference();
}

void TformCivil::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TformCivil::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TformCivil::wheelEvent(QWheelEvent* event) {
    WMMouseWheel(event->angleDelta().y());
    event->accept();
}

}  // namespace cp
