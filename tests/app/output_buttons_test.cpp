#include "output_fakes.h"

#include "app/dialogs/find_dialog.h"
#include "window_controls.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocument>

#include <string>

namespace cp::test {
namespace {

const QString kNoBrowser = QStringLiteral("Para ver o texto completo é preciso ter um navegador de internet instalado");
const QString kPrintFailure = QStringLiteral("Erro de impressão");

// The sample code with a paragraph in the first section long enough to wrap
// over many lines and to make the section taller than the view.
std::string PenalWithALongParagraph() {
    std::string words;
    for (int i = 0; i < 600; ++i) words += "palavra" + std::to_string(i) + " ";
    std::string document = PenalSample().Document();
    const std::string after = "texto de PARTE GERAL</p>";
    document.insert(document.find(after) + after.size(), "<p>" + words + "</p><ul><li>inciso</li></ul>");
    return document;
}

class OutputButtonsTest : public OutputWindowTest {
protected:
    void SetUp() override {
        OutputWindowTest::SetUp();
        directory.Write("cpenal.htm", PenalWithALongParagraph());
    }

    QString CopyWithTheButton() {
        ButtonOf(*window, "bCopy")->click();
        return clipboard.texts.isEmpty() ? QString() : clipboard.texts.back();
    }

    QStringList PrintWithTheButton() {
        ButtonOf(*window, "bPrint")->click();
        return printer.canvas.drawn;
    }

    void PrintLaidOut() {
        QAction* action = window->findChild<QAction*>("printLaidOut");
        ASSERT_TRUE(action);
        action->trigger();
    }
};

TEST_F(OutputButtonsTest, CopyWithoutSelectionTakesTheWholeSectionAndLeavesTheViewAsItWas) {
    TformCivil& form = OpenWithFakes();
    QTextCursor caret = HtmlOf(form)->textCursor();
    caret.setPosition(40);
    HtmlOf(form)->setTextCursor(caret);
    HtmlOf(form)->setFocus();
    HtmlOf(form)->SetVerticalPosition(300);
    const QList<int> widths = Named<QSplitter>(form, "rxSplitter")->sizes();
    bool hiddenWhileCopying = false;
    clipboard.onSet = [&] { hiddenWhileCopying = HtmlOf(form)->isHidden(); };

    const QString text = CopyWithTheButton();

    EXPECT_TRUE(text.startsWith("PARTE GERAL\r\n"));
    EXPECT_TRUE(text.contains("\r\ntexto de PARTE GERAL\r\n"));
    EXPECT_TRUE(text.contains("palavra599"));
    EXPECT_TRUE(text.contains("\r\n   inciso"));
    EXPECT_TRUE(text.endsWith("\r\n"));
    EXPECT_EQ(text.count('\n'), text.count("\r\n"));
    EXPECT_TRUE(hiddenWhileCopying);
    EXPECT_TRUE(HtmlOf(form)->isVisible());
    EXPECT_FALSE(HtmlOf(form)->textCursor().hasSelection());
    EXPECT_EQ(HtmlOf(form)->textCursor().position(), 40);
    EXPECT_EQ(HtmlOf(form)->VerticalPosition(), 300);
    EXPECT_EQ(Named<QSplitter>(form, "rxSplitter")->sizes(), widths);
    EXPECT_EQ(CopyWithTheButton(), text);
    EXPECT_EQ(clipboard.texts.size(), 2);
}

TEST_F(OutputButtonsTest, CopyTakesASelectionOfEitherDirectionAndKeepsIt) {
    TformCivil& form = OpenWithFakes();
    const QTextCursor found = HtmlOf(form)->document()->find("texto de PARTE GERAL");
    ASSERT_FALSE(found.isNull());
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards);
        QTextCursor selection(HtmlOf(form)->document());
        selection.setPosition(backwards ? found.selectionEnd() : found.selectionStart());
        selection.setPosition(backwards ? found.selectionStart() : found.selectionEnd(), QTextCursor::KeepAnchor);
        HtmlOf(form)->setTextCursor(selection);
        HtmlOf(form)->setFocus();

