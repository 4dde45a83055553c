#include "app/window/tree_copy.h"
#include "app/window/tree_tool_tips.h"
#include "main_window_fixture.h"
#include "window_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>


namespace cp::test {
namespace {

TEST_F(MainWindowTest, OpensWithTheFirstHeadingsSectionAndTheFirstTwoTopLevelHeadingsOpen) {
    TformCivil& form = Open();
    EXPECT_EQ(Outline(*DisplayTreeOf(form)),
              "+PARTE GERAL\n"
              "  TÍTULO I\n"
              "    Art. 1º\n"
              "  TÍTULO II\n"
              "    CAPÍTULO I\n"
              "      Art. 2º\n"
              "+PARTE ESPECIAL\n"
              "  TÍTULO III\n"
              "    Art. 3º\n");
    EXPECT_EQ(DisplayTreeOf(form)->currentItem(), TopLevel(0));
    EXPECT_TRUE(TopLevel(0)->isSelected());
    // A part's section runs over its first title and stops at the second.
    EXPECT_TRUE(Shown().contains(WordsOf("PARTE GERAL")));
    EXPECT_TRUE(Shown().contains(WordsOf("Art. 1\xBA")));
    EXPECT_FALSE(Shown().contains(WordsOf("T\xCDTULO II")));
    EXPECT_EQ(HtmlOf(form)->VerticalPosition(), 0);
    EXPECT_EQ(CodeListOf(form)->currentIndex(), 0);
    EXPECT_TRUE(FindingOf(form)->isHidden());
    EXPECT_EQ(ButtonOf(form, "bFind")->text(), "&Localizar");
    EXPECT_EQ(form.windowTitle(), "Código Penal");
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(MainWindowTest, SwitchingCodesShowsTheOtherCodeAndBack) {
    TformCivil& form = Open();
    CodeListOf(form)->setCurrentIndex(1);
    EXPECT_EQ(Outline(*DisplayTreeOf(form)),
              "+LIVRO I\n"
              "  TÍTULO Único\n"
              "    Art. 10\n"
              "+LIVRO II\n"
              "  Art. 20\n");
    EXPECT_EQ(DisplayTreeOf(form)->currentItem(), TopLevel(0));
    EXPECT_TRUE(Shown().contains(WordsOf("LIVRO I")));
    EXPECT_EQ(store.CurrentHtml.data(), store.ProcedureHtml.data());

    CodeListOf(form)->setCurrentIndex(0);
    EXPECT_EQ(TopLevel(0)->text(0), "PARTE GERAL");
    EXPECT_TRUE(TopLevel(1)->isExpanded());
    EXPECT_TRUE(Shown().contains(WordsOf("PARTE GERAL")));
    EXPECT_EQ(store.CurrentHtml.data(), store.PenalHtml.data());
    EXPECT_TRUE(DisplayTreeOf(form)->isVisible());
    EXPECT_TRUE(HtmlOf(form)->isVisible());
}

TEST_F(MainWindowTest, ChangingTheCodeEndsSearchMode) {
    TformCivil& form = Open();
    form.Session().SetSearch(SearchQuery{"furto", "furto"});
    ASSERT_FALSE(FindingOf(form)->isHidden());
    ASSERT_EQ(ButtonOf(form, "bFind")->text(), "&Finalizar Busca");
    DisplayTreeOf(form)->clear();
    CodeListOf(form)->setCurrentIndex(1);
    EXPECT_TRUE(FindingOf(form)->isHidden());
    EXPECT_EQ(ButtonOf(form, "bFind")->text(), "&Localizar");
    EXPECT_EQ(DisplayTreeOf(form)->topLevelItemCount(), 2);
}

TEST_F(MainWindowTest, AChangeOfCodeDuringTheYieldOfAnotherEndsWithTheCodeTheListShows) {
    TformCivil& form = Open();
    bool hiddenDuringYield = false;
    QTimer::singleShot(0, &form, [&] {
        hiddenDuringYield = DisplayTreeOf(form)->isHidden() && HtmlOf(form)->isHidden();
        CodeListOf(form)->setCurrentIndex(0);
    });
    CodeListOf(form)->setCurrentIndex(1);
    EXPECT_TRUE(hiddenDuringYield);
    EXPECT_EQ(CodeListOf(form)->currentIndex(), 0);
    EXPECT_EQ(TopLevel(0)->text(0), "PARTE GERAL");
    EXPECT_TRUE(Shown().contains(WordsOf("PARTE GERAL")));
    EXPECT_EQ(store.CurrentHtml.data(), store.PenalHtml.data());
    EXPECT_TRUE(DisplayTreeOf(form)->isVisible());
    EXPECT_TRUE(HtmlOf(form)->isVisible());
}

TEST_F(MainWindowTest, EachSelectionReloadsTheViewerFromTheTop) {
    SmallCode penal = PenalSample();
    // A long first section, so that the view can be scrolled down.
    penal.headings.insert(penal.headings.begin(), "Pre\xE2mbulo");
    std::string document = penal.Document();
    std::string lines;
    for (int i = 0; i < 200; ++i) lines += "<p>linha</p>";
    document.insert(document.find("<p><A NAME=\"PARTE GERAL"), lines);
    directory.Write("cpenal.htm", document);
    directory.Write("cpenal.idx", penal.Index());
    TformCivil& form = Open();

    QTreeWidgetItem* preamble = TopLevel(0);
    QTreeWidgetItem* part = TopLevel(1);
    ASSERT_EQ(DisplayTreeOf(form)->currentItem(), preamble);
    HtmlOf(form)->SetVerticalPosition(300);
    ASSERT_EQ(HtmlOf(form)->VerticalPosition(), 300);

    DisplayTreeOf(form)->setCurrentItem(part);
    EXPECT_TRUE(Shown().contains(WordsOf("PARTE GERAL")));
    EXPECT_EQ(HtmlOf(form)->VerticalPosition(), 0);

    DisplayTreeOf(form)->setCurrentItem(preamble);
    EXPECT_TRUE(Shown().contains(WordsOf("Pre\xE2mbulo")));
    EXPECT_EQ(HtmlOf(form)->VerticalPosition(), 0);
}

TEST_F(MainWindowTest, OnlyTheOneTopLevelHeadingIsOpenedAndSelected) {
    directory.Write("cpenal.idx", "PARTE GERAL\r\nT\xCDTULO I\r\nArt. 1\xBA\r\n");
    TformCivil& form = Open();
    EXPECT_EQ(Outline(*DisplayTreeOf(form)), "+PARTE GERAL\n  TÍTULO I\n    Art. 1º\n");
    EXPECT_EQ(DisplayTreeOf(form)->currentItem(), TopLevel(0));
}

TEST_F(MainWindowTest, AFirstHeadingWithoutChildrenIsSelectedAndTheSecondOpened) {
    directory.Write("cpenal.idx", "Art. 1\xBA\r\nPARTE GERAL\r\nT\xCDTULO I\r\n");
    TformCivil& form = Open();
    EXPECT_EQ(Outline(*DisplayTreeOf(form)), "Art. 1º\n+PARTE GERAL\n  TÍTULO I\n");
    EXPECT_EQ(DisplayTreeOf(form)->currentItem(), TopLevel(0));
    EXPECT_TRUE(Shown().contains(WordsOf("Art. 1\xBA")));
}

TEST_F(MainWindowTest, AnIndexWithoutLinesGivesAnEmptyTreeAndAnEmptyViewer) {
    TformCivil& form = Open();
    directory.Write("cpropenal.idx", "");
    CodeListOf(form)->setCurrentIndex(1);
    EXPECT_EQ(DisplayTreeOf(form)->topLevelItemCount(), 0);
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(MainWindowTest, AChangeEventWithoutANodeLeavesTheViewerAsItIs) {
    TformCivil& form = Open();
    const QString before = Shown();
    form.DisplayTreeChange(nullptr);
    EXPECT_EQ(Shown(), before);
}

TEST_F(MainWindowTest, AMissingIndexOnAChangeOfCodeIsReportedAndLeavesTheWindowAsItWas) {
    TformCivil& form = Open();
    DisplayTreeOf(form)->setCurrentItem(TopLevel(1));
    const QString tree = Outline(*DisplayTreeOf(form));
    const QString shown = Shown();
    directory.Remove("cpropenal.idx");

    CodeListOf(form)->setCurrentIndex(1);

    ASSERT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(messages.errors[0], QString::fromStdString("Cannot open file " + directory.DataPath("cpropenal.idx").string()));
    EXPECT_TRUE(form.Indice().Empty());
    EXPECT_EQ(store.CurrentHtml.data(), store.ProcedureHtml.data());
    EXPECT_EQ(CodeListOf(form)->currentIndex(), 1);
    EXPECT_EQ(Outline(*DisplayTreeOf(form)), tree);
    EXPECT_EQ(DisplayTreeOf(form)->currentItem(), TopLevel(1));
    EXPECT_EQ(Shown(), shown);
    EXPECT_TRUE(DisplayTreeOf(form)->isVisible());
    EXPECT_TRUE(HtmlOf(form)->isVisible());
}

TEST_F(MainWindowTest, AfterAChangeOfCodeAClippedHeadingShowsNoToolTip) {
    TformCivil& form = Open();
    EXPECT_FALSE(TreeToolTipsOn(*DisplayTreeOf(form)));
    CodeListOf(form)->setCurrentIndex(1);
    EXPECT_FALSE(TreeToolTipsOn(*DisplayTreeOf(form)));
}

TEST(TreeCopy, CopiesTextsOrderAndNestingWithEveryNodeCollapsedAndNoneSelected) {
    StructureTree tree;
    const auto part = tree.AddTopLevel("PARTE GERAL");
    const auto title = tree.AddChild(part, "T\xCDTULO I  com  brancos");
    tree.AddChild(title, "");
    tree.AddTopLevel("Art. 1\xBA");
    QTreeWidget view;
    view.addTopLevelItem(new QTreeWidgetItem(QStringList{"antigo"}));
    view.setCurrentItem(view.topLevelItem(0));

    FillDisplayTree(view, tree);

    ASSERT_EQ(view.topLevelItemCount(), 2);
    const QTreeWidgetItem* copiedTitle = view.topLevelItem(0)->child(0);
    EXPECT_EQ(copiedTitle->text(0), "TÍTULO I  com  brancos");
    EXPECT_EQ(HeadingOf(*copiedTitle), "T\xCDTULO I  com  brancos");
    EXPECT_EQ(copiedTitle->child(0)->text(0), "");
    EXPECT_EQ(HeadingOf(*view.topLevelItem(1)), "Art. 1\xBA");
    EXPECT_EQ(view.currentItem(), nullptr);
    EXPECT_TRUE(view.selectedItems().isEmpty());
    EXPECT_FALSE(view.topLevelItem(0)->isExpanded());
    EXPECT_FALSE(copiedTitle->isExpanded());
}

TEST(TreeToolTips, ShowTheWholeLabelOfAClippedHeadingOnlyWhileSwitchedOn) {
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.resize(60, 100);
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"CAPÍTULO I - DOS CRIMES CONTRA A VIDA"}));
    InstallTreeToolTips(tree);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    const QPoint onLabel = tree.visualItemRect(tree.topLevelItem(0)).center();
    const auto requestToolTip = [&] {
        QHelpEvent request(QEvent::ToolTip, onLabel, tree.viewport()->mapToGlobal(onLabel));
        QCoreApplication::sendEvent(tree.viewport(), &request);
    };

    SetTreeToolTips(tree, false);
    requestToolTip();
    EXPECT_FALSE(QToolTip::isVisible());

    SetTreeToolTips(tree, true);
    requestToolTip();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "CAPÍTULO I - DOS CRIMES CONTRA A VIDA");
    QToolTip::hideText();
}

}  // namespace
}  // namespace cp::test
