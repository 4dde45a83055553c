// The list of occurrences below the text: its keys, its rows and its counts,
// over a small code and over both real codes imported from the shared corpus.
#include "app/dialogs/find_dialog.h"
#include "app/window/key_table.h"
#include "app/dialogs/occurrence_panel.h"
#include "app/commands/viewer_commands.h"
#include "imported_corpus_codes.h"
#include "output_fakes.h"
#include "reading/citation.h"
#include "command_line.h"
#include "texto_commands.h"
#include "window_controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace cp::test {
namespace {

// "furto" in the title's heading, in the caput and the § 1º of Art. 1º, and
// struck in Art. 2º; the procedure code holds it once, and "noturno" never.
const std::string kPenal =
    "<html><body>"
    "<p><A NAME=\"PARTE GERAL\"></A>PARTE GERAL</p>"
    "<p><A NAME=\"T\xCDTULO I - DO FURTO\"></A>T\xCDTULO I - DO FURTO</p>"
    "<p><A NAME=\"Art. 1\xBA\"></A>Art. 1\xBA - Subtrair coisa alheia m\xF3vel: furto.</p>"
    "<p>\xA7 1\xBA - O furto praticado durante o repouso noturno.</p>"
    "<p><A NAME=\"Art. 2\xBA\"></A>Art. 2\xBA - <strike>Furto de uso.</strike> Revogado.</p>"
    "</body></html>";
// Each line repeats the NAME of an anchor in kPenal, in the order of the document.
const std::string kPenalIndex = "PARTE GERAL\r\nT\xCDTULO I - DO FURTO\r\nArt. 1\xBA\r\nArt. 2\xBA\r\n";
// "furtada" does not contain "furto", so the last word is the one occurrence.
const std::string kProcedure =
    "<html><body><p><A NAME=\"LIVRO I\"></A>LIVRO I</p>"
    "<p><A NAME=\"Art. 10\"></A>Art. 10 - A coisa furtada ou o furto.</p></body></html>";
const std::string kProcedureIndex = "LIVRO I\r\nArt. 10\r\n";

// Works the list as a reader would, with keys, clicks and the find dialog. A test opens the window
// with OpenActive, runs Search and shows the list with ToggleList; the other helpers only read the
// window or press a key. They go through the window pointer, so none of them may be called before
// the window is open.
class OccurrencePanelTest : public OutputWindowTest {
protected:
    void SetUp() override {
        OutputWindowTest::SetUp();
        WriteCodes(kPenal, kPenalIndex, kProcedure, kProcedureIndex);
    }

    // Takes the four file contents as raw bytes and writes them as they are. The files must be in
    // place before the window is opened.
    void WriteCodes(std::string_view penal, std::string_view penalIndex, std::string_view procedure,
                    std::string_view procedureIndex) {
        directory.Write("cpenal.htm", penal);
        directory.Write("cpenal.idx", penalIndex);
        directory.Write("cpropenal.htm", procedure);
        directory.Write("cpropenal.idx", procedureIndex);
    }

