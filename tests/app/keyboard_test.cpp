#include "output_fakes.h"

#include "app/dialogs/occurrence_panel.h"
#include "window_controls.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>

namespace cp::test {
namespace {

class KeyboardTest : public OutputWindowTest {
protected:
    TformCivil& OpenActive() {
        TformCivil& form = OpenWithFakes();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        // What bFind opens belongs to the search; here only its press counts.
        QObject::disconnect(ButtonOf(form, "bFind"), &QPushButton::clicked, &form, &TformCivil::bFindClick);
        return form;
    }

    static void Press(QWidget* focus, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        focus->setFocus();
        QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(KeyboardTest, CtrlKeysPressTheButtonsWhereverTheFocusIs) {
    TformCivil& form = OpenActive();
    QSignalSpy findPresses(ButtonOf(form, "bFind"), &QPushButton::clicked);
    for (QWidget* focus :
         std::initializer_list<QWidget*>{DisplayTreeOf(form), HtmlOf(form), CodeListOf(form), ButtonOf(form, "bPrint")}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        findPresses.clear();
        clipboard.texts.clear();
        printer.steps.clear();
        printer.confirms = false;

        Press(focus, Qt::Key_F, Qt::ControlModifier);
        Press(focus, Qt::Key_C, Qt::ControlModifier);
        Press(focus, Qt::Key_P, Qt::ControlModifier);

        EXPECT_EQ(findPresses.size(), 1);
        EXPECT_EQ(clipboard.texts.size(), 1);
        EXPECT_EQ(printer.steps, QStringList{"dialog"});
    }
    Press(DisplayTreeOf(form), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(KeyboardTest, CtrlShiftPPrintsLaidOutWhereverTheFocusIsAndCtrlPStillPrintsPlain) {
    TformCivil& form = OpenActive();
    for (QWidget* focus : std::initializer_list<QWidget*>{DisplayTreeOf(form), HtmlOf(form), CodeListOf(form)}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        printer.steps.clear();
        Press(focus, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        Press(focus, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(printer.steps,
                  QStringList({"dialog", "paper C\u00F3digo Penal", "dialog", "begin C\u00F3digo Penal", "end"}));
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(KeyboardTest, CtrlCInsideTheViewerIsTheProgramsPlainTextCopy) {
    TformCivil& form = OpenActive();
    QGuiApplication::clipboard()->clear();
    const QTextCursor found = HtmlOf(form)->document()->find("texto de PARTE GERAL");
    ASSERT_FALSE(found.isNull());
    HtmlOf(form)->setTextCursor(found);

    Press(HtmlOf(form), Qt::Key_C, Qt::ControlModifier);
    ButtonOf(form, "bCopy")->click();

    ASSERT_EQ(clipboard.texts.size(), 2);
    EXPECT_TRUE(clipboard.texts[0].startsWith("texto de PARTE GERAL"));
    EXPECT_EQ(clipboard.texts[0], clipboard.texts[1]);
    // The viewer's own copy would have put rich text on the system clipboard.
    const QMimeData* system = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(!system || !system->hasHtml());
    EXPECT_TRUE(HtmlOf(form)->textCursor().hasSelection());
}

TEST(TextViewKeys, TheViewerNeverCopiesByItself) {
    HtmlViewer viewer;
    ApplyTextViewSettings(viewer);
    viewer.LoadHtml("<p>texto</p>");
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    viewer.selectAll();
    QGuiApplication::clipboard()->clear();
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ControlModifier}})
        QTest::keyClick(&viewer, key, modifiers);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(KeyboardTest, TheTreeIsUsableFromTheKeyboard) {
    TformCivil& form = OpenActive();
    QTreeWidgetItem* first = TopLevel(0);
    ASSERT_EQ(DisplayTreeOf(form)->currentItem(), first);
    ASSERT_TRUE(first->isExpanded());

    Press(DisplayTreeOf(form), Qt::Key_Down);
    QTreeWidgetItem* child = first->child(0);
    EXPECT_EQ(DisplayTreeOf(form)->currentItem(), child);
    EXPECT_TRUE(Shown().contains(WordsOf("T\xCDTULO I")));

    Press(DisplayTreeOf(form), Qt::Key_Right);
    EXPECT_TRUE(child->isExpanded());
    Press(DisplayTreeOf(form), Qt::Key_Left);
    EXPECT_FALSE(child->isExpanded());
    Press(DisplayTreeOf(form), Qt::Key_Left);
    EXPECT_EQ(DisplayTreeOf(form)->currentItem(), first);
    Press(DisplayTreeOf(form), Qt::Key_Left);
    EXPECT_FALSE(first->isExpanded());
    Press(DisplayTreeOf(form), Qt::Key_Down);
    EXPECT_EQ(DisplayTreeOf(form)->currentItem(), TopLevel(1));
    EXPECT_TRUE(Shown().contains(WordsOf("PARTE ESPECIAL")));
}

TEST_F(KeyboardTest, TabFollowsTheLayoutsOrder) {
    TformCivil& form = OpenActive();
    const QWidget* order[] = {HtmlOf(form), DisplayTreeOf(form), CodeListOf(form),
                              ButtonOf(form, "bFind"), ButtonOf(form, "bCopy"), ButtonOf(form, "bPrint"),
                              ButtonOf(form, "bFullText"), ButtonOf(form, "bExit")};
    HtmlOf(form)->setFocus();
    for (const QWidget* expected : order) {
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), HtmlOf(form));
}

TEST_F(KeyboardTest, TheListOfOccurrencesFollowsTheTextInTheTabOrder) {
    TformCivil& form = OpenActive();
    ActionOf(form, "occurrences")->setChecked(true);
    HtmlOf(form)->setFocus();
    QTest::keyClick(HtmlOf(form), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), OccurrenceListOf(form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), DisplayTreeOf(form));
}

}  // namespace
}  // namespace cp::test
