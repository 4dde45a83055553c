// Redações and Texto em... in the main window over both codes imported with
// their non-compiled pages from the shared corpus.
#include "wording_chain_building.h"
#include "app/viewer/html_viewer.h"
#include "app/commands/reader_tools.h"
#include "app/commands/wording_commands.h"
#include "app/dialogs/wordings_panel.h"
#include "act_table.h"
#include "code_import.h"
#include "corpus_pages.h"
#include "output_fakes.h"
#include "wording_pages.h"
#include "wordings/wordings_file.h"
#include "window_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>

#include <array>
#include <memory>

namespace cp::test {
namespace {

class FakeWordingDialogs : public WordingDialogs {
public:
    std::optional<QString> AskDate(QWidget*, const QString&) override { return answer; }
    std::optional<QString> answer;
};

struct ImportedFiles {
    std::array<ImportedCode, 2> codes;
    std::array<std::string, 2> wordings;
};

class WordingCommandsTest : public OutputWindowTest {
protected:
    static void SetUpTestSuite() {
        const std::string pages[4] = {ReadCorpusFile(kPenalPage), ReadCorpusFile(kProcedurePage),
                                      ReadCorpusFile(kPenalWordingPage), ReadCorpusFile(kProcedureWordingPage)};
        for (const std::string& page : pages)
            if (page.empty()) return;
        files_ = std::make_unique<ImportedFiles>();
        files_->codes[0] = ImportCodePage(pages[0]);
        files_->codes[1] = ImportCodePage(pages[1]);
        const std::vector<ImportedCode> codes(files_->codes.begin(), files_->codes.end());
        std::vector<std::string> problems;
        const ActDates table = ReadActTable(ReadCorpusFile(kActTable), problems);
        for (int code = 0; code < 2; ++code) {
            const ImportedWordingPage page = ImportWordingPage(pages[2 + code], codes);
            CodeWordings wordings = BuildCodeWordings(*Code::FromItem(code), BuildCodeParts(page.page), BuildCodeParts(codes[code].document));
            ApplyActDates(table, wordings.acts, problems);
            files_->wordings[code] = WriteWordingsFile(wordings, {"del2848.htm", 0, "", "2025-10-27", "", ""});
        }
    }
    static void TearDownTestSuite() { files_.reset(); }
    void SetUp() override {
        if (!files_) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
        directory.Write("cpenal.htm", files_->codes[0].document);
        directory.Write("cpenal.idx", files_->codes[0].index);
        directory.Write("cpropenal.htm", files_->codes[1].document);
        directory.Write("cpropenal.idx", files_->codes[1].index);
        if (withWordings_) {
            directory.Write("cpenal.red", files_->wordings[0]);
            directory.Write("cpropenal.red", files_->wordings[1]);
        }
        OpenWithFakes();
        WordingCommandsOf(*window)->SetDialogs(dialogs);
    }
    WordingCommands& Commands() { return *WordingCommandsOf(*window); }
    void CaretAt(const QString& text) {
        QTextCursor cursor = HtmlOf(*window)->document()->find(text);
        ASSERT_FALSE(cursor.isNull()) << text.toStdString();
        cursor.clearSelection();
        HtmlOf(*window)->setTextCursor(cursor);
    }
    QStringList Listed() const {
        QStringList items;
        for (int i = 0; i < WordingsPanelOf(*window)->list->count(); ++i)
            items << WordingsPanelOf(*window)->list->item(i)->text();
        return items;
    }