    // Waits until the window is active, because the key helpers send to the focus widget and Qt
    // reports none while the application has no active window.
    TformCivil& OpenActive() {
        TformCivil& form = OpenWithFakes();
        form.resize(800, 560);
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    OccurrencePanel& Panel() const { return *OccurrencePanelOf(*window); }
    OccurrenceView& List() const { return *OccurrenceListOf(*window); }
    int Rows() const { return OccurrenceModelOf(*window)->rowCount(); }
    // Gives -1 when no row is current, since an invalid index has row -1.
    int CurrentRow() const { return List().currentIndex().row(); }
    QString Counts() const { return LabelOf(*window, "occurrenceCounts")->text(); }
    // The counts line as read, its link's markup aside.
    QString CountsRead() const {
        QString text = Counts();
        return text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    }

    // Runs a whole search through the button and the dialog, and returns when the list is
    // complete. A failed ASSERT in here leaves only this function, so the test that called it goes
    // on to its own checks.
    void Search(const QString& text) {
        // The same button starts and ends a search. While one is running this first click only
        // ends it, and the click below then opens the dialog.
        if (window->InSearchMode()) ButtonOf(*window, "bFind")->click();
        ButtonOf(*window, "bFind")->click();
        // Reached only because the click returns with the dialog still open. A dialog that blocked
        // until closed would hold the test at the line above.
        FindDlgOf(*window)->textField->setText(text);
        FindDlgOf(*window)->findButton->click();
        // The dialog had the activation; a person's window manager gives it back.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
        // The list is built once the result is on screen.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Panel().Complete(); }));
    }

    // Ctrl+Shift+F where the focus is.
    void ToggleList() {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(focus, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        // Waits after hiding as well as after showing, so that the rows are settled whichever way
        // the key switched the list.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Panel().Complete(); }));
    }

    // Sends the key to whatever has the focus, so the same call can reach the list or the text,
    // depending on what the test did before.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    }

    // Needs a current heading: with an empty tree currentItem is null.
    QString Current() const { return DisplayTreeOf(*window)->currentItem()->text(0); }
    QString Selected() const { return HtmlOf(*window)->textCursor().selectedText(); }
    // The whole paragraph around the cursor. It tells apart occurrences that read the same, such
    // as the two of "furto" in Art. 1º.
    QString SelectedLine() const { return HtmlOf(*window)->textCursor().block().text(); }
    QString RowText(int row) const { return OccurrenceModelOf(*window)->RowText(row); }
};

// A search alone must not open the list; only the keys do. The second press hides it again, and
// the menu entry's check mark follows both times.
TEST_F(OccurrencePanelTest, HiddenAtStartAndShownByCtrlShiftFWithTheFocusOnItsFirstRow) {
    TformCivil& form = OpenActive();
    EXPECT_TRUE(Panel().isHidden());
    Search("furto");
    EXPECT_TRUE(Panel().isHidden());
    ToggleList();
    ASSERT_TRUE(Panel().isVisible());
    EXPECT_TRUE(ActionOf(form, "occurrences")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &List());
    // One row for the title's heading, two for Art. 1º and one for the struck words of Art. 2º.
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(CurrentRow(), 0);
    EXPECT_EQ(List().selectionModel()->selectedRows().size(), 1);

    ToggleList();
    EXPECT_TRUE(Panel().isHidden());
    EXPECT_FALSE(ActionOf(form, "occurrences")->isChecked());
}

TEST_F(OccurrencePanelTest, TheTextViewsMenuOffersTheList) {
    TformCivil& form = OpenActive();
    const QList<QAction*> entries = MenuActions(form);
    EXPECT_TRUE(entries.contains(ActionOf(form, "occurrences")));
    EXPECT_EQ(ActionOf(form, "occurrences")->text(), "Ocorrências");
}

// A tab parts the citation from the context, and « » enclose the occurrence.
TEST_F(OccurrencePanelTest, RowsCiteTheirPartInTheOrderOfTheCodeAndTellStruckWording) {
    OpenActive();
    Search("furto");
    ToggleList();
    ASSERT_EQ(Rows(), 4);
    // Cut between words, "…" only where words were left out; the code named.
    EXPECT_EQ(RowText(0), "Título I da Parte Geral do Código Penal\tTÍTULO I - DO «FURTO» Art. 1º - Subtrair coisa…");
    // Words are left out on both sides, "Art. 1º -" before and the rest of the § 1º after, so both
    // ends carry "…". The context runs on over the end of the paragraph.
    EXPECT_EQ(RowText(1), "art. 1º, caput, do Código Penal\t…Subtrair coisa alheia móvel: «furto». § 1º - O furto praticado…");
    EXPECT_EQ(RowText(2),
              "art. 1º, § 1º, do Código Penal\t…alheia móvel: furto. § 1º - O «furto» praticado durante o repouso…");
    // The context starts at the article's own heading and ends with its last word, so neither end
    // carries "…", although the § 1º stands before it in the document.
    EXPECT_EQ(RowText(3), "art. 2º, caput, do Código Penal\tArt. 2º - «Furto» de uso. Revogado.");
    // Only the last occurrence lies inside the strike tags.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(OccurrenceModelOf(*window)->index(row).data(OccurrenceModel::StruckRole).toBool(), row == 3) << row;
}

TEST_F(OccurrencePanelTest, UpDownAndCtrlAMoveThroughAndSelectTheRows) {
    OpenActive();
    Search("furto");
    ToggleList();
    // Showing the list made row 0 current, so two presses lead to row 2 and the Up below to row 1.
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(CurrentRow(), 2);
    Press(Qt::Key_Up);
    EXPECT_EQ(CurrentRow(), 1);
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(List().selectionModel()->selectedRows().size(), 4);
    // Ctrl+A selected the rows, not the text shown.
    EXPECT_TRUE(Selected().isEmpty());
}

// The tree, the text's selection and the list must agree after each choice, whether it was made by
// key or by mouse.
TEST_F(OccurrencePanelTest, EnterAndAClickShowTheRowsHeadingAndSelectItsOccurrenceAsF3Does) {
    OpenActive();
    Search("furto");
    ToggleList();
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(Current(), "Art. 1º");
    EXPECT_EQ(Selected(), "furto");
    // Art. 1º holds the word in its caput and in its § 1º, so the selected word alone would not
    // prove that row 2 was shown.
    EXPECT_EQ(SelectedLine(), "§ 1º - O furto praticado durante o repouso noturno.");
    // The focus stays in the list, so the arrow keys can go on from this row.
    EXPECT_EQ(QApplication::focusWidget(), &List());

    // visualRect is in the viewport's coordinates, which is why the click goes to the viewport and
    // not to the view.
    const QRect first = List().visualRect(OccurrenceModelOf(*window)->index(0));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(CurrentRow(), 0);
    EXPECT_EQ(Current(), "TÍTULO I - DO FURTO");
    // Selected as the text writes it: the search ignores case, and the heading is in capitals.
    EXPECT_EQ(Selected(), "FURTO");

    const QRect last = List().visualRect(OccurrenceModelOf(*window)->index(3));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, last.center());
    EXPECT_EQ(Current(), "Art. 2º");
    EXPECT_EQ(Selected(), "Furto");
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(OccurrencePanelTest, F3AndShiftF3MoveTheCurrentRowAlong) {
    OpenActive();
    Search("furto");
    ToggleList();
    // Showing the list selects nothing in the text: F3 begins at the first
    // row, and walks the part's section that the tree shows.
    const int expected[] = {0, 1, 2, 3, 3};
    // There are five presses for four rows. The last has no further occurrence to go to and leaves
    // row 3 current.
    for (const int row : expected) {
        Press(Qt::Key_F3);
        EXPECT_EQ(CurrentRow(), row);
    }
    EXPECT_EQ(Selected(), "Furto");
    // Back from row 3 to row 2, the § 1º of the article before.
    Press(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(CurrentRow(), 2);
    EXPECT_EQ(SelectedLine(), "§ 1º - O furto praticado durante o repouso noturno.");

    // From a row the walk goes on in the row's heading.
    Press(Qt::Key_Up);
    // Up went from row 2 to row 1, the caput of Art. 1º, and Enter narrows the text to that
    // article.
    Press(Qt::Key_Return);
    EXPECT_EQ(Current(), "Art. 1º");
    Press(Qt::Key_F3);
    EXPECT_EQ(CurrentRow(), 2);
    // Art. 1º has no occurrence after its § 1º, so the walk crosses into Art. 2º and takes the
    // tree with it.
    Press(Qt::Key_F3);
    EXPECT_EQ(CurrentRow(), 3);
    EXPECT_EQ(Current(), "Art. 2º");
    EXPECT_EQ(Selected(), "Furto");
    // Moving the row along leaves the focus in the list.
    EXPECT_EQ(QApplication::focusWidget(), &List());
}

TEST_F(OccurrencePanelTest, CtrlCInTheListCopiesItsRowsAndWinsOverCopiar) {
    OpenActive();
    Search("furto");
    ToggleList();
    Press(Qt::Key_Down);
    // Down makes row 1 current and Shift+Down extends the selection to row 2, so two rows are
    // copied.
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    // Exactly one text was written, so the window's own copy command did not answer the same key
    // press.
    ASSERT_EQ(clipboard.texts.size(), 1);
    EXPECT_EQ(clipboard.texts.last(), RowText(1) + "\n" + RowText(2));
    // One tab for each of the two rows.
    EXPECT_EQ(clipboard.texts.last().count('\t'), 2);

    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    // Four pieces for four rows also means that no line break follows the last row, as that would
    // give a fifth, empty piece.
    EXPECT_EQ(clipboard.texts.last().split('\n').size(), 4);

    // Elsewhere Ctrl+C is Copiar again.
    HtmlOf(*window)->setFocus();
    Press(Qt::Key_C, Qt::ControlModifier);
    // A tab would mean that rows had been copied although the focus is in the text.
    EXPECT_FALSE(clipboard.texts.last().contains('\t'));
}

TEST_F(OccurrencePanelTest, TheCountsLineCountsArticlesAndTitlesAndLinksToTheOtherCode) {
    TformCivil& form = OpenActive();
    Search("furto");
    ToggleList();
    // The title's heading is counted apart from the articles. Of the other three, two are in Art.
    // 1º and one in Art. 2º, which makes 3 in 2 articles, and 3 + 1 = 4.
    EXPECT_EQ(CountsRead(), "4 ocorrências: 3 em 2 artigos e 1 em títulos; também 1 no Código de Processo Penal");

    // Emits the label's signal in place of a click, so the test need not find where the link is
    // drawn.
    emit LabelOf(*window, "occurrenceCounts")->linkActivated(QStringLiteral("#"));
    // The code, the number of rows and completeness are awaited together, because the list could
    // be complete for the old search before the new one has filled it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return CodeListOf(form)->currentIndex() == 1 && Rows() == 1 && Panel().Complete(); }));
    EXPECT_EQ(FindDlgOf(form)->textField->text(), "furto");
    // With no occurrence in a heading, the part about titles drops out and the numbers take the
    // singular. The counts of the two codes have changed places.
    EXPECT_EQ(CountsRead(), "1 ocorrência em 1 artigo; também 4 no Código Penal");
    EXPECT_TRUE(Panel().isVisible());
}

TEST_F(OccurrencePanelTest, OutsideSearchModeTheListIsEmptyAndSaysSo) {
    TformCivil& form = OpenActive();
    // The list opens even without a search and shows the notice where the counts would be.
    ToggleList();
    EXPECT_EQ(Counts(), "Nenhuma busca em andamento");
    EXPECT_EQ(Rows(), 0);

    // Changing the code neither hides the list nor starts a search.
    CodeListOf(form)->setCurrentIndex(1);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(Counts(), "Nenhuma busca em andamento");
}

// Open during a search, the list hides when the search ends and comes back,
// filled, with the next one; closed, it stays closed.
TEST_F(OccurrencePanelTest, TheListGoesWithItsSearchAndComesBackWithTheNext) {
    TformCivil& form = OpenActive();
    Search("furto");
    ToggleList();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Panel().Complete(); }));
    EXPECT_EQ(Rows(), 4);
    ButtonOf(form, "bFind")->click();  // Finalizar Busca
    EXPECT_FALSE(form.InSearchMode());
    EXPECT_FALSE(Panel().isVisible());
    // The rows go as well, so a hidden list keeps nothing of the search that ended.
    EXPECT_EQ(Rows(), 0);

