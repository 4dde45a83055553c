#include "app/viewer/html_viewer.h"

#include "app/viewer/document_zoom.h"
#include "app/window/plain_text.h"
#include "app/viewer/view_place.h"
#include "app/viewer/viewer_links.h"
#include "app/viewer/zoom_steps.h"

#include "output_qt/composed_letters.h"
#include "output/html_nesting.h"
#include "output_qt/plain_text.h"
#include "output_qt/print_section.h"
#include "output_qt/qt_text.h"
#include "reading/linked_document.h"

#include <QDesktopServices>
#include <QFont>
#include <QImage>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace cp {

namespace {

constexpr int kHorizontalMargin = 10;
constexpr int kVerticalMargin = 5;
constexpr int kWheelNotch = 120;

const QString kPreformattedStyle =
    QStringLiteral("pre, tt, code, kbd, samp { font-family: 'Courier New'; }");

bool IsAnchorInShownSection(const QUrl& link) {
    return link.hasFragment() && link.scheme().isEmpty() && link.host().isEmpty() && link.path().isEmpty();
}

bool IsProgramLink(const QUrl& link) {
    return link.scheme() == QLatin1String(kLinkScheme.data(), static_cast<qsizetype>(kLinkScheme.size()));
}

bool IsWebLink(const QUrl& link) {
    const QString scheme = link.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QFont FontOfPoints(const QString& family, int points) {
    QFont font(family);
    font.setPointSize(points);
    return font;
}

// Links by keyboard would make every focus change (a hide or a Tab) select
// the next link, losing the user's selection.
Qt::TextInteractionFlags TextViewInteraction(bool caret) {
    Qt::TextInteractionFlags flags = Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse;
    if (caret) flags |= Qt::TextSelectableByKeyboard;
    return flags;
}

}  // namespace

HtmlViewer::HtmlViewer(QWidget* parent)
    : QTextBrowser(parent),
      openLink_([](const QUrl& link) { QDesktopServices::openUrl(link); }),
      zoom_(kNormalZoom),
      defaultFont_(document()->defaultFont()) {
    // Zooming edits the loaded document; nothing of it is ever undone.
    document()->setUndoRedoEnabled(false);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlViewer::FollowLink);
    connect(this, qOverload<const QUrl&>(&QTextBrowser::highlighted), this, &HtmlViewer::ShowPointerFor);
    // The scroll bars would otherwise take the wheel for themselves.
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
}

void HtmlViewer::SetCaretBrowsing(bool on) {
    caretBrowsing_ = on;
    setTextInteractionFlags(TextViewInteraction(on));
    // The caret starts where the reader is, at the top of the view.
    if (on && !textCursor().hasSelection()) setTextCursor(cursorForPosition(QPoint(0, 0)));
}

