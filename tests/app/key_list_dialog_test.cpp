#include "app/dialogs/key_list_dialog.h"
#include "app/window/key_table.h"
#include "main_window_fixture.h"
#include "window_controls.h"
#include "output_qt/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QPushButton>
#include <QTreeWidget>

namespace cp::test {
namespace {

class KeyListDialogTest : public MainWindowTest {
protected:
    // The dialog F1 opens with the focus on `focus`.
    KeyListDialog* PressF1(QWidget* focus) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        return window->findChild<KeyListDialog*>();
    }
};

// The rows as "group: keys = what".
QStringList Rows(const QTreeWidget& list) {
    QStringList rows;
    for (int g = 0; g < list.topLevelItemCount(); ++g) {
        const QTreeWidgetItem& group = *list.topLevelItem(g);
        for (int i = 0; i < group.childCount(); ++i)
            rows.append(group.text(0) + ": " + group.child(i)->text(0) + " = " + group.child(i)->text(1));
    }
    return rows;
}

TEST_F(KeyListDialogTest, F1ShowsEveryKeyOfTheTableInItsGroupsAndEscClosesIt) {
    Open();
    for (QWidget* focus :
         std::initializer_list<QWidget*>{DisplayTreeOf(*window), HtmlOf(*window), ButtonOf(*window, "bPrint")}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        KeyListDialog* dialog = PressF1(focus);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        EXPECT_EQ(dialog->windowTitle(), "Atalhos do teclado");

        // Every key stands in its group's row of what it does.
        const QStringList rows = Rows(*dialog->list);
        for (const KeyEntry& entry : KeyTable()) {
            const QString what = KeyDescription(entry);
            const QString group = FromUtf8(entry.group) + ": ";
            EXPECT_EQ(rows.filter(QRegularExpression("^" + QRegularExpression::escape(group) + "(.*, )?" +
                                                     QRegularExpression::escape(ShownKeys(entry)) + "(, .*)? = " +
                                                     QRegularExpression::escape(what) + "$"))
                          .size(),
                      1)
                << entry.id;
        }
        EXPECT_TRUE(rows.contains("Ferramentas: Ctrl+G = Ir para artigo"));
        EXPECT_TRUE(rows.contains("Ajuda: F1 = Atalhos do teclado"));
        // A button's Alt letter and its Ctrl key share a row; the button's
        // Copiar stays apart from the text view's.
        EXPECT_EQ(rows.filter(QString::fromUtf8("Botões: ")),
                  QStringList({QString::fromUtf8("Botões: Alt+L, Ctrl+F = Localizar"),
                               QString::fromUtf8("Botões: Alt+F = Finalizar Busca"),
                               QString::fromUtf8("Botões: Alt+C = Copiar"),
                               QString::fromUtf8("Botões: Alt+I, Ctrl+P = Imprimir"),
                               QString::fromUtf8("Botões: Alt+T = Texto Completo"),
                               QString::fromUtf8("Botões: Alt+R, Ctrl+Q = Sair")}));

        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), dialog);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(window->findChildren<KeyListDialog*>().size(), 1);
    }
}

TEST_F(KeyListDialogTest, TheDialogGroupsTheKeysAsTheMenuGroupsItsEntries) {
    Open();
    const KeyListDialog* dialog = PressF1(HtmlOf(*window));
    ASSERT_NE(dialog, nullptr);
    // The dialog's group of each key, known with what it does.
    QHash<QString, int> groupOf;
    for (int g = 0; g < dialog->list->topLevelItemCount(); ++g)
        for (int i = 0; i < dialog->list->topLevelItem(g)->childCount(); ++i) {
            const QTreeWidgetItem& row = *dialog->list->topLevelItem(g)->child(i);
            for (const QString& key : row.text(0).split(", ")) groupOf.insert(key + " " + row.text(1), g);
        }

    int previous = -1;
    int groupOfSection = -1;
    for (const QAction* entry : MenuActions(*window)) {
        if (!entry) {
            groupOfSection = -1;
            continue;
        }
        QString what = entry->shortcut().toString(QKeySequence::NativeText) + " " + entry->text();
        if (what.endsWith("...")) what.chop(3);
        SCOPED_TRACE(what.toStdString());
        ASSERT_TRUE(groupOf.contains(what));
        if (groupOfSection < 0) {
            // A new section of the menu is a later group of the dialog.
            EXPECT_GT(groupOf[what], previous);
            groupOfSection = groupOf[what];
        }
        EXPECT_EQ(groupOf[what], groupOfSection);
        previous = groupOf[what];
    }
}

}  // namespace
}  // namespace cp::test