    Search("furto");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Panel().isVisible() && Panel().Complete(); }));
    EXPECT_EQ(Rows(), 4);
    EXPECT_TRUE(ActionOf(*window, "occurrences")->isChecked());

    ToggleList();  // closed by the reader
    ButtonOf(form, "bFind")->click();
    Search("furto");
    // Gives a delayed showing of the list its chance to happen; checked at once, the panel might
    // be hidden only because its turn had not come.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Panel().isVisible());
}

// Ctrl+F during a search ends it, as the button does, and opens the dialog
// for the next search.
TEST_F(OccurrencePanelTest, CtrlFDuringASearchEndsItAndOpensTheFindDialog) {
    TformCivil& form = OpenActive();
    Search("furto");
    ASSERT_TRUE(form.InSearchMode());
    // Sent to the text, not to the list. The running search ends and the dialog opens on this one
    // key press.
    QTest::keyClick(HtmlOf(form), Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(form.InSearchMode());
    EXPECT_TRUE(FindDlgOf(form)->isVisible());
}

TEST_F(OccurrencePanelTest, HidingStruckWordingTakesItsRowsOutAndTheListFollows) {
    TformCivil& form = OpenActive();
    Search("furto");
    ToggleList();
    ASSERT_EQ(Rows(), 4);
    // Only the row of Art. 2º is struck. Three rows remain, two in Art. 1º and one in the title's
    // heading, hence "2 em 1 artigo e 1 em títulos".
    ActionOf(form, "hideRevoked")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Panel().Complete(); }));
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(CountsRead().startsWith("3 ocorrências: 2 em 1 artigo e 1 em títulos"));
    // Moves, reads and paints with the shortened list, where an index kept from the four rows
    // would point past the end.
    Press(Qt::Key_F3);
    for (int row = 0; row < Rows(); ++row) EXPECT_FALSE(RowText(row).isEmpty());
    List().repaint();

    ActionOf(form, "hideRevoked")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Panel().Complete(); }));
    EXPECT_EQ(Rows(), 4);
}

