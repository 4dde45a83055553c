// What a screen reader gets through Qt's accessibility: the controls' names,
// the text view's text with its struck wording marked, and its caret; and
// what a keyboard user sees: the frame round the focused control.
#include "app/dialogs/find_dialog.h"
#include "app/window/focus_frame.h"
#include "app/dialogs/occurrence_panel.h"
#include "app/commands/viewer_commands.h"
#include "output/revoked_markers.h"
#include "main_window_fixture.h"
#include "window_controls.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <iostream>
#include <vector>

namespace cp::test {
namespace {

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

class AccessibilityTest : public MainWindowTest {};

TEST_F(AccessibilityTest, EveryControlHasAPortugueseName) {
    TformCivil& form = Open();
    struct Case {
        QObject* control;
        const char16_t* name;
    };
    const Case cases[] = {
        {DisplayTreeOf(form), u"Estrutura do código"},
        {HtmlOf(form), u"Texto"},
        {Named<QSplitter>(form, "rxSplitter"), u"Divisão entre a estrutura e o texto"},
        {ButtonOf(form, "bFind"), u"Localizar"},       {ButtonOf(form, "bCopy"), u"Copiar"},
        {ButtonOf(form, "bPrint"), u"Imprimir"},       {ButtonOf(form, "bFullText"), u"Texto Completo"},
        {ButtonOf(form, "bExit"), u"Sair"},            {OccurrenceListOf(form), u"Ocorrências"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* accessible = Accessible(c.control);
        ASSERT_NE(accessible, nullptr) << c.control->objectName().toStdString();
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf16(c.name));
    }
    // On Linux Qt names a drop-down list by its item, and by its label.
    QAccessibleInterface* codeList = Accessible(CodeListOf(form));
    EXPECT_EQ(codeList->text(QAccessible::Name), QStringLiteral("Código Penal"));
    const auto labels = codeList->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), QStringLiteral("Código"));
    for (QWidget* control : {static_cast<QWidget*>(DisplayTreeOf(form)), static_cast<QWidget*>(HtmlOf(form)),
                             static_cast<QWidget*>(ButtonOf(form, "bCopy"))})
        EXPECT_FALSE(Accessible(control)->text(QAccessible::Description).isEmpty());
}

TEST_F(AccessibilityTest, TheTextViewReadsStruckWordingBetweenMarkersOnly) {
    TformCivil& form = Open();
    HtmlOf(form)->LoadHtml("<p>Art. 1 <strike>texto</strike>\n<strike>velho</strike></p><p><s>CAP\xCDTULO</s></p>"
                        "<p>Art. 2 em vigor</p>");
    QAccessibleTextInterface* text = Accessible(HtmlOf(form))->textInterface();
    ASSERT_NE(text, nullptr);
    const QString read = text->text(0, text->characterCount());
    EXPECT_EQ(read, QStringLiteral("Art. 1 [revogado] texto velho\nCAPÍTULO [fim do revogado]\nArt. 2 em vigor"));
    EXPECT_EQ(Accessible(HtmlOf(form))->text(QAccessible::Value), read);
    // What is drawn, copied and searched has no markers.
    EXPECT_EQ(HtmlOf(form)->toPlainText(), QStringLiteral("Art. 1 texto velho\nCAPÍTULO\nArt. 2 em vigor"));
}

// The attribute of a run, as "name:value;" in the attributes text.
QString Attribute(const QString& attributes, const QString& name) {
    for (const QString& pair : attributes.split(u';', Qt::SkipEmptyParts))
        if (pair.section(u':', 0, 0) == name) return pair.section(u':', 1);
    return {};
}