    FakeWordingDialogs dialogs;
    bool withWordings_ = true;
    static std::unique_ptr<ImportedFiles> files_;
};

std::unique_ptr<ImportedFiles> WordingCommandsTest::files_;

TEST_F(WordingCommandsTest, RedacoesListsEveryWordingOfThePartUnderTheCaretWithItsAct) {
    ReaderToolsOf(*window)->GoToArticle("157");
    CaretAt(QStringLiteral("Se da violência resulta:"));
    ActionOf(*window, "wordings")->trigger();
    ASSERT_TRUE(WordingsPanelOf(*window)->isVisible());
    const QStringList listed = Listed();
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed[0], "Redação original (1940)");
    EXPECT_TRUE(listed[1].startsWith("Lei nº 8.072, de 25/07/1990 (vigência")) << listed[1].toStdString();
    EXPECT_TRUE(listed[2].startsWith("Lei nº 9.426, de ")) << listed[2].toStdString();
    EXPECT_EQ(listed[3], "Lei nº 13.654, de 23/04/2018 (vigência: 24/04/2018)");
    EXPECT_TRUE(WordingsPanelOf(*window)->heading->text().contains("art. 157, § 3º"));
    // Two selected: the diff, what went struck.
    QListWidget& list = *WordingsPanelOf(*window)->list;
    list.clearSelection();
    list.item(0)->setSelected(true);
    list.item(1)->setSelected(true);
    const QString diff = WordingsPanelOf(*window)->text->toHtml();
    EXPECT_TRUE(diff.contains("line-through")) << diff.toStdString();
    EXPECT_TRUE(WordingsPanelOf(*window)->text->toPlainText().contains("vinte"));
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(WordingCommandsTest, RedacoesShowsAParagraphWithItsIncisosAndTheParteGeralOf1940Apart) {
    ReaderToolsOf(*window)->GoToArticle("157");
    CaretAt(QStringLiteral("Se da violência resulta:"));
    ActionOf(*window, "wordings")->trigger();
    QListWidget& list = *WordingsPanelOf(*window)->list;
    list.setCurrentRow(list.count() - 1);
    EXPECT_TRUE(WordingsPanelOf(*window)->text->toPlainText().contains("II – morte")) << WordingsPanelOf(*window)->text->toPlainText().toStdString();

    ReaderToolsOf(*window)->GoToArticle("75");
    CaretAt(QStringLiteral("O tempo de cumprimento"));
    ActionOf(*window, "wordings")->trigger();
    ASSERT_GE(list.count(), 3);
    EXPECT_EQ(list.item(0)->text(), "Parte Geral de 1940 (substituída pela Lei nº 7.209, de 1984): antigo art. 75");
    list.clearSelection();
    list.item(0)->setSelected(true);
    list.item(1)->setSelected(true);
    EXPECT_FALSE(WordingsPanelOf(*window)->text->toHtml().contains("line-through"));
    EXPECT_TRUE(WordingsPanelOf(*window)->text->toPlainText().contains("A Parte Geral de 1940 era outra lei"));
}

TEST_F(WordingCommandsTest, ComparesTheTextOfTheDayWithTodaysAndCtrlShiftTDoesTheSame) {
    ReaderToolsOf(*window)->GoToArticle("75");
    EXPECT_FALSE(ActionOf(*window, "compareWithCurrent")->isEnabled());
    dialogs.answer = QStringLiteral("10/03/2018");
    ActionOf(*window, "textOnDate")->trigger();
    ASSERT_TRUE(ButtonOf(*window, "bCompararComAtual")->isVisible());
    ButtonOf(*window, "bCompararComAtual")->click();
    EXPECT_TRUE(Shown().contains("art. 75: Lei nº 13.964, de 24/12/2019")) << Shown().toStdString();
    EXPECT_TRUE(Shown().contains("30") && Shown().contains("40"));
    EXPECT_TRUE(HtmlOf(*window)->toHtml().contains("line-through"));
    EXPECT_TRUE(LabelOf(*window, "lTextoEm")->text().startsWith("De 10/03/2018 até o texto atual"));

    Commands().ShowTextOn({2018, 3, 10});
    EXPECT_FALSE(Shown().contains("Lei nº 13.964, de 24/12/2019"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    HtmlOf(*window)->setFocus();
    QTest::keyClick(HtmlOf(*window), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Shown().contains("art. 75: Lei nº 13.964, de 24/12/2019")) << Shown().toStdString();
}

TEST_F(WordingCommandsTest, ADayBeforeTheCodeIsRefusedWithTheDayItTookEffect) {
    dialogs.answer = QStringLiteral("10/03/1930");
    ActionOf(*window, "textOnDate")->trigger();
    ASSERT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(messages.errors[0], "O Código Penal entrou em vigor em 01/01/1942.");
    EXPECT_FALSE(Commands().ShownDay());
}

TEST_F(WordingCommandsTest, CtrlHInTheTextOpensRedacoes) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ReaderToolsOf(*window)->GoToArticle("cp 157 § 3º");
    HtmlOf(*window)->setFocus();
    QTest::keyClick(HtmlOf(*window), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(WordingsPanelOf(*window)->isVisible());
    EXPECT_TRUE(WordingsPanelOf(*window)->heading->text().contains("art. 157, § 3º"));
    // Closed by its button too, as by Esc.
    EXPECT_EQ(WordingsPanelOf(*window)->closeButton->text(), "Fechar");
    WordingsPanelOf(*window)->closeButton->click();
    EXPECT_FALSE(WordingsPanelOf(*window)->isVisible());
}

TEST_F(WordingCommandsTest, TextoEmShowsTheSectionAsItReadAndTextoAtualReturns) {
    ReaderToolsOf(*window)->GoToArticle("75");
    dialogs.answer = QStringLiteral("10/03/2018");
    ActionOf(*window, "textOnDate")->trigger();
    EXPECT_TRUE(Shown().contains("30 (trinta) anos")) << Shown().toStdString();
    EXPECT_FALSE(Shown().contains("40 (quarenta) anos"));
    ASSERT_TRUE(WidgetOf(*window, "pTextoEm")->isVisible());
    EXPECT_TRUE(LabelOf(*window, "lTextoEm")->text().startsWith(
        "Texto em 10/03/2018, reconstituído das redações anteriores pela vigência dos atos; confira no DOU"));
    // The citation says which day the text is of, and how it was rebuilt.
    ReaderToolsOf(*window)->CopyWithReference();
    ASSERT_FALSE(clipboard.texts.isEmpty());
    EXPECT_TRUE(clipboard.texts.back().endsWith(
        "(redação dada pela Lei nº 7.209, de 11/07/1984, vigente em 10/03/2018; texto reconstituído das redações "
        "anteriores pela vigência dos atos)\r\n"))
        << clipboard.texts.back().toStdString();

    ActionOf(*window, "currentText")->trigger();
    EXPECT_TRUE(Shown().contains("40 (quarenta) anos"));
    EXPECT_FALSE(WidgetOf(*window, "pTextoEm")->isVisible());
    EXPECT_FALSE(Commands().ShownDay());
}

TEST_F(WordingCommandsTest, TextoEmsReferenceNamesTheActThatGaveTheQuotedWording) {
    struct Case {
        const char* article;
        QString selected;
        QString note;
    };
    // Lei nº 13.654's entry into force is in the table of acts; Lei nº 9.426's is not.
    const Case cases[] = {
        {"157", QStringLiteral("Se da violência resulta:"),
         QStringLiteral("(redação dada pela Lei nº 13.654, de 23/04/2018, vigente em 01/06/2018; texto reconstituído "
                        "das redações anteriores pela vigência dos atos)\r\n")},
        {"155", QStringLiteral("se a subtração for de veículo automotor"),
         QStringLiteral("(texto em 01/06/2018, reconstituído das redações anteriores pela vigência dos atos; redação "
                        "dada pela Lei nº 9.426, de 24/12/1996, de vigência desconhecida)\r\n")},
    };
    for (const Case& c : cases) {
        ReaderToolsOf(*window)->GoToArticle(c.article);
        dialogs.answer = QStringLiteral("01/06/2018");
        ActionOf(*window, "textOnDate")->trigger();
        const QTextCursor selected = HtmlOf(*window)->document()->find(c.selected);
        ASSERT_FALSE(selected.isNull()) << c.article;
        HtmlOf(*window)->setTextCursor(selected);
        ReaderToolsOf(*window)->CopyWithReference();
        ASSERT_FALSE(clipboard.texts.isEmpty());
        EXPECT_TRUE(clipboard.texts.back().endsWith(c.note)) << clipboard.texts.back().toStdString();
        // Today's note, which may speak of a later wording, is not in the citation.
        EXPECT_EQ(clipboard.texts.back().count(QStringLiteral("pela Lei")), 1) << clipboard.texts.back().toStdString();
        ActionOf(*window, "currentText")->trigger();
    }
}

TEST_F(WordingCommandsTest, ThePrintoutIsOfTheTextShownWithItsBanner) {
    ReaderToolsOf(*window)->GoToArticle("75");
    dialogs.answer = QStringLiteral("10/03/2018");
    ActionOf(*window, "textOnDate")->trigger();
    ButtonOf(*window, "bPrint")->click();
    const QString printed = printer.canvas.drawn.join(' ').simplified();
    EXPECT_TRUE(printed.contains("Texto em 10/03/2018")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("30 (trinta) anos"));
    EXPECT_FALSE(printed.contains("40 (quarenta) anos"));

    Commands().ShowCurrentText();
    ButtonOf(*window, "bPrint")->click();
    // The printout breaks its lines where it will: the words alone are compared.
    EXPECT_TRUE(printer.canvas.drawn.join(' ').simplified().contains("40 (quarenta) anos"));
}

TEST_F(WordingCommandsTest, AnArticleNotYetInForceIsLeftOutWithItsRubricaAndNamed) {
    ReaderToolsOf(*window)->GoToArticle("121-A");
    ASSERT_TRUE(Shown().contains("Art. 121-A"));
    dialogs.answer = QStringLiteral("01/01/2024");
    ActionOf(*window, "textOnDate")->trigger();
    EXPECT_FALSE(Shown().contains("Art. 121-A")) << Shown().toStdString();
    EXPECT_FALSE(Shown().contains("Feminicídio"));
    EXPECT_TRUE(LabelOf(*window, "lTextoEm")->text().contains("art. 121-A: incluído pela Lei nº 14.994, de 09/10/2024"))
        << LabelOf(*window, "lTextoEm")->text().toStdString();
    // Another heading keeps the day: the feminicide was still Art. 121's.
    ReaderToolsOf(*window)->GoToArticle("121");
    EXPECT_TRUE(Shown().contains("contra a mulher por razões da condição de sexo feminino")) << Shown().toStdString();
    ButtonOf(*window, "bTextoAtual")->click();
    EXPECT_FALSE(Shown().contains("contra a mulher por razões da condição de sexo feminino"));
}

// A wordings file edited by hand may name an act with markup: the banner
// shows it as text, as it shows a date typed with markup in its message.
TEST_F(WordingCommandsTest, MarkupInAnActsNameOrATypedDateIsShownAsText) {
    std::string wordings = files_->wordings[0];
    const std::size_t act = wordings.find("ato\tLei\t14.994\t");
    ASSERT_NE(act, std::string::npos);
    wordings.replace(act, 7, "ato\tLei<b>BOLD</b><img src=x>");
    directory.Write("cpenal.red", wordings);
    OpenWithFakes();
    WordingCommandsOf(*window)->SetDialogs(dialogs);
    ReaderToolsOf(*window)->GoToArticle("121-A");
    dialogs.answer = QStringLiteral("01/01/2024");
    ActionOf(*window, "textOnDate")->trigger();
    EXPECT_EQ(LabelOf(*window, "lTextoEm")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(LabelOf(*window, "lTextoEm")->text().contains("art. 121-A: incluído pela Lei<b>BOLD</b><img src=x> nº 14.994, de 09/10/2024"))
        << LabelOf(*window, "lTextoEm")->text().toStdString();
    dialogs.answer = QStringLiteral("01/01/2000<b>x</b>");
    ActionOf(*window, "textOnDate")->trigger();
    ASSERT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(messages.errors[0], "Data inválida: \"01/01/2000<b>x</b>\". Escreva-a como DD/MM/AAAA.");
}

TEST_F(WordingCommandsTest, ADateThatIsNoDayIsRefusedAndNothingChanges) {
    dialogs.answer = QStringLiteral("31/02/2020");
    ActionOf(*window, "textOnDate")->trigger();
    EXPECT_EQ(messages.errors.size(), 1);
    EXPECT_FALSE(Commands().ShownDay());
    dialogs.answer.reset();
    ActionOf(*window, "textOnDate")->trigger();
    EXPECT_FALSE(Commands().ShownDay());
}

class NoWordingsTest : public WordingCommandsTest {
protected:
    NoWordingsTest() { withWordings_ = false; }
};

TEST_F(NoWordingsTest, TheCommandsSayThatNoWordingsWereImported) {
    ActionOf(*window, "wordings")->trigger();
    ActionOf(*window, "textOnDate")->trigger();
    ASSERT_EQ(messages.errors.size(), 2);
    EXPECT_TRUE(messages.errors[0].startsWith("Nenhuma redação anterior foi importada"));
    EXPECT_FALSE(Commands().ShownDay());
}

}  // namespace
}  // namespace cp::test
