#include "app/dialogs/find_dialog.h"
#include "app/dialogs/go_to_article_dialog.h"
#include "app/window/qt_translations.h"
#include "app/commands/reader_tools.h"
#include "app/window/tree_copy.h"
#include "app/window/tree_places.h"
#include "app/commands/viewer_commands.h"
#include "output_qt/full_text.h"
#include "output_qt/pdf_export.h"
#include "output_fakes.h"
#include "window_controls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTranslator>

#include <optional>

namespace cp::test {
namespace {

const QString kPenalCitation = QStringLiteral("Código Penal (Decreto-Lei nº 2.848, de 7 de dezembro de 1940)");
const QString kPenalPage = QStringLiteral("https://www.planalto.gov.br/ccivil_03/decreto-lei/del2848compilado.htm");

class FakeReaderDialogs : public ReaderDialogs {
public:
    std::optional<QString> AskArticle(QWidget*, const QString& title) override {
        ++articleQuestions;
        articleTitle = title;
        return article;
    }
    std::optional<QString> ChoosePdfFile(QWidget*, const QString& suggestion) override {
        suggested = suggestion;
        return pdfFile;
    }
    std::optional<QString> article;
    int articleQuestions = 0;
    QString articleTitle;
    std::optional<QString> pdfFile;
    QString suggested;
};

class ReaderToolsTest : public OutputWindowTest {
protected:
    TformCivil& OpenTools() {
        TformCivil& form = OpenWithFakes();
        ReaderToolsOf(form)->SetDialogs(dialogs);
        return form;
    }
    QString Current() const {
        const QTreeWidgetItem* node = DisplayTreeOf(*window)->currentItem();
        return node ? FromCp1252(Cp1252View(HeadingOf(*node))) : QString();
    }
    void Search(const QString& text) {
        FindDlgOf(*window)->textField->setText(text);
        window->FindDlgFind();
    }
    void Select(const std::vector<std::string>& path) {
        QTreeWidgetItem* found = FindByHeadingPath(*DisplayTreeOf(*window), path);
        ASSERT_TRUE(found);
        DisplayTreeOf(*window)->setCurrentItem(found);
    }
    ReaderTools& Tools() { return *ReaderToolsOf(*window); }