void HtmlViewer::LoadHtml(std::string_view cp1252, std::string_view around) {
    emit leavingDocument(VerticalPosition());
    // Loaded at normal size, so that the sizes the mark-up sets relative to
    // the default font are taken as written before the zoom scales them all.
    // Set only when zoomed: setting it lays out the document being left.
    if (document()->defaultFont() != defaultFont_) document()->setDefaultFont(defaultFont_);
    // The layout hears of the load and of the changes made to it after as
    // one edit, and lays the section out once, not once for each.
    QTextCursor whole(document());
    whole.beginEditBlock();
    setHtml(FromCp1252(Cp1252View(RepairNestingForViewer(std::string(around).append(cp1252)))));
    DrawLinksWithoutUnderline(*document());
    KeepSizesAsSet(*document());
    ComposeLetters(*document());
    ApplyMargins();
    whole.endEditBlock();
    if (zoom_ != kNormalZoom) ZoomDocument(*document(), defaultFont_, zoom_);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void HtmlViewer::ReloadHtml(std::string_view cp1252, std::string_view around) {
    const int maximum = MaximumVerticalPosition();
    const double share = maximum > 0 ? VerticalPosition() / static_cast<double>(maximum) : 0.0;
    const ViewPlace place(*document(), cursorForPosition(QPoint(0, 0)).block(), VerticalPosition());
    LoadHtml(cp1252, around);
    // Wording shared by both forms keeps the view where it was; failing that,
    // the view keeps its share of the height.
    const std::optional<int> top = place.ViewTopIn(*document());
    SetVerticalPosition(top ? *top : static_cast<int>(share * MaximumVerticalPosition() + 0.5));
}

void HtmlViewer::SetDefaultFont(const QFont& font) {
    defaultFont_ = font;
    ZoomDocument(*document(), defaultFont_, zoom_);
}

void HtmlViewer::SetZoom(int percent) {
    if (percent == zoom_) return;
    const int top = cursorForPosition(QPoint(0, 0)).position();
    const bool atTop = VerticalPosition() == 0;
    zoom_ = percent;
    ZoomDocument(*document(), defaultFont_, zoom_);
    if (atTop) return;
    QTextCursor topLine(document());
    topLine.setPosition(top);
    SetVerticalPosition(VerticalPosition() + cursorRect(topLine).top());
}

void HtmlViewer::ZoomBy(int steps) {
    SetZoom(ZoomAfterSteps(zoom_, steps));
}

bool HtmlViewer::ZoomByWheel(QWheelEvent& event) {
    if (!(event.modifiers() & Qt::ControlModifier)) return false;
    wheelRemainder_ += event.angleDelta().y();
    const int steps = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= steps * kWheelNotch;
    if (steps != 0) ZoomBy(steps);
    event.accept();
    return true;
}

void HtmlViewer::ApplyMargins() {
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    format.setLeftMargin(kHorizontalMargin);
    format.setRightMargin(kHorizontalMargin);
    format.setTopMargin(kVerticalMargin);
    format.setBottomMargin(kVerticalMargin);
    root->setFrameFormat(format);
}

int HtmlViewer::VerticalPosition() const {
    return verticalScrollBar()->value();
}

int HtmlViewer::MaximumVerticalPosition() const {
    // size() lays out the whole document; the scroll bar's range may still
    // reflect a partial layout.
    const qreal documentHeight = document()->size().height();
    return std::max(0, static_cast<int>(documentHeight - viewport()->height()));
}

void HtmlViewer::SetVerticalPosition(int position) {
    const int bounded = std::clamp(position, 0, MaximumVerticalPosition());
    QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() < bounded) bar->setMaximum(bounded);
    bar->setValue(bounded);
}

void HtmlViewer::SetLinkOpener(LinkOpener opener) {
    openLink_ = std::move(opener);
}

void HtmlViewer::SetLinkCursor(const QCursor& cursor) {
    linkCursor_ = cursor;
}

void HtmlViewer::SetProgramLinks(LinkOpener follow, LinkToolTip toolTip) {
    followProgramLink_ = std::move(follow);
    programLinkToolTip_ = std::move(toolTip);
}

void HtmlViewer::FollowLink(const QUrl& link) {
    if (IsProgramLink(link)) {
        if (followProgramLink_) followProgramLink_(link);
    } else if (IsAnchorInShownSection(link))
        scrollToAnchor(link.fragment(QUrl::FullyDecoded));
    else if (IsWebLink(link))
        openLink_(link);
}

void HtmlViewer::ShowPointerFor(const QUrl& hoveredLink) {
    viewport()->setCursor(hoveredLink.isEmpty() ? QCursor(Qt::IBeamCursor) : linkCursor_);
}

QVariant HtmlViewer::loadResource(int type, const QUrl&) {
    // A null answer would make the document try the file system itself, so
    // answer with something empty instead.
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QByteArray("");
}

bool HtmlViewer::event(QEvent* event) {
    // Not claiming the key lets the main window's shortcut have it.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    // Only the keys: Qt also moves the focus on when a control is hidden,
    // which must not select a link.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool tab = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        const bool backtab = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && !tab);
        if (plain && (tab || backtab) && SelectLinkBeside(tab)) {
            event->accept();
            return true;
        }
    }
    return QTextBrowser::event(event);
}