        // A real click, which takes the focus away from the viewer.
        QTest::mouseClick(ButtonOf(form, "bCopy"), Qt::LeftButton);
        ASSERT_EQ(clipboard.texts.size(), backwards ? 2 : 1);
        EXPECT_EQ(clipboard.texts.back(), "texto de PARTE GERAL\r\n");
        EXPECT_EQ(HtmlOf(form)->textCursor().anchor(), selection.anchor());
        EXPECT_EQ(HtmlOf(form)->textCursor().position(), selection.position());
    }
}

TEST_F(OutputButtonsTest, CopyOfAnEmptyViewerPutsAnEmptyText) {
    TformCivil& form = OpenWithFakes();
    HtmlOf(form)->clear();
    EXPECT_EQ(CopyWithTheButton(), "");
    EXPECT_EQ(clipboard.texts.size(), 1);
}

TEST_F(OutputButtonsTest, FullTextOpensTheSelectedCodesDocumentOrSaysABrowserIsNeeded) {
    struct Case {
        int item;
        bool opens;
        const char* document;  // none when nothing is to be opened
        bool message;
    };
    const Case cases[] = {
        {0, true, "cpenal.htm", false},
        {1, true, "cpropenal.htm", false},
        {0, false, "cpenal.htm", true},
        {1, false, "cpropenal.htm", true},
        {-1, true, nullptr, false},
        {-1, false, nullptr, false},
    };
    TformCivil& form = OpenWithFakes();
    const QString dados = QString::fromStdString(directory.AppPath()) + "dados";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.opens);
        {
            const QSignalBlocker quiet(CodeListOf(form));
            CodeListOf(form)->setCurrentIndex(c.item);
        }
        form.Session().SetSearch(c.item == 1 ? std::optional(SearchQuery{"furto", "furto"}) : std::nullopt);
        const QString shown = Shown();
        QTreeWidgetItem* selected = DisplayTreeOf(form)->currentItem();
        opener.succeeds = c.opens;
        opener.opened.clear();
        messages.errors.clear();

        ButtonOf(form, "bFullText")->click();

        const QStringList expected =
            c.document ? QStringList{dados + "/" + c.document + " in " + dados} : QStringList{};
        EXPECT_EQ(opener.opened, expected);
        EXPECT_EQ(messages.errors, c.message ? QStringList{kNoBrowser} : QStringList{});
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(DisplayTreeOf(form)->currentItem(), selected);
        EXPECT_EQ(form.InSearchMode(), c.item == 1);
    }
}