TEST_F(OccurrencePanelTest, AMissNamesWhatTheOtherCodeHolds) {
    TformCivil& form = OpenActive();
    // The search runs in the procedure code, which lacks "noturno", while the Penal Code has it
    // once, in the § 1º of Art. 1º.
    CodeListOf(form)->setCurrentIndex(1);
    Search("noturno");
    EXPECT_EQ(messages.errors, QStringList{"Palavra chave não encontrada\nO Código Penal tem 1 ocorrência."});

    // Cleared so that the comparison below sees only the second search's message. "xyzzy" is in
    // neither code, so the line about the other code is left out.
    messages.errors.clear();
    Search("xyzzy");
    EXPECT_EQ(messages.errors, QStringList{"Palavra chave não encontrada"});
}

// On both real codes.
class RealCodesOccurrencePanelTest : public OccurrencePanelTest {
protected:
    // Calls OutputWindowTest's SetUp and passes over that of the direct base, which would write
    // the small codes.
    void SetUp() override {
        OutputWindowTest::SetUp();
        const ImportedCorpusCodes* codes = CorpusCodes();
        // Without the corpus the skip leaves SetUp before anything is written, and the test body
        // does not run.
        if (!codes) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
        WriteCodes(codes->penal->document, codes->penal->index, codes->procedure->document, codes->procedure->index);
    }
};