void HtmlViewer::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        event->ignore();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        if (const QString link = SelectedLink(); !link.isEmpty()) {
            event->accept();
            FollowLink(QUrl(link));
            return;
        }
    }
    QTextBrowser::keyPressEvent(event);
}

bool HtmlViewer::SelectLinkBeside(bool forward) {
    QTextCursor cursor = textCursor();
    const std::optional<ViewerLink> link =
        LinkBeside(*document(), forward ? cursor.selectionEnd() : cursor.selectionStart(), forward);
    if (!link) {
        cursor.clearSelection();
        SetCursorKeepingView(cursor);
        return false;
    }
    cursor.setPosition(link->begin);
    cursor.setPosition(link->end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

void HtmlViewer::SetCursorKeepingView(const QTextCursor& cursor) {
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();
    setTextCursor(cursor);
    verticalScrollBar()->setValue(vertical);
    horizontalScrollBar()->setValue(horizontal);
}

void HtmlViewer::focusInEvent(QFocusEvent* event) {
    // Tabbing into the text starts at its first link (Shift+Tab: its last), as
    // a browser does; any other focus keeps the reader's selection.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        QTextCursor cursor(document());
        if (event->reason() == Qt::BacktabFocusReason) cursor.movePosition(QTextCursor::End);
        SetCursorKeepingView(cursor);
    }
    QTextBrowser::focusInEvent(event);
}

QString HtmlViewer::SelectedLink() const {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) return {};
    for (const ViewerLink& link : LinksOf(*document()))
        if (link.begin == cursor.selectionStart() && link.end == cursor.selectionEnd()) return link.address;
    return {};
}

QString HtmlViewer::LinkDescription(const QUrl& link) const {
    if (IsProgramLink(link)) return programLinkToolTip_ ? programLinkToolTip_(link) : QString();
    // A page's link, an amendment note's to its act above all, says where it goes.
    if (IsWebLink(link)) return link.toString();
    return {};
}

void HtmlViewer::wheelEvent(QWheelEvent* event) {
    if (!ZoomByWheel(*event)) event->ignore();
}

bool HtmlViewer::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QTextBrowser::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QUrl link(anchorAt(help->pos()));
    QString tip = IsProgramLink(link) ? LinkDescription(link) : cursorForPosition(help->pos()).charFormat().toolTip();
    if (tip.isEmpty()) tip = LinkDescription(link);
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), PlainToolTip(tip), viewport());
    return true;
}

bool HtmlViewer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        if (!ZoomByWheel(*static_cast<QWheelEvent*>(event))) event->ignore();
        return true;
    }
    return QTextBrowser::eventFilter(watched, event);
}

void ApplyTextViewSettings(HtmlViewer& viewer) {
    viewer.SetDefaultFont(FontOfPoints(QStringLiteral("Arial"), 9));
    // Links lose their underline in LoadHtml: a style sheet's "text-decoration:
    // none" would take the strike of struck wording off them too.
    viewer.document()->setDefaultStyleSheet(kPreformattedStyle);
    ConfigureForPlainText(*viewer.document());
    QPalette palette = viewer.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    palette.setColor(QPalette::Link, Qt::blue);
    viewer.setPalette(palette);
    viewer.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    viewer.setTextInteractionFlags(TextViewInteraction(viewer.CaretBrowsing()));
    viewer.viewport()->setCursor(Qt::IBeamCursor);
    // Its menu would offer a rich-text copy beside the program's own.
    viewer.setContextMenuPolicy(Qt::NoContextMenu);
}

void ApplyPrintViewSettings(HtmlViewer& viewer) {
    ConfigurePrintDocument(*viewer.document());
    // Laid out at the control's width when set up; a later resize must not
    // change it.
    viewer.setLineWrapMode(QTextEdit::FixedPixelWidth);
    viewer.setLineWrapColumnOrWidth(viewer.width());
    QPalette palette = viewer.palette();
    palette.setColor(QPalette::Base, Qt::white);
    viewer.setPalette(palette);
    viewer.setFrameStyle(QFrame::NoFrame);
    viewer.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewer.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer.setTextInteractionFlags(Qt::TextBrowserInteraction);
}

}  // namespace cp