TEST_F(OutputButtonsTest, PrintsTheSelectedSectionAsOneJobNamedAfterTheProgram) {
    OpenWithFakes();
    const QStringList printed = PrintWithTheButton();
    EXPECT_EQ(printer.steps, QStringList({"dialog", "begin Código Penal", "end"}));
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.front(), "PARTE GERAL");
    EXPECT_TRUE(printed.contains("texto de PARTE GERAL"));
    // The list item keeps its indentation as leading blanks.
    const QStringList item = printed.filter("inciso");
    ASSERT_EQ(item.size(), 1);
    EXPECT_TRUE(item[0].startsWith("   inciso"));
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(OutputButtonsTest, ACancelledDialogPrintsNothingAndSaysNothing) {
    OpenWithFakes();
    printer.confirms = false;
    EXPECT_TRUE(PrintWithTheButton().isEmpty());
    EXPECT_EQ(printer.steps, QStringList{"dialog"});
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(OutputButtonsTest, WithoutASelectedHeadingTheFailureComesAfterTheDialog) {
    TformCivil& form = OpenWithFakes();
    DisplayTreeOf(form)->clear();
    EXPECT_TRUE(PrintWithTheButton().isEmpty());
    EXPECT_EQ(printer.steps, QStringList{"dialog"});
    EXPECT_EQ(messages.errors, QStringList{kPrintFailure});
}

TEST_F(OutputButtonsTest, WithoutAPrinterTheFailureComesAtOnce) {
    OpenWithFakes();
    printer.hasPrinter = false;
    EXPECT_TRUE(PrintWithTheButton().isEmpty());
    EXPECT_TRUE(printer.steps.isEmpty());
    EXPECT_EQ(messages.errors, QStringList{kPrintFailure});
}

TEST_F(OutputButtonsTest, ThePrintoutIsTheSameFromANarrowAndAWideWindowAndInSearchMode) {
    TformCivil& form = OpenWithFakes();
    const QString narrowCopy = CopyWithTheButton();
    const QStringList narrow = PrintWithTheButton();
    // The long paragraph wraps over several printed lines.
    EXPECT_GT(narrow.filter("palavra").size(), 3);

    form.resize(1400, 700);
    // The text view follows the window; the printout must not.
    ASSERT_NE(CopyWithTheButton(), narrowCopy);
    EXPECT_EQ(PrintWithTheButton(), narrow);

    // In search mode the text view marks the find text; the printout never does.
    form.Session().SetSearch(SearchQuery{"palavra1", "palavra1"});
    DisplayTreeOf(form)->setCurrentItem(TopLevel(1));
    DisplayTreeOf(form)->setCurrentItem(TopLevel(0));
    ASSERT_TRUE(HtmlOf(form)->toHtml().contains("color:#ff0000"));
    Named<HtmlViewer>(form, "htmlPrint")->resize(200, 49);
    EXPECT_EQ(PrintWithTheButton(), narrow);
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(OutputButtonsTest, ImprimirDiagramadoPrintsOneJobOnThePrintersPaperAndImprimirKeepsItsPrintout) {
    OpenWithFakes();
    const QStringList plain = PrintWithTheButton();
    printer.steps.clear();
    PrintLaidOut();
    EXPECT_EQ(printer.steps, QStringList({"dialog", "paper Código Penal"}));
    EXPECT_TRUE(printer.pdf.data().startsWith("%PDF"));
    EXPECT_TRUE(printer.pdf.data().contains("%%EOF"));
    EXPECT_TRUE(messages.errors.isEmpty());

    printer.steps.clear();
    EXPECT_EQ(PrintWithTheButton(), plain);
    EXPECT_EQ(printer.steps, QStringList({"dialog", "begin Código Penal", "end"}));
}

// What goes wrong is reported as Imprimir reports it, and a cancelled dialog not at all.
struct LaidOutFailure {
    const char* name;
    bool hasPrinter, confirms, headingSelected, paperAvailable;
    QStringList steps;
    QStringList errors;
};

class ImprimirDiagramadoFailureTest : public OutputButtonsTest, public ::testing::WithParamInterface<LaidOutFailure> {};

TEST_P(ImprimirDiagramadoFailureTest, StopsWhereImprimirWould) {
    TformCivil& form = OpenWithFakes();
    printer.hasPrinter = GetParam().hasPrinter;
    printer.confirms = GetParam().confirms;
    printer.paperAvailable = GetParam().paperAvailable;
    if (!GetParam().headingSelected) DisplayTreeOf(form)->clear();
    PrintLaidOut();
    EXPECT_EQ(printer.steps, GetParam().steps);
    EXPECT_EQ(messages.errors, GetParam().errors);
    EXPECT_TRUE(printer.pdf.data().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImprimirDiagramadoFailureTest,
    ::testing::Values(LaidOutFailure{"NoPrinter", false, true, true, true, {}, {kPrintFailure}},
                      LaidOutFailure{"Cancelled", true, false, true, true, {"dialog"}, {}},
                      LaidOutFailure{"NoHeading", true, true, false, true, {"dialog"}, {kPrintFailure}},
                      LaidOutFailure{"JobStillRunning", true, true, true, false, {"dialog", "paper Código Penal"},
                                     {kPrintFailure}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cp::test
