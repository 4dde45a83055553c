/*
 * Checks the main window from outside: its layout and resizing, scrolling by the wheel, the
 * captions, names and pictures of its controls, and closing. Each test opens a window through the
 * fixture, finds the controls by object name or kind, acts on them and reads geometry or state
 * back. The wheel tests load a section of their own into the viewer, set its position, send an
 * event through TurnWheel() and read the position again. The pixel values belong to the starting
 * size of 632 by 393, so a change to one control's place can touch several tests.
 */
#include "main_window_fixture.h"

#include "app/window/artwork.h"
#include "window_controls.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace cp::test {
namespace {

// A wheel turn as the window system delivers it, so that it travels up from
// a child that does not use it.
void TurnWheel(QWidget& target, int distance) {
    // The middle of the target, given both in its own coordinates and in the screen's, as a wheel
    // event carries both.
    const QPointF inside(target.width() / 2.0, target.height() / 2.0);
    // Only the angle is set, not a distance in pixels: 120 is one notch, and a negative value
    // turns towards the user.
    QWheelEvent wheel(inside, target.mapToGlobal(inside), QPoint(), QPoint(0, distance), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Qt passes a wheel event on to the parents only when it is marked as coming from the window
    // system. The flag is closed to ordinary code, and this QtTest class can set it.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // sendEvent() would mark it as sent by the program, which stops it at the target.
    QCoreApplication::instance()->notify(&target, &wheel);
}

// 300 short paragraphs make a document much taller than the viewer, which leaves room for several
// notches of scrolling.
std::string TallSection() {
    std::string html = "<p><A NAME=\"PARTE GERAL\">PARTE GERAL</A></p>";
    for (int i = 0; i < 300; ++i) html += "<p>linha " + std::to_string(i) + "</p>";
    return html;
}

TEST_F(MainWindowTest, StartsAtItsMinimumSizeWithTheRightAlignedControlsFiveFromTheEdge) {
    TformCivil& form = Open();
    EXPECT_EQ(form.size(), QSize(632, 393));
    EXPECT_EQ(form.minimumSize(), QSize(632, 393));
    const int width = form.width();
    EXPECT_EQ(ButtonOf(form, "bExit")->x(), width - 108);
    // 632 - 99 is 533; with the picture's width of 94 it ends at 627, five from the edge.
    EXPECT_EQ(Named<QLabel>(form, "iLogos")->x(), width - 99);
    EXPECT_EQ(CodeListOf(form)->x(), width - 187);
    // The three strips fill the height without gaps: 100 + 258 + 35 = 393. In the middle one the
    // tree's 201 and the viewer's 428 leave 3 for the splitter's handle.
    EXPECT_EQ(Named<QWidget>(form, "pTopo")->geometry(), QRect(0, 0, 632, 100));
    EXPECT_EQ(Named<QWidget>(form, "pTexto")->geometry(), QRect(0, 100, 632, 258));
    EXPECT_EQ(Named<QWidget>(form, "pFundo")->geometry(), QRect(0, 358, 632, 35));
    EXPECT_EQ(DisplayTreeOf(form)->geometry(), QRect(0, 0, 201, 258));
    EXPECT_EQ(HtmlOf(form)->geometry(), QRect(204, 0, 428, 258));
}

TEST_F(MainWindowTest, WideningMovesExactlyTheThreeRightAlignedControls) {
    TformCivil& form = Open();
    // The order matters: the three right-aligned controls come first and the four fixed ones after
    // them, and the loops below tell them apart by index.
    const auto positions = [&] {
        std::vector<QPoint> at;
        for (QWidget* control : std::initializer_list<QWidget*>{
                 ButtonOf(form, "bExit"), Named<QLabel>(form, "iLogos"), CodeListOf(form), ButtonOf(form, "bFind"),
                 ButtonOf(form, "bCopy"), ButtonOf(form, "bPrint"), ButtonOf(form, "bFullText")})
            at.push_back(control->pos());
        return at;
    };
    const std::vector<QPoint> before = positions();
    form.resize(form.width() + 100, form.height() + 40);
    const std::vector<QPoint> after = positions();
    // The window also grows by 40 in height, which must not move these controls: the expected
    // shift is purely horizontal.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(after[i], before[i] + QPoint(100, 0)) << i;
    for (int i = 3; i < 7; ++i) EXPECT_EQ(after[i], before[i]) << i;
    // The tree keeps its width, so the added width goes to the viewer.
    EXPECT_EQ(DisplayTreeOf(form)->width(), 201);
}

TEST_F(MainWindowTest, CannotBeMadeSmallerThanItsStartingSizeButMaximisesFreely) {
    TformCivil& form = Open();
    form.resize(400, 300);
    EXPECT_EQ(form.size(), QSize(632, 393));
    // QWIDGETSIZE_MAX is Qt's value for no upper limit.
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(MainWindowTest, TheSplitterKeepsTwentyPixelsFromEitherEdgeAndItsPlaceOverACodeChange) {
    TformCivil& form = Open();
    Named<QSplitter>(form, "rxSplitter")->setSizes({0, 632});
    EXPECT_EQ(DisplayTreeOf(form)->width(), 20);
    Named<QSplitter>(form, "rxSplitter")->setSizes({632, 0});
    // The twenty pixels are counted from the tree's edge, so they include the splitter's handle.
    EXPECT_EQ(DisplayTreeOf(form)->width(), 632 - 20);
    // 150 + 479 and the handle's 3 make up the full 632, so the splitter takes the sizes as given
    // instead of scaling them.
    Named<QSplitter>(form, "rxSplitter")->setSizes({150, 479});
    ASSERT_EQ(DisplayTreeOf(form)->width(), 150);
    CodeListOf(form)->setCurrentIndex(1);
    EXPECT_EQ(DisplayTreeOf(form)->width(), 150);
}

TEST_F(MainWindowTest, WheelScrollsTheViewerByItsDistanceWithinTheDocument) {
    TformCivil& form = Open();
    HtmlOf(form)->LoadHtml(TallSection());
    const int bottom = HtmlOf(form)->MaximumVerticalPosition();
    // The cases below start as far down as 360 and move by up to 240, so the document must scroll
    // well beyond that for only the cases at the ends to be cut off.
    ASSERT_GT(bottom, 480);

    // The new position is `from` minus `distance`, held between 0 and the bottom: 360 - 120 gives
    // 240, while bottom - 50 + 120 stops at the bottom.
    struct Case {
        int from;
        int distance;
        int to;
    };
    const Case cases[] = {
        {0, 120, 0},                // at the top, away from the user
        {0, -120, 120},             // one notch towards the user
        {0, -240, 240},             // two notches in one event
        {360, 120, 240},            // one notch back up
        {bottom, -120, bottom},     // at the bottom, towards the user
        {bottom - 50, -120, bottom},
    };
    for (const Case& c : cases) {
        HtmlOf(form)->SetVerticalPosition(c.from);
        TurnWheel(*HtmlOf(form)->viewport(), c.distance);
        EXPECT_EQ(HtmlOf(form)->VerticalPosition(), c.to) << c.from << " " << c.distance;
    }
}

TEST_F(MainWindowTest, WheelOverAChildThatDoesNotUseItOrOverTheScrollBarMovesTheViewerOnce) {
    TformCivil& form = Open();
    HtmlOf(form)->LoadHtml(TallSection());
    // The button and the bottom strip leave the wheel unused, so the event travels up to the
    // window; the scroll bar can use it itself. A turn handled in both places would end at 240
    // instead of 120.
    for (QWidget* child : std::initializer_list<QWidget*>{ButtonOf(form, "bFind"), Named<QWidget>(form, "pFundo"),
                                                          HtmlOf(form)->verticalScrollBar()}) {
        HtmlOf(form)->SetVerticalPosition(0);
        TurnWheel(*child, -120);
        EXPECT_EQ(HtmlOf(form)->VerticalPosition(), 120) << child->metaObject()->className();
    }
}

TEST_F(MainWindowTest, ASectionShorterThanTheViewDoesNotMove) {
    TformCivil& form = Open();
    HtmlOf(form)->LoadHtml("<p>curto</p>");
    // With nothing to scroll, the range is empty and the position has to stay at 0.
    TurnWheel(*HtmlOf(form)->viewport(), -120);
    EXPECT_EQ(HtmlOf(form)->VerticalPosition(), 0);
}

TEST_F(MainWindowTest, OnlyAScreenExactly480PixelsHighPutsTheTopEdgeAtZero) {
    TformCivil& form = Open();
    form.move(40, 70);
    // The screen's height is passed in, so the test does not depend on the real screen. At 480
    // only the top edge moves: x stays 40.
    form.KeepOnShortScreen(600);
    EXPECT_EQ(form.pos(), QPoint(40, 70));
    form.KeepOnShortScreen(480);
    EXPECT_EQ(form.pos(), QPoint(40, 0));
}

TEST_F(MainWindowTest, ButtonsCarryTheirCaptionsAndTheHandCursor) {
    TformCivil& form = Open();
    const std::pair<QPushButton*, const char*> buttons[] = {
        {ButtonOf(form, "bFind"), "&Localizar"}, {ButtonOf(form, "bCopy"), "&Copiar"},
        {ButtonOf(form, "bPrint"), "&Imprimir"}, {ButtonOf(form, "bFullText"), "&Texto Completo"},
        {ButtonOf(form, "bExit"), "Sai&r"},
    };
    // The hand is a bitmap when the artwork is built in and the system's pointing hand otherwise.
    // The shape is read from one control, so the buttons are held to the same one in either build.
    const Qt::CursorShape hand = CodeListOf(form)->cursor().shape();
    EXPECT_TRUE(hand == Qt::BitmapCursor || hand == Qt::PointingHandCursor);
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_EQ(button->cursor().shape(), hand);
    }
    EXPECT_EQ(CodeListOf(form)->count(), 2);
    EXPECT_EQ(CodeListOf(form)->itemText(1), "Código de Processo Penal");
}

// Tests and screen readers find the controls by name (the actions share some of the names).
TEST_F(MainWindowTest, EachControlIsTheOnlyOneOfItsNameAndHasItsKind) {
    const TformCivil& form = Open();
    const std::pair<const char*, const char*> controls[] = {
        {"html", "cp::HtmlViewer"},      {"htmlPrint", "cp::HtmlViewer"}, {"DisplayTree", "QTreeWidget"},
        {"cCodigo", "QComboBox"},        {"Finding", "QLabel"},           {"FindDlg", "cp::FindDialog"},
        {"bFind", "QPushButton"},        {"bCopy", "QPushButton"},        {"bPrint", "QPushButton"},
        {"bFullText", "QPushButton"},    {"bExit", "QPushButton"},        {"occurrences", "cp::OccurrencePanel"},
        {"bTextoAtual", "QPushButton"},  {"pTextoEm", "QWidget"},
    };
    for (const auto& [name, kind] : controls) {
        SCOPED_TRACE(name);
        // Asking for widgets leaves out the actions, so an action that shares a control's name
        // does not count as a second one.
        const QList<QWidget*> named = form.findChildren<QWidget*>(QString::fromLatin1(name));
        ASSERT_EQ(named.size(), 1);
        // The class name must match exactly: an object of a derived class with its own meta-object
        // would fail here.
        EXPECT_STREQ(named.front()->metaObject()->className(), kind);
    }
    // The commands, one of each kind, found by their kind.
    EXPECT_EQ(form.findChildren<ViewerCommands*>().size(), 1);
    EXPECT_EQ(form.findChildren<ReaderTools*>().size(), 1);
    EXPECT_EQ(form.findChildren<WordingCommands*>().size(), 1);
}

TEST_F(MainWindowTest, PicturesAndTheHandComeFromTheResources) {
    TformCivil& form = Open();
    if (!QFile::exists(kBannerPicture)) GTEST_SKIP() << "the program was built without its artwork";
    const auto logicalSize = [](const QLabel* picture) {
        const QPixmap pixmap = picture->pixmap();
        // Sizes are taken independent of the screen's pixel ratio: at a ratio of 2, a pixmap of
        // 188 by 106 counts as 94 by 53.
        return pixmap.deviceIndependentSize().toSize();
    };
    EXPECT_EQ(logicalSize(Named<QLabel>(form, "iTopo")), QSize(2000, 100));
    EXPECT_EQ(logicalSize(Named<QLabel>(form, "iLogos")), QSize(94, 53));
    EXPECT_EQ(logicalSize(Named<QLabel>(form, "iFundo")), QSize(2000, 35));
    EXPECT_EQ(ButtonOf(form, "bFind")->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(ButtonOf(form, "bFind")->cursor().hotSpot(), QPoint(6, 0));
    // The banner is cut off at the right instead of widening the window.
    EXPECT_EQ(Named<QLabel>(form, "iTopo")->width(), form.width());
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
    TformCivil& form = Open();
    ButtonOf(form, "bExit")->click();
    // The form is still read after the click, so closing has to hide the window without deleting
    // it at once.
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace cp::test