TEST_F(AccessibilityTest, EachRunTellsItsAttributesAndTheSearchsMarksAreBoldAndRed) {
    TformCivil& form = Open();
    FindDlgOf(form)->textField->setText(QStringLiteral("Art"));
    form.FindDlgFind();
    ASSERT_TRUE(form.InSearchMode());
    QAccessibleTextInterface* text = Accessible(HtmlOf(form))->textInterface();
    const QString read = text->text(0, text->characterCount());
    const int mark = static_cast<int>(read.indexOf(QStringLiteral("Art")));
    ASSERT_GE(mark, 0) << read.toStdString();
    int start = 0, end = 0;
    const QString marked = text->attributes(mark + 1, &start, &end);
    EXPECT_TRUE(QStringLiteral("Art").contains(text->text(start, end))) << text->text(start, end).toStdString();
    EXPECT_LE(end, mark + 3);
    EXPECT_EQ(Attribute(marked, "font-weight"), QStringLiteral("700"));
    EXPECT_EQ(Attribute(marked, "color"), QStringLiteral("rgb(255,0,0)"));
    const QString plain = text->attributes(mark + 3, &start, &end);
    EXPECT_EQ(Attribute(plain, "font-weight"), QStringLiteral("400"));
    EXPECT_NE(Attribute(plain, "color"), QStringLiteral("rgb(255,0,0)"));
    EXPECT_EQ(Attribute(plain, "background-color"), QStringLiteral("rgb(255,255,255)"));
    for (const char* name : {"font-family", "font-style", "text-underline-type", "text-align", "text-position"})
        EXPECT_FALSE(Attribute(plain, QLatin1String(name)).isEmpty()) << name;
    // Sizes as the viewer draws them, in the points the bridge reads.
    for (const int offset : {mark, start}) {
        QTextCursor cursor(HtmlOf(form)->document());
        cursor.setPosition(offset + 1);
        const double points = cursor.charFormat().font().resolve(HtmlOf(form)->document()->defaultFont()).pointSizeF();
        const QString size = Attribute(text->attributes(offset, &start, &end), "font-size");
        ASSERT_TRUE(size.endsWith(QStringLiteral("pt"))) << size.toStdString();
        EXPECT_NEAR(size.chopped(2).toDouble(), points, 0.01);
    }
}

// Qt 6.4 tells AT-SPI nothing of links: the description names the one under
// the caret, and says when it changes.
std::vector<QAccessible::Event> toldEvents;
void RecordEvent(QAccessibleEvent* event) { toldEvents.push_back(event->type()); }

TEST_F(AccessibilityTest, TheDescriptionNamesTheLinkUnderTheCaretAndChangesWithIt) {
    TformCivil& form = Open();
    HtmlOf(form)->LoadHtml("<p>ab <a href=\"https://www.planalto.gov.br/L1.htm#art1\">(Inclu\xED" "do pela Lei)</a> ef</p>");
    QAccessibleInterface* view = Accessible(HtmlOf(form));
    const QString plainDescription = view->text(QAccessible::Description);
    toldEvents.clear();
    const bool active = QAccessible::isActive();
    QAccessible::setActive(true);  // as with a screen reader listening, where a bridge lets it
    QAccessible::installUpdateHandler(RecordEvent);
    QTextCursor cursor = HtmlOf(form)->textCursor();
    cursor.setPosition(5);
    HtmlOf(form)->setTextCursor(cursor);
    const QString onLink = view->text(QAccessible::Description);
    cursor.setPosition(1);
    HtmlOf(form)->setTextCursor(cursor);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(active);
    EXPECT_EQ(onLink, QStringLiteral("https://www.planalto.gov.br/L1.htm#art1"));
    EXPECT_EQ(view->text(QAccessible::Description), plainDescription);
    // Qt passes events on only with a platform bridge, which offscreen has not.
    if (QAccessible::isActive()) {
        EXPECT_EQ(std::ranges::count(toldEvents, QAccessible::DescriptionChanged), 2);
    } else {
        std::cout << "[ INFO     ] no accessibility bridge: the description-changed events go untold\n";
    }
}