TEST_F(RealCodesOccurrencePanelTest, ViolenciaCountsItsOccurrencesInBothCodesAndTheLinkSearchesTheOther) {
    TformCivil& form = OpenActive();
    Search(QStringLiteral("violência"));
    ToggleList();
    EXPECT_EQ(Rows(), 95);
    // No part for titles appears, so all 95 are in articles.
    EXPECT_EQ(CountsRead(), "95 ocorrências em 53 artigos; também 17 no Código de Processo Penal");

    emit LabelOf(*window, "occurrenceCounts")->linkActivated(QStringLiteral("#"));
    // After the link the 17 become the rows and the 95 move to the end of the line, as the count
    // of the other code.
    ASSERT_TRUE(QTest::qWaitFor([&] { return CodeListOf(form)->currentIndex() == 1 && Rows() == 17 && Panel().Complete(); }));
    EXPECT_TRUE(CountsRead().endsWith("; também 95 no Código Penal")) << CountsRead().toStdString();
}

TEST_F(RealCodesOccurrencePanelTest, PrisaoPreventivaCountsItsHeadingApart) {
    TformCivil& form = OpenActive();
    CodeListOf(form)->setCurrentIndex(1);
    Search(QStringLiteral("prisão preventiva"));
    ToggleList();
    EXPECT_EQ(Rows(), 28);
    // 28 rows make 27 in articles and 1 in a heading. The line must end with the headings, so no
    // count for the other code may follow.
    EXPECT_TRUE(CountsRead().startsWith("28 ocorrências: 27 em ")) << CountsRead().toStdString();
    EXPECT_TRUE(CountsRead().endsWith(" artigos e 1 em títulos")) << CountsRead().toStdString();
}

TEST_F(RealCodesOccurrencePanelTest, EveryRowShowsItsOccurrenceAsF3Does) {
    OpenActive();
    Search(QStringLiteral("violência"));
    ToggleList();
    ASSERT_EQ(Rows(), 95);
    // F3 visits the rows one by one.
    for (int row = 0; row < Rows(); ++row) {
        Press(Qt::Key_F3);
        ASSERT_EQ(CurrentRow(), row);
        ASSERT_EQ(Selected().toLower(), "violência") << row;
    }
}