    FakeReaderDialogs dialogs;
};

TEST_F(ReaderToolsTest, GoesToTheArticleWithItsAncestorsOpenAndItsSectionShown) {
    TformCivil& form = OpenTools();
    Tools().GoToArticle("art. 2");
    EXPECT_EQ(Current(), "Art. 2º");
    EXPECT_TRUE(Shown().contains(WordsOf("Art. 2\xBA")));
    QTreeWidgetItem* node = DisplayTreeOf(form)->currentItem();
    for (QTreeWidgetItem* ancestor = node->parent(); ancestor; ancestor = ancestor->parent())
        EXPECT_TRUE(ancestor->isExpanded()) << ancestor->text(0).toStdString();
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(ReaderToolsTest, ALeadingCodePicksTheCodeAndTheCurrentOneIsKeptOtherwise) {
    TformCivil& form = OpenTools();
    Tools().GoToArticle("CPP 20");
    EXPECT_EQ(CodeListOf(form)->currentIndex(), 1);
    EXPECT_EQ(Current(), "Art. 20");
    Tools().GoToArticle("10");
    EXPECT_EQ(CodeListOf(form)->currentIndex(), 1);
    EXPECT_EQ(Current(), "Art. 10");
    Tools().GoToArticle("cp 3");
    EXPECT_EQ(CodeListOf(form)->currentIndex(), 0);
    EXPECT_EQ(Current(), "Art. 3º");
}

TEST_F(ReaderToolsTest, InSearchModeTheSearchEndsFirst) {
    TformCivil& form = OpenTools();
    Search("Art. 3");
    ASSERT_TRUE(form.InSearchMode());
    Tools().GoToArticle("1");
    EXPECT_FALSE(form.InSearchMode());
    EXPECT_EQ(ButtonOf(form, "bFind")->text(), "&Localizar");
    EXPECT_EQ(Current(), "Art. 1º");
    EXPECT_FALSE(Shown().contains("<font"));
}

TEST_F(ReaderToolsTest, AnArticleTheCodeLacksIsReportedAndChangesNothing) {
    TformCivil& form = OpenTools();
    Tools().GoToArticle("1");
    // What the code lacks is named in the code's words; text that names no article, as typed.
    const std::pair<QString, QString> cases[] = {
        {"99", "Artigo não encontrado: art. 99 do Código Penal"},
        {"CPP 3", "Artigo não encontrado: art. 3º do Código de Processo Penal\nO Código Penal tem o art. 3º."},
        {"furto", "Artigo não encontrado: furto"},
        {"", "Artigo não encontrado: "},
    };
    for (const auto& [typed, message] : cases) {
        messages.errors.clear();
        Tools().GoToArticle(typed);
        EXPECT_EQ(messages.errors, QStringList{message});
        EXPECT_EQ(CodeListOf(form)->currentIndex(), 0);
        EXPECT_EQ(Current(), "Art. 1º");
    }
}

TEST_F(ReaderToolsTest, CopyWithReferenceAddsTheCitationAfterAnEmptyLine) {
    TformCivil& form = OpenTools();
    Tools().GoToArticle("2");
    ButtonOf(form, "bCopy")->click();
    Tools().CopyWithReference();
    ASSERT_EQ(clipboard.texts.size(), 2);
    // Copiar's lines as the viewer lays them out, an empty line between
    // paragraphs, a blank at the end of a line; the copy for pasting has
    // one line per paragraph, no more.
    EXPECT_EQ(clipboard.texts[0], "Art. 2º\r\n\r\ntexto de Art. 2º \r\n");
    EXPECT_EQ(clipboard.texts[1],
              "Art. 2º\r\ntexto de Art. 2º\r\n\r\nart. 2º do " + kPenalCitation + "\r\n" + AvailableToday(kPenalPage) + "\r\n");

    Select({"PARTE GERAL", "T\xCDTULO II"});
    Tools().CopyWithReference();
    EXPECT_TRUE(clipboard.texts.back().endsWith("\r\n\r\n" + kPenalCitation + ", Parte Geral, Título II\r\n" +
                                                AvailableToday(kPenalPage) + "\r\n"));
}

TEST_F(ReaderToolsTest, CopyWithReferenceOfASelectionCitesItToo) {
    TformCivil& form = OpenTools();
    Tools().GoToArticle("2");
    HtmlOf(form)->setTextCursor(HtmlOf(form)->document()->find("texto de"));
    Tools().CopyWithReference();
    EXPECT_EQ(clipboard.texts.back(), "texto de\r\n\r\nart. 2º, caput, do " + kPenalCitation + "\r\n" + AvailableToday(kPenalPage) + "\r\n");
    EXPECT_TRUE(HtmlOf(form)->textCursor().hasSelection());
}

TEST_F(ReaderToolsTest, BackAndForwardFollowTheHeadingsShownAcrossASearchAndACodeChange) {
    TformCivil& form = OpenTools();
    Tools().GoToArticle("1");
    Search("Art. 3");
    Select({"PARTE ESPECIAL", "T\xCDTULO III", "Art. 3\xBA"});
    form.bFindClick();
    ASSERT_FALSE(form.InSearchMode());
    ASSERT_EQ(Current(), "PARTE GERAL");
    CodeListOf(form)->setCurrentIndex(1);
    ASSERT_EQ(Current(), "LIVRO I");

    struct Step {
        void (ReaderTools::*move)();
        int code;
        const char* heading;
    };
    const Step steps[] = {
        {&ReaderTools::Back, 0, "PARTE GERAL"},     {&ReaderTools::Back, 0, "Art. 3º"},
        {&ReaderTools::Back, 0, "PARTE ESPECIAL"},  {&ReaderTools::Back, 0, "Art. 1º"},
        {&ReaderTools::Back, 0, "PARTE GERAL"},     {&ReaderTools::Back, 0, "PARTE GERAL"},
        {&ReaderTools::Forward, 0, "Art. 1º"},      {&ReaderTools::Forward, 0, "PARTE ESPECIAL"},
        {&ReaderTools::Forward, 0, "Art. 3º"},      {&ReaderTools::Forward, 0, "PARTE GERAL"},
        {&ReaderTools::Forward, 1, "LIVRO I"},      {&ReaderTools::Forward, 1, "LIVRO I"},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        (Tools().*step.move)();
        EXPECT_EQ(CodeListOf(form)->currentIndex(), step.code);
        EXPECT_EQ(Current(), step.heading);
        // The search is over: every place comes back in the full index.
        EXPECT_FALSE(form.InSearchMode());
        EXPECT_TRUE(Shown().contains(FromCp1252(Cp1252View(SmallCode::WordsOf(ToCp1252(step.heading))))));
    }
    EXPECT_FALSE(Tools().Actions().forward->isEnabled());
    EXPECT_TRUE(Tools().Actions().back->isEnabled());
}

TEST_F(ReaderToolsTest, BackFromSearchModeToAHeadingOfTheFullIndexEndsTheSearch) {
    TformCivil& form = OpenTools();
    Tools().GoToArticle("2");
    Search("Art. 3");
    ASSERT_TRUE(form.InSearchMode());
    Tools().Back();
    EXPECT_FALSE(form.InSearchMode());
    EXPECT_EQ(Current(), "Art. 2º");
    Tools().Forward();
    // The search's results are gone; the heading comes back in the full index.
    EXPECT_EQ(Current(), "PARTE ESPECIAL");
}

TEST_F(ReaderToolsTest, KeysAndMouseButtonsRunTheCommandsWhereverTheFocusIs) {
    TformCivil& form = OpenTools();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (QWidget* focus : std::initializer_list<QWidget*>{DisplayTreeOf(form), HtmlOf(form)}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        dialogs.article = "3";
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(Current(), "Art. 3º");
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier);
        EXPECT_NE(Current(), "Art. 3º");
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Right, Qt::AltModifier);
        EXPECT_EQ(Current(), "Art. 3º");
        QWidget* under = focus == HtmlOf(form) ? HtmlOf(form)->viewport() : DisplayTreeOf(form)->viewport();
        QTest::mouseClick(under, Qt::BackButton);
        EXPECT_NE(Current(), "Art. 3º");
        QTest::mouseClick(under, Qt::ForwardButton);
        EXPECT_EQ(Current(), "Art. 3º");
        // A quick second press comes as a double click, and still moves.
        QTest::mouseDClick(under, Qt::BackButton);
        EXPECT_NE(Current(), "Art. 3º");
        QTest::mouseDClick(under, Qt::ForwardButton);
        EXPECT_EQ(Current(), "Art. 3º");
        const qsizetype copies = clipboard.texts.size();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(clipboard.texts.size(), copies + 1);
        EXPECT_TRUE(clipboard.texts.back().endsWith(AvailableToday(kPenalPage) + "\r\n"));
        dialogs.pdfFile.reset();
        dialogs.suggested.clear();
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_FALSE(dialogs.suggested.isEmpty());
    }
    EXPECT_EQ(dialogs.articleQuestions, 2);
    // An empty field, or Cancelar, goes nowhere and says nothing.
    for (const std::optional<QString>& answer : {std::optional<QString>("  "), std::optional<QString>()}) {
        dialogs.article = answer;
        QTest::keyClick(DisplayTreeOf(form), Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(Current(), "Art. 3º");
        EXPECT_TRUE(messages.errors.isEmpty());
    }
    EXPECT_EQ(dialogs.articleQuestions, 4);
}

TEST_F(ReaderToolsTest, TheDialogsTitleNamesTheCodeShown) {
    TformCivil& form = OpenTools();
    Tools().GoToArticleClick();
    EXPECT_EQ(dialogs.articleTitle, "Ir para — Código Penal");
    CodeListOf(form)->setCurrentIndex(1);
    Tools().GoToArticleClick();
    EXPECT_EQ(dialogs.articleTitle, "Ir para — Código de Processo Penal");
}

TEST_F(ReaderToolsTest, SavesTheSelectedHeadingAsAPdfUnderTheChosenName) {
    OpenTools();
    Tools().GoToArticle("2");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialogs.pdfFile = folder.filePath("artigo.pdf");
    Tools().SaveAsPdf();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(dialogs.suggested, QDir(QDir(documents).exists() ? documents : QDir::homePath()).filePath("Art. 2º.pdf"));
    QFile saved(*dialogs.pdfFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("%PDF"));
    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_TRUE(printer.steps.isEmpty());

    dialogs.pdfFile = folder.filePath("nenhuma/artigo.pdf");
    Tools().SaveAsPdf();
    EXPECT_EQ(messages.errors, QStringList{"Não foi possível salvar o PDF: arquivo ou diretório não encontrado"});

    messages.errors.clear();
    dialogs.pdfFile.reset();
    Tools().SaveAsPdf();
    EXPECT_TRUE(messages.errors.isEmpty());
}

QString PdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {pdf, "-"});
    return pdftotext.waitForFinished(30000) ? QString::fromUtf8(pdftotext.readAllStandardOutput()) : QString();
}

