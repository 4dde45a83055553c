// The controls of the main window, placed as laid out at 96 pixels per inch
// with the window at its starting size.
#include "app/window/artwork.h"
#include "app/window/form_civil.h"
#include "app/viewer/html_viewer.h"
#include "app/window/key_table.h"
#include "app/window/tree_tool_tips.h"
#include "output_qt/qt_text.h"
#include "text/code.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QStyleFactory>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cp {

namespace {

// The text and a panel below it share the height so.
constexpr int kTextStretch = 3;
constexpr int kPanelStretch = 2;

constexpr int kTopHeight = 100;
constexpr int kBottomHeight = 35;
constexpr int kBannerHeight = 17;
constexpr int kTreeWidth = 201;
constexpr int kViewerWidth = 428;
constexpr int kSplitterWidth = 3;
// The splitter's line stays this far from either edge of the text panel.
constexpr int kSplitterEdgeDistance = 20;
constexpr int kTreeIndent = 19;

QFont PixelFont(const QString& family, int pixels, QFont::StyleHint hint = QFont::AnyStyle) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    return font;
}

QFont SansFont(int pixels) {
    return PixelFont(QStringLiteral("MS Sans Serif"), pixels, QFont::SansSerif);
}

QFont ArialFont(int pixels) {
    return PixelFont(QStringLiteral("Arial"), pixels, QFont::SansSerif);
}