// The rows of `busca CODE FIND --ocorrencias` are the marks F3 visits, one
// for one, the same rows as Ctrl+C copies, and the counts line counts them.
TEST_F(RealCodesOccurrencePanelTest, F3VisitsTheCompanionsRowsOneForOneAndTheCountsAgree) {
    const struct {
        int code;
        const char* find;
        bool wholeWords;
    } searches[] = {
        {0, "violência", false}, {1, "prisão preventiva", false}, {1, "art. 41", true}, {0, "§ 4º", false},
        {1, "apresentação espontânea", false},
    };
    TformCivil& form = OpenActive();
    // Shown before the first search, the list is empty here and each search below fills it.
    ToggleList();
    for (const auto& search : searches) {
        SCOPED_TRACE(search.find);
        // The command reads the same data directory as the window, so both work on the same two
        // files.
        std::vector<std::string> args = {"--dados", directory.AppPath() + "dados"};
        if (search.wholeWords) args.push_back("--palavras-inteiras");
        args.insert(args.end(), {"busca", search.code == 0 ? "penal" : "processo", search.find, "--ocorrencias"});
        std::ostringstream out, err;
        ASSERT_EQ(texto::RunTexto(args, out, err), texto::kExitSuccess) << err.str();
        // The output ends with a line break; skipping empty parts keeps that from counting as one
        // more row.
        const QStringList lines = QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts);

        CodeListOf(form)->setCurrentIndex(search.code);
        // Set in every round, because Search changes only the words: the mark needed for "art. 41"
        // would otherwise carry over to the searches after it.
        FindDlgOf(form)->wholeWordsBox->setChecked(search.wholeWords);
        Search(QString::fromUtf8(search.find));
        ASSERT_EQ(Rows(), lines.size());
        QStringList visited;
        std::set<QString> articles;
        int inArticles = 0;
        for (int row = 0; row < Rows(); ++row) {
            Press(Qt::Key_F3);
            ASSERT_EQ(CurrentRow(), row);
            const QModelIndex index = OccurrenceModelOf(*window)->index(row);
            const QString context = index.data(OccurrenceModel::ContextRole).toString();
            // The two offsets count within the context and the end is exclusive, so the occurrence
            // is the end - begin characters from begin.
            const int begin = index.data(OccurrenceModel::ContextBeginRole).toInt();
            const int end = index.data(OccurrenceModel::ContextEndRole).toInt();
            const QString citation = index.data(Qt::DisplayRole).toString();
            // The row as Ctrl+C copies it: the citation with the code's name.
            visited.append(RowText(row));
            // A struck heading's "(redação anterior)" comes after the code.
            const QString earlier = QStringLiteral(" (redação anterior)");
            // Without the suffix, the citation can be joined to the code's name in the order the
            // row uses: citation, code, suffix, tab.
            const QString cited = citation.endsWith(earlier) ? citation.chopped(earlier.size()) : citation;
            EXPECT_TRUE(RowText(row).startsWith(cited + (cited.contains(',') ? ", do " : " do ") +
                                                FromCp1252(Cp1252View(Code::FromItem(search.code)->Name())) +
                                                (cited == citation ? QString() : earlier) + '\t'))
                << RowText(row).toStdString();
            // The viewer keeps the page's no-break spaces and raised ordinals.
            const QString selected = Selected().replace(QChar(0xA0), ' ').replace("°", "º").replace(QRegularExpression("(\\d)o$"), "\\1º");
            // With its raised ordinal a selection may read "§ 4o"; the replacements above turn
            // that into "§ 4º" before the comparison.
            ASSERT_EQ(selected.toLower(), context.mid(begin, end - begin).toLower()) << row;
            if (citation.startsWith("art. ")) {
                ++inArticles;
                // Keeps the text before the first comma, so "art. 1º, caput" and "art. 1º, § 1º"
                // both enter the set as "art. 1º" and count as one article.
                articles.insert(citation.section(',', 0, 0));
            }
        }
        // Compares wording and order at once: row n of the list must equal line n of the command's
        // output.
        EXPECT_EQ(visited, lines);
        // This search must also meet a struck heading, so that the branch for the suffix above is
        // really exercised.
        if (search.code == 1 && std::string_view(search.find) == "apresentação espontânea") {
            EXPECT_FALSE(lines.filter(QRegularExpression("^Capítulo IV do Título IX do Livro I do Código de Processo "
                                                         "Penal \\(redação anterior\\)\t")).isEmpty())
                << lines.join('\n').toStdString();
        }
        // The counts are worked out again from the rows walked: those in articles, the distinct
        // articles, and the rest as headings. For "furto" in the small code they would be 3, 2 and
        // 1.
        const QString counts = FromCp1252(Cp1252View(CountsText({static_cast<std::size_t>(inArticles), articles.size(),
                                                      static_cast<std::size_t>(Rows() - inArticles)})));
        // Compares only the beginning, since the count for the other code may follow.
        EXPECT_TRUE(CountsRead().startsWith(counts)) << CountsRead().toStdString() << " / " << counts.toStdString();
    }
}