TEST_F(ReaderToolsTest, ImprimirDiagramadoPrintsWhatSalvarEmPdfSavesWithTheReadingOptionsOn) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    std::string document = PenalSample().Document();
    const std::string after = "texto de PARTE GERAL</p>";
    document.insert(document.find(after) + after.size(), "<p>vigente <strike>palavra revogada</strike> fim</p>");
    directory.Write("cpenal.htm", document);
    TformCivil& form = OpenTools();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QAction* printLaidOut = form.findChild<QAction*>("printLaidOut");
    ASSERT_TRUE(printLaidOut);
    const auto printed = [&] {
        printLaidOut->trigger();
        QFile file(folder.filePath("impresso.pdf"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(printer.pdf.data()) == printer.pdf.data().size());
        file.close();
        return PdfText(file.fileName());
    };
    const auto saved = [&] {
        dialogs.pdfFile = folder.filePath("salvo.pdf");
        Tools().SaveAsPdf();
        return PdfText(*dialogs.pdfFile);
    };

    EXPECT_TRUE(printed().contains("palavra revogada"));
    ActionOf(form, "hideRevoked")->setChecked(true);
    const QString withoutStruck = printed();
    EXPECT_TRUE(withoutStruck.contains("vigente fim")) << withoutStruck.toStdString();
    EXPECT_FALSE(withoutStruck.contains("revogada"));
    EXPECT_EQ(withoutStruck, saved());
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST(GoToArticleDialog, HasOneFieldWithTheHint) {
    GoToArticleDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Ir para");
    EXPECT_EQ(dialog.articleField->placeholderText(), "ex.: 121, 121-A, 155 § 4º, CPP 41");
    dialog.articleField->setText("CPP 41");
    EXPECT_EQ(dialog.Text(), "CPP 41");
}

TEST(QtTranslations, QtsOwnWindowsSpeakPortuguese) {
    ASSERT_TRUE(InstallQtTranslations(*qApp));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Imprimir");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
    // The other tests read Qt's texts in English.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The desktop's opener stood in for by a script that fails as xdg-open does
// without a browser.
class FailingOpenerTest : public ReaderToolsTest {
protected:
    void SetUp() override {
        ReaderToolsTest::SetUp();
        ASSERT_TRUE(scripts.isValid());
        QFile script(scripts.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 3\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QTemporaryDir scripts;
};

TEST_F(FailingOpenerTest, TextoCompletoShowsItsMessageOnceTheOpenerFailsAndTheWindowStaysUsable) {
    DesktopOpener failing({scripts.filePath("xdg-open"), {}});
    TformCivil& form = OpenWithOpener(failing);
    ButtonOf(form, "bFullText")->click();
    // Not waited for: the window goes on at once.
    EXPECT_TRUE(messages.errors.isEmpty());
    ReaderToolsOf(form)->GoToArticle("2");
    EXPECT_EQ(Current(), "Art. 2º");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.errors.isEmpty(); }, 10000));
    EXPECT_EQ(messages.errors, QStringList{NoBrowserMessage()});
}

TEST_F(FailingOpenerTest, AWebLinkOfTheSectionGoesToTheSameOpenerAndAFailureNamesItsAddress) {
    DesktopOpener failing({scripts.filePath("xdg-open"), {}});
    TformCivil& form = OpenWithOpener(failing);
    HtmlOf(form)->FollowLink(QUrl("https://www.planalto.gov.br/ccivil_03/leis/l7209.htm"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.errors.isEmpty(); }, 10000));
    EXPECT_EQ(messages.errors,
              QStringList{QStringLiteral("Não foi possível abrir o endereço: https://www.planalto.gov.br/ccivil_03/leis/l7209.htm")});
}

TEST_F(FailingOpenerTest, AWorkingOpenerShowsNothing) {
    DesktopOpener working({"true", {}});
    TformCivil& form = OpenWithOpener(working);
    ButtonOf(form, "bFullText")->click();
    QTest::qWait(300);
    EXPECT_TRUE(messages.errors.isEmpty());
}

}  // namespace
}  // namespace cp::test