TEST_F(AccessibilityTest, CaretAndSelectionOffsetsStepOverTheMarkers) {
    TformCivil& form = Open();
    HtmlOf(form)->LoadHtml("<p>ab <s>cd</s> ef</p>");
    QAccessibleTextInterface* text = Accessible(HtmlOf(form))->textInterface();
    const int before = static_cast<int>(RevokedMarkers::kBefore.size());
    const int after = static_cast<int>(RevokedMarkers::kAfter.size());

    QTextCursor cursor = HtmlOf(form)->textCursor();
    cursor.setPosition(3);  // on 'c'
    HtmlOf(form)->setTextCursor(cursor);
    EXPECT_EQ(text->cursorPosition(), 3 + before);
    EXPECT_EQ(text->text(text->cursorPosition(), text->cursorPosition() + 1), QStringLiteral("c"));

    text->setCursorPosition(5 + before + after + 1);  // on 'e'
    EXPECT_EQ(HtmlOf(form)->textCursor().position(), 6);
    text->setCursorPosition(1 + 3);  // inside "[revogado] "
    EXPECT_EQ(HtmlOf(form)->textCursor().position(), 3);

    text->setSelection(0, 3 + before, 5 + before);
    EXPECT_EQ(HtmlOf(form)->textCursor().selectedText(), QStringLiteral("cd"));
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 3 + before);
    EXPECT_EQ(end, 5 + before);
}

TEST_F(AccessibilityTest, F7GivesTheTextViewACaretThatTheArrowsMoveAndShiftSelects) {
    TformCivil& form = Open();
    HtmlOf(form)->LoadHtml("<p>primeira linha</p><p>segunda linha</p>");
    HtmlViewer& html = *HtmlOf(form);
    html.setFocus();
    QTest::keyClick(&html, Qt::Key_Right);
    EXPECT_EQ(html.textCursor().position(), 0);  // no caret: the keys scroll

    QTest::keyClick(&form, Qt::Key_F7);
    ASSERT_TRUE(ActionOf(form, "caretBrowsing")->isChecked());
    EXPECT_TRUE(html.textInteractionFlags() & Qt::TextSelectableByKeyboard);
    html.setFocus();
    QTest::keyClick(&html, Qt::Key_Down);
    EXPECT_EQ(html.textCursor().block().blockNumber(), 1);
    QTest::keyClick(&html, Qt::Key_Home);
    QTest::keyClick(&html, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&html, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(html.textCursor().selectedText(), QStringLiteral("se"));

    QTest::keyClick(&form, Qt::Key_F7);
    EXPECT_FALSE(html.textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

// The middle of each edge, on its outermost and innermost pixel of the frame.
bool FramedInHighlight(QWidget& control) {
    const QImage picture = control.grab().toImage();
    const QColor highlight = control.palette().color(QPalette::Active, QPalette::Highlight);
    const int w = picture.width(), h = picture.height(), in = kFocusFrameWidth - 1;
    const QPoint points[] = {{0, h / 2}, {in, h / 2}, {w - 1, h / 2}, {w - 1 - in, h / 2},
                             {w / 2, 0}, {w / 2, in}, {w / 2, h - 1}, {w / 2, h - 1 - in}};
    for (const QPoint& point : points)
        if (picture.pixelColor(point) != highlight) return false;
    return true;
}

TEST_F(AccessibilityTest, TheFocusedControlAloneIsFramedInTheHighlightColour) {
    TformCivil& form = Open();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Shown, the list makes the text view short enough for its scroll bar.
    ActionOf(form, "occurrences")->setChecked(true);
    QWidget* const controls[] = {HtmlOf(form), DisplayTreeOf(form), CodeListOf(form),
                                 ButtonOf(form, "bFind"), ButtonOf(form, "bCopy"), ButtonOf(form, "bPrint"),
                                 ButtonOf(form, "bFullText"), ButtonOf(form, "bExit"), OccurrenceListOf(form)};
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
        EXPECT_TRUE(FramedInHighlight(*control));
        for (QWidget* other : controls) {
            if (other == control) continue;
            EXPECT_FALSE(FramedInHighlight(*other)) << other->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace cp::test