// Letters and digits alone, lower-cased, an ordinal sign as the "o" the
// viewer shows raised: how a row's context and the viewer's text compare.
QString LettersAndDigits(const QString& text) {
    // The decomposition splits "ê" into "e" and a separate accent, which is neither letter nor
    // digit and so drops out: "violência" becomes "violencia" and "Art. 1º" becomes "art1o". The
    // ordinal sign has to be tested first because it counts as a letter itself and would be kept
    // unchanged.
    QString kept;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c == QChar(0xBA) || c == QChar(0xB0)) kept += 'o';
        else if (c.isLetterOrNumber()) kept += c.toLower();
    return kept;
}

// With the amendment notes or the struck wording hidden, the rows are the
// occurrences the viewer shows, and a click selects the row's own.
TEST_F(RealCodesOccurrencePanelTest, AClickOnARowSelectsItsOccurrenceWithTheReadingOptionsOn) {
    const struct {
        bool hideNotes;
        bool hideStruck;
    } options[] = {{true, false}, {false, true}, {true, true}};
    // "8.072" is in the text and in notes; "Código Penal" in struck words too.
    const std::pair<int, const char*> searches[] = {{0, "8.072"}, {1, "Código Penal"}};
    TformCivil& form = OpenActive();
    ToggleList();
    for (const auto& option : options) {
        // setChecked states the wanted value, whatever the round before left, where trigger would
        // flip it.
        ActionOf(form, "hideNotes")->setChecked(option.hideNotes);
        ActionOf(form, "hideRevoked")->setChecked(option.hideStruck);
        for (const auto& [code, find] : searches) {
            SCOPED_TRACE(std::string(find) + (option.hideNotes ? " notes hidden" : "") +
                         (option.hideStruck ? " struck hidden" : ""));
            CodeListOf(form)->setCurrentIndex(code);
            Search(QString::fromUtf8(find));
            ASSERT_GT(Rows(), 0);
            for (int row = 0; row < Rows(); ++row) {
                const QModelIndex index = OccurrenceModelOf(*window)->index(row);
                // A row outside the visible part has its rectangle outside the viewport too, and
                // the click would miss it.
                List().scrollTo(index);
                QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, List().visualRect(index).center());
                ASSERT_EQ(CurrentRow(), row);
                // The text shown may hold no-break spaces where the search words have plain ones.
                ASSERT_EQ(Selected().replace(QChar(0xA0), ' ').toLower(), QString::fromUtf8(find).toLower()) << row;
                // The words around the selection are the row's context.
                const QString context = index.data(OccurrenceModel::ContextRole).toString();
                const int begin = index.data(OccurrenceModel::ContextBeginRole).toInt();
                const int end = index.data(OccurrenceModel::ContextEndRole).toInt();
                // The cursor's positions serve as offsets into this plain text, which cuts it just
                // before and just after the selection.
                const QString shown = HtmlOf(*window)->toPlainText();
                const QTextCursor selection = HtmlOf(*window)->textCursor();
                const QString before = LettersAndDigits(shown.left(selection.selectionStart()));
                const QString after = LettersAndDigits(shown.mid(selection.selectionEnd()));
                // The same word stands in many places, so the words around it must match as well:
                // the text before the selection ends with the context's left part, and the text
                // after it begins with the right part.
                EXPECT_TRUE(before.endsWith(LettersAndDigits(context.left(begin)))) << row << " " << context.toStdString();
                EXPECT_TRUE(after.startsWith(LettersAndDigits(context.mid(end)))) << row << " " << context.toStdString();
            }
        }
    }
    // Checked once at the end for all rounds, as no search or click above should have raised a
    // message.
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.join('|').toStdString();
}

TEST_F(RealCodesOccurrencePanelTest, AMissInTheProcedureCodeNamesThePenalCodesCount) {
    TformCivil& form = OpenActive();
    CodeListOf(form)->setCurrentIndex(1);
    Search(QStringLiteral("feminicídio"));
    // The whole list is compared, so exactly one message may appear. Three occurrences give the
    // plural, where "noturno" above gave "1 ocorrência".
    EXPECT_EQ(messages.errors, QStringList{"Palavra chave não encontrada\nO Código Penal tem 3 ocorrências."});
}

}  // namespace
}  // namespace cp::test
