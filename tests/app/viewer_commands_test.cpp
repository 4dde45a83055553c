#include "app/dialogs/find_dialog.h"
#include "app/window/key_table.h"
#include "app/commands/viewer_commands.h"
#include "app/viewer/viewer_context_menu.h"
#include "output_fakes.h"
#include "window_controls.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <string>

namespace cp::test {
namespace {

std::string Filler() {
    std::string lines;
    for (int i = 0; i < 80; ++i) lines += "<p>linha " + std::to_string(i) + "</p>";
    return lines;
}

std::string StruckLines() {
    std::string lines;
    for (int i = 0; i < 400; ++i) lines += "antigo ";
    return lines;
}

// Four articles: the first long, with "furto" at its top and at its bottom;
// the second's only "furto" struck; the third without one; the fourth short.
// The fifth begins with long struck wording.

const std::string kDocument =
    "<html><body>"
    "<A NAME=\"Art. 1\"><p>furto um</p>" + Filler() + "<p>furto dois</p>"
    "<A NAME=\"Art. 2\"><p><strike>furto antigo</strike> texto vigente</p>"
    "<A NAME=\"Art. 3\"><p>nada aqui</p>"
    "<A NAME=\"Art. 4\"><p>furto quatro</p>"
    "<A NAME=\"Art. 5\"><p><strike>" + StruckLines() + "</strike></p>" + Filler() +
    "</body></html>";
const std::string kIndex = "Art. 1\r\nArt. 2\r\nArt. 3\r\nArt. 4\r\nArt. 5\r\n";

// A wheel turn as the window system delivers it.
void TurnWheel(QWidget& target, int distance, Qt::KeyboardModifiers modifiers) {
    const QPointF inside(target.width() / 2.0, target.height() / 2.0);
    QWheelEvent wheel(inside, target.mapToGlobal(inside), QPoint(), QPoint(0, distance), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(&target, &wheel);
}

class ViewerCommandsTest : public OutputWindowTest {
protected:
    void SetUp() override {
        OutputWindowTest::SetUp();
        directory.Write("cpenal.htm", kDocument);
        directory.Write("cpenal.idx", kIndex);
    }

    TformCivil& OpenActive() {
        TformCivil& form = OpenWithFakes();
        form.resize(640, 420);
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* focus = nullptr) {
        QWidget* target = focus ? focus : DisplayTreeOf(*window);
        target->setFocus();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    void Search(const QString& text) {
        ButtonOf(*window, "bFind")->click();
        FindDlgOf(*window)->textField->setText(text);
        FindDlgOf(*window)->findButton->click();
        ASSERT_TRUE(window->InSearchMode());
        // The dialog had the activation; a person's window manager gives it back.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    }

    void Select(const QString& label) {
        const QList<QTreeWidgetItem*> found = DisplayTreeOf(*window)->findItems(label, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << label.toStdString();
        DisplayTreeOf(*window)->setCurrentItem(found.first());
    }

    QString Current() const { return DisplayTreeOf(*window)->currentItem()->text(0); }
    QString Selected() const { return HtmlOf(*window)->textCursor().selectedText(); }
    QString SelectedLine() const { return HtmlOf(*window)->textCursor().block().text(); }
    QString Printed() {
        printer.canvas.drawn.clear();
        ButtonOf(*window, "bPrint")->click();
        return printer.canvas.drawn.join('\n');
    }
    QString Copied() {
        ButtonOf(*window, "bCopy")->click();
        return clipboard.texts.isEmpty() ? QString() : clipboard.texts.last();
    }
};

TEST_F(ViewerCommandsTest, HidingRevokedTextStartsOffAndLeavesStruckWordingOutOfViewerCopyAndPrintout) {
    TformCivil& form = OpenActive();
    EXPECT_FALSE(form.HideRevoked());
    EXPECT_TRUE(ActionOf(form, "hideRevoked")->isCheckable());
    Select("Art. 2");
    EXPECT_TRUE(Shown().contains("furto antigo"));
    EXPECT_TRUE(Copied().contains("furto antigo"));
    EXPECT_TRUE(Printed().contains("furto antigo"));

    Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);

    EXPECT_TRUE(form.HideRevoked());
    EXPECT_FALSE(Shown().contains("furto antigo"));
    EXPECT_TRUE(Shown().contains("texto vigente"));
    EXPECT_FALSE(Copied().contains("furto antigo"));
    EXPECT_TRUE(Copied().contains("texto vigente"));
    EXPECT_FALSE(Printed().contains("furto antigo"));
    EXPECT_TRUE(Printed().contains("texto vigente"));

    // Kept when another heading and another code are shown.
    Select("Art. 1");
    CodeListOf(form)->setCurrentIndex(1);
    CodeListOf(form)->setCurrentIndex(0);
    Select("Art. 2");
    EXPECT_FALSE(Shown().contains("furto antigo"));

    Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(form.HideRevoked());
    EXPECT_TRUE(Shown().contains("furto antigo"));
}

TEST_F(ViewerCommandsTest, HidingNotesLeavesThemOutOfViewerCopyPrintoutAndSearchAndShortensARevocation) {
    directory.Write("cpenal.htm",
                    "<A NAME=\"Art. 1\"><p>Art. 1\xBA - Matar algu\xE9m: <a href=\"L1.htm\">(Reda\xE7\xE3o dada pela "
                    "Lei n\xBA 1, de 2020)</a></p><p>Par\xE1grafo \xFAnico. <a href=\"L2.htm\">(Revogado pela Lei "
                    "n\xBA 2, de 2021)</a></p><A NAME=\"Art. 2\"><p>Art. 2\xBA - Furtar (dois) (Vig\xEAncia)</p>"
                    "<p>(Vide ADPF 779)</p>");
    directory.Write("cpenal.idx", "Art. 1\r\nArt. 2\r\n");
    TformCivil& form = OpenActive();
    EXPECT_FALSE(form.HideNotes());
    EXPECT_TRUE(ActionOf(form, "hideNotes")->isCheckable());
    Select("Art. 1");
    EXPECT_TRUE(HtmlOf(form)->toPlainText().contains("(Reda\u00E7\u00E3o dada"));

    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);

    ASSERT_TRUE(form.HideNotes());
    EXPECT_EQ(HtmlOf(form)->toPlainText(), "Art. 1\u00BA - Matar algu\u00E9m: \nPar\u00E1grafo \u00FAnico. (Revogado)");
    EXPECT_FALSE(Copied().contains("(Reda"));
    EXPECT_FALSE(Printed().contains("(Reda"));
    EXPECT_TRUE(Printed().contains("(Revogado)"));
    Select("Art. 2");
    EXPECT_EQ(HtmlOf(form)->toPlainText().trimmed(), "Art. 2\u00BA - Furtar (dois)");
    // Kept for the run, and the search reads the same text.
    CodeListOf(form)->setCurrentIndex(1);
    CodeListOf(form)->setCurrentIndex(0);
    EXPECT_TRUE(form.HideNotes());
    FindDlgOf(form)->textField->setText("Vide");
    form.FindDlgFind();
    EXPECT_FALSE(form.InSearchMode());

    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(form.HideNotes());
    form.FindDlgFind();
    EXPECT_TRUE(form.InSearchMode());
}

TEST_F(ViewerCommandsTest, TogglingTheHidingKeepsTheLineAtTheTopOfTheView) {
    TformCivil& form = OpenActive();
    Select("Art. 5");
    const QTextDocument& document = *HtmlOf(form)->document();
    const QTextBlock line = document.find("linha 30").block();
    HtmlOf(form)->SetVerticalPosition(static_cast<int>(document.documentLayout()->blockBoundingRect(line).top()));
    const auto topLine = [&form] { return HtmlOf(form)->cursorForPosition(QPoint(0, 0)).block().text(); };
    ASSERT_EQ(topLine(), "linha 30");

    ActionOf(form, "hideRevoked")->trigger();
    ASSERT_FALSE(Shown().contains("antigo"));
    EXPECT_EQ(topLine(), "linha 30");

    ActionOf(form, "hideRevoked")->trigger();
    ASSERT_TRUE(Shown().contains("antigo"));
    EXPECT_EQ(topLine(), "linha 30");
}

TEST_F(ViewerCommandsTest, ZoomKeysStepThroughTheZoomAndStopAtItsLimits) {
    TformCivil& form = OpenActive();
    EXPECT_EQ(HtmlOf(form)->Zoom(), 100);
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers keypad = Qt::ControlModifier | Qt::KeypadModifier;
    for (const Step& step : {Step{Qt::Key_Plus, ctrl, 110}, Step{Qt::Key_Equal, ctrl, 125},
                             Step{Qt::Key_Minus, ctrl, 110}, Step{Qt::Key_0, ctrl, 100}, Step{Qt::Key_Minus, ctrl, 90},
                             Step{Qt::Key_Plus, keypad, 100}, Step{Qt::Key_Plus, keypad, 110},
                             Step{Qt::Key_0, keypad, 100}, Step{Qt::Key_Minus, keypad, 90}}) {
        Press(step.key, step.modifiers, HtmlOf(form));
        EXPECT_EQ(HtmlOf(form)->Zoom(), step.expected) << step.key << " " << step.modifiers;
    }
    for (int i = 0; i < 20; ++i) Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(HtmlOf(form)->Zoom(), 300);
    for (int i = 0; i < 20; ++i) Press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(HtmlOf(form)->Zoom(), 50);
}

TEST_F(ViewerCommandsTest, TheZoomIsKeptThroughHeadingsCodesAndSearchModeButNotPrinted) {
    TformCivil& form = OpenActive();
    Select("Art. 4");
    const QString normalPrint = Printed();
    const qreal normalSize = HtmlOf(form)->document()->defaultFont().pointSizeF();

    ActionOf(form, "zoomIn")->trigger();
    ActionOf(form, "zoomIn")->trigger();
    ActionOf(form, "zoomIn")->trigger();
    ASSERT_EQ(HtmlOf(form)->Zoom(), 150);

    Select("Art. 3");
    CodeListOf(form)->setCurrentIndex(1);
    CodeListOf(form)->setCurrentIndex(0);
    Search("furto");
    ButtonOf(form, "bFind")->click();
    ASSERT_FALSE(form.InSearchMode());
    Select("Art. 4");

    EXPECT_EQ(HtmlOf(form)->Zoom(), 150);
    EXPECT_DOUBLE_EQ(HtmlOf(form)->document()->defaultFont().pointSizeF(), normalSize * 1.5);
    EXPECT_EQ(Printed(), normalPrint);
}

TEST_F(ViewerCommandsTest, CtrlWheelOverTheViewerZoomsWhereThePlainWheelScrolls) {
    TformCivil& form = OpenActive();
    QWidget& page = *HtmlOf(form)->viewport();

    TurnWheel(page, -120, Qt::NoModifier);
    EXPECT_EQ(HtmlOf(form)->VerticalPosition(), 120);
    EXPECT_EQ(HtmlOf(form)->Zoom(), 100);

    HtmlOf(form)->SetVerticalPosition(0);
    TurnWheel(page, 120, Qt::ControlModifier);
    EXPECT_EQ(HtmlOf(form)->Zoom(), 110);
    TurnWheel(*HtmlOf(form)->verticalScrollBar(), 240, Qt::ControlModifier);
    EXPECT_EQ(HtmlOf(form)->Zoom(), 150);
    TurnWheel(page, -120, Qt::ControlModifier);
    EXPECT_EQ(HtmlOf(form)->Zoom(), 125);
    EXPECT_EQ(HtmlOf(form)->VerticalPosition(), 0);
    // Half notches, as high-resolution wheels send them, add up.
    TurnWheel(page, 60, Qt::ControlModifier);
    EXPECT_EQ(HtmlOf(form)->Zoom(), 125);
    TurnWheel(page, 60, Qt::ControlModifier);
    EXPECT_EQ(HtmlOf(form)->Zoom(), 150);
}

TEST_F(ViewerCommandsTest, F3OutsideSearchModeDoesNothing) {
    TformCivil& form = OpenActive();
    Press(Qt::Key_F3);
    Press(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(Current(), "Art. 1");
    EXPECT_FALSE(HtmlOf(form)->textCursor().hasSelection());
}

TEST_F(ViewerCommandsTest, F3GoesThroughTheMarksOfEverySectionAndStopsAtBothEnds) {
    TformCivil& form = OpenActive();
    Search("furto");
    ASSERT_EQ(Outline(*DisplayTreeOf(form)), "Art. 1\nArt. 2\nArt. 4\n");
    ASSERT_EQ(Current(), "Art. 1");

    struct Stop {
        Qt::KeyboardModifiers modifiers;
        const char* heading;
        const char* line;
    };
    const Stop stops[] = {
        {Qt::NoModifier, "Art. 1", "furto um"},
        {Qt::NoModifier, "Art. 1", "furto dois"},
        {Qt::NoModifier, "Art. 2", "furto antigo texto vigente"},
        {Qt::NoModifier, "Art. 4", "furto quatro"},
        {Qt::NoModifier, "Art. 4", "furto quatro"},  // the last mark of all stays selected
        {Qt::ShiftModifier, "Art. 2", "furto antigo texto vigente"},
        {Qt::ShiftModifier, "Art. 1", "furto dois"},
        {Qt::ShiftModifier, "Art. 1", "furto um"},
        {Qt::ShiftModifier, "Art. 1", "furto um"},  // and so does the first
    };
    for (const Stop& stop : stops) {
        Press(Qt::Key_F3, stop.modifiers);
        SCOPED_TRACE(std::string(stop.heading) + " / " + stop.line);
        EXPECT_EQ(Current(), stop.heading);
        EXPECT_EQ(Selected(), "furto");
        EXPECT_EQ(SelectedLine(), stop.line);
    }
}

TEST_F(ViewerCommandsTest, TheMarkF3FindsIsInViewAndIsWhatCopiarCopies) {
    TformCivil& form = OpenActive();
    Search("furto");
    Press(Qt::Key_F3);
    Press(Qt::Key_F3);
    ASSERT_EQ(SelectedLine(), "furto dois");

    const QRect mark = HtmlOf(form)->cursorRect();
    EXPECT_GT(HtmlOf(form)->VerticalPosition(), 0);
    EXPECT_TRUE(HtmlOf(form)->viewport()->rect().contains(mark.center()));
    EXPECT_EQ(Copied(), "furto");
}

TEST_F(ViewerCommandsTest, WithRevokedTextHiddenF3PassesOverASectionWhoseOnlyMarkIsStruck) {
    TformCivil& form = OpenActive();
    ActionOf(form, "hideRevoked")->trigger();
    Search("furto");
    Press(Qt::Key_F3);
    Press(Qt::Key_F3);
    Press(Qt::Key_F3);
    EXPECT_EQ(Current(), "Art. 4");
    Press(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(Current(), "Art. 1");
    EXPECT_EQ(SelectedLine(), "furto dois");
}

TEST_F(ViewerCommandsTest, TheContextMenuOffersTheProgramsCommandsWithTheirKeys) {
    TformCivil& form = OpenActive();
    QMenu* menu = ViewerContextMenu(MenuActions(form), &form);
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        EXPECT_TRUE(action->isShortcutVisibleInContextMenu());
        entries.append(action->text() + " " + action->shortcut().toString());
    }
    EXPECT_EQ(entries, QStringList({"Voltar Alt+Left", "Avan\u00E7ar Alt+Right", "Copiar Ctrl+C",
                                    "Copiar com refer\u00EAncia Ctrl+Shift+C", "Selecionar tudo Ctrl+A",
                                    "Ir para artigo... Ctrl+G", "Salvar em PDF... Ctrl+Shift+S",
                                    "Imprimir diagramado... Ctrl+Shift+P",
                                    "Ocultar texto revogado Ctrl+Shift+R",
                                    "Ocultar notas de altera\u00E7\u00E3o Ctrl+Shift+N", "Cursor no texto F7",
                                    "Reda\u00E7\u00F5es... Ctrl+H", "Texto em... Ctrl+Shift+D",
                                    "Comparar com o texto atual Ctrl+Shift+T",
                                    "Aumentar Ctrl++", "Diminuir Ctrl+-", "Tamanho normal Ctrl+0",
                                    "Ocorr\u00EAncias Ctrl+Shift+F", "Atalhos do teclado... F1"}));
    delete menu;
}

TEST_F(ViewerCommandsTest, ARightClickOnTheViewerOpensTheProgramsMenu) {
    TformCivil& form = OpenActive();
    QWidget& page = *HtmlOf(form)->viewport();
    const QPoint inside(10, 10);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, page.mapToGlobal(inside));
    QCoreApplication::sendEvent(&page, &click);

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "viewerMenu");
    EXPECT_TRUE(menu->actions().contains(ActionOf(form, "copy")));
    menu->close();
}

TEST_F(ViewerCommandsTest, TheMenusCopiarIsTheProgramsPlainTextCopyAndSelectAllSelectsTheSection) {
    TformCivil& form = OpenActive();
    Select("Art. 4");
    QGuiApplication::clipboard()->clear();

    ActionOf(form, "selectAll")->trigger();
    ActionOf(form, "copy")->trigger();

    EXPECT_EQ(HtmlOf(form)->textCursor().selectedText(), "furto quatro");
    ASSERT_EQ(clipboard.texts.size(), 1);
    EXPECT_EQ(clipboard.texts.first(), "furto quatro\r\n");
    const QMimeData* system = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(!system || !system->hasHtml());
}

}  // namespace
}  // namespace cp::test