void PaintWhite(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QWidget* Panel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

// A picture drawn unscaled from the top-left corner and cut off where the
// control ends; it never makes the window wider.
QLabel* BackgroundPicture(QWidget* panel, const char* name, const QString& path, QSize pictureSize) {
    auto* picture = new QLabel(panel);
    picture->setObjectName(QLatin1String(name));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    picture->setPixmap(LoadPicture(path, pictureSize, panel->devicePixelRatioF()));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    return picture;
}

// Its caption and Alt letter come from the table of keys.
QPushButton* Button(QWidget* parent, const char* name, int left) {
    auto* button = new QPushButton(ButtonCaption(name), parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(ArialFont(12));
    button->setGeometry(left, 7, 104, 21);
    return button;
}

void ConfigureDisplayTree(QTreeWidget& tree) {
    tree.setObjectName(QStringLiteral("DisplayTree"));
    tree.setFont(ArialFont(11));
    tree.setColumnCount(1);
    tree.setHeaderHidden(true);
    tree.setIndentation(kTreeIndent);
    tree.setRootIsDecorated(true);
    // The classic style is the one that draws the dotted lines joining a
    // heading to its children, with the +/- boxes on them.
    if (QStyle* lines = QStyleFactory::create(QStringLiteral("Windows"))) {
        lines->setParent(&tree);
        tree.setStyle(lines);
    }
    tree.setUniformRowHeights(true);
    tree.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree.setSelectionMode(QAbstractItemView::SingleSelection);
    tree.setFrameStyle(QFrame::Box | QFrame::Plain);
    tree.setMinimumWidth(kSplitterEdgeDistance);
    // The selection stays highlighted while the focus is elsewhere.
    QPalette palette = tree.palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    tree.setPalette(palette);
    InstallTreeToolTips(tree);
}

// The table's key `id` of the whole window presses `button`, doing exactly
// what its click does.
QShortcut* ShortcutFor(std::string_view id, QWidget* window) {
    auto* shortcut = new QShortcut(window);
    shortcut->setObjectName(FromUtf8(id));
    shortcut->setKeys(KeysOf(id));
    return shortcut;
}

void PressWith(std::string_view id, QPushButton* button, QWidget* window) {
    QObject::connect(ShortcutFor(id, window), &QShortcut::activated, button, &QPushButton::click);
}

void ConfigureBanner(QLabel& banner) {
    banner.setObjectName(QStringLiteral("Finding"));
    QFont font = ArialFont(11);
    font.setBold(true);
    banner.setFont(font);
    banner.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    banner.setFrameStyle(QFrame::Box | QFrame::Plain);
    banner.setFixedHeight(kBannerHeight);
    banner.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    PaintWhite(banner);
    QPalette palette = banner.palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    banner.setPalette(palette);
    banner.hide();
}

}  // namespace

void TformCivil::BuildLayout() {
    setObjectName(QStringLiteral("formCivil"));
    setFont(ArialFont(13));

    pTopo = Panel(this, "pTopo");
    pTopo->setFixedHeight(kTopHeight);
    iTopo = BackgroundPicture(pTopo, "iTopo", kBannerPicture, QSize(2000, 100));
    iLogos = new QLabel(pTopo);
    iLogos->setObjectName(QStringLiteral("iLogos"));
    iLogos->setPixmap(LoadPicture(kLogoPicture, QSize(94, 53), devicePixelRatioF()));
    iLogos->setGeometry(532, 17, 94, 53);
    cCodigo = new QComboBox(pTopo);
    cCodigo->setObjectName(QStringLiteral("cCodigo"));
    cCodigo->setEditable(false);
    for (const Code code : Code::All()) cCodigo->addItem(FromCp1252(Cp1252View(code.Name())));
    cCodigo->setFont(SansFont(11));
    cCodigo->setGeometry(448, 73, 182, 21);

    pTexto = Panel(this, "pTexto");
    PaintWhite(*pTexto);
    Finding = new QLabel(pTexto);
    ConfigureBanner(*Finding);
    rxSplitter = new QSplitter(Qt::Horizontal, pTexto);
    rxSplitter->setObjectName(QStringLiteral("rxSplitter"));
    rxSplitter->setHandleWidth(kSplitterWidth);
    rxSplitter->setOpaqueResize(false);
    rxSplitter->setChildrenCollapsible(false);
    DisplayTree = new QTreeWidget(rxSplitter);
    ConfigureDisplayTree(*DisplayTree);
    html = new HtmlViewer(rxSplitter);
    html->setObjectName(QStringLiteral("html"));
    ApplyTextViewSettings(*html);
    html->setMinimumWidth(kSplitterEdgeDistance - kSplitterWidth);
    rxSplitter->setStretchFactor(0, 0);
    rxSplitter->setStretchFactor(1, 1);
    rxSplitter->setSizes({kTreeWidth, kViewerWidth});
    auto* textLayout = new QVBoxLayout(pTexto);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(0);
    textLayout->addWidget(Finding);
    textLayout->addWidget(rxSplitter, 1);

    htmlPrint = new HtmlViewer(html);
    htmlPrint->setObjectName(QStringLiteral("htmlPrint"));
    htmlPrint->setGeometry(20, 24, 640, 49);
    ApplyPrintViewSettings(*htmlPrint);
    htmlPrint->hide();

    pFundo = Panel(this, "pFundo");
    pFundo->setFixedHeight(kBottomHeight);
    iFundo = BackgroundPicture(pFundo, "iFundo", kBottomPicture, QSize(2000, 35));
    bFind = Button(pFundo, "bFind", 5);
    bCopy = Button(pFundo, "bCopy", 111);
    bPrint = Button(pFundo, "bPrint", 217);
    bFullText = Button(pFundo, "bFullText", 323);
    bExit = Button(pFundo, "bExit", 520);
    bExit->resize(103, 21);

    // Fixed-position controls lie over the pictures that fill their panels.
    iTopo->lower();
    iFundo->lower();

    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    windowLayout->addWidget(pTopo);
    windowLayout->addWidget(pTexto, 1);
    windowLayout->addWidget(pFundo);

    setTabOrder(html, DisplayTree);
    setTabOrder(DisplayTree, cCodigo);
    setTabOrder(cCodigo, bFind);
    setTabOrder(bFind, bCopy);
    setTabOrder(bCopy, bPrint);
    setTabOrder(bPrint, bFullText);
    setTabOrder(bFullText, bExit);

    // The usual desktop keys beside the buttons' Alt letters. Copy takes every
    // key of the platform's copy, the ones the text view leaves to the window.
    // Ctrl+F is the find dialog's: during a search it ends the search as the
    // button does, then opens the dialog for a new one.
    connect(ShortcutFor("find", this), &QShortcut::activated, this, [this] {
        if (InSearchMode()) bFind->click();
        if (!InSearchMode()) bFind->click();
    });
    PressWith("copy", bCopy, this);
    PressWith("print", bPrint, this);
    PressWith("exit", bExit, this);
}

void TformCivil::PlaceAboveText(QWidget& bar, QWidget& tabStop) {
    auto& text = static_cast<QVBoxLayout&>(*pTexto->layout());
    text.insertWidget(text.indexOf(rxSplitter), &bar);
    aboveTextTabStop_ = &tabStop;
}

void TformCivil::PlaceBelowText(QWidget& panel, QWidget& tabStop) {
    auto& text = static_cast<QVBoxLayout&>(*pTexto->layout());
    text.setStretchFactor(rxSplitter, kTextStretch);
    text.addWidget(&panel, kPanelStretch);
    belowTextTabStop_ = &tabStop;
}

}  // namespace cp
