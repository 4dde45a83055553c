#include "app/dialogs/find_dialog.h"
#include "app/window/form_civil.h"
#include "app/dialogs/form_status.h"
#include "app/viewer/html_viewer.h"
#include "app_test_support.h"
#include "output_qt/qt_text.h"
#include "text/document_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cp::test {
namespace {

const QString kBanner = QStringLiteral(" Exibindo os tópicos que contém a expressão: ");
const QString kNothingFound = QStringLiteral("Palavra chave não encontrada");

// Only the three articles have words the searches look for: "furto" in the
// first two, once right behind a tag and once between blanks.
struct Heading {
    std::string text;
    std::string words;
};
const std::vector<Heading> kPenal = {
    {"PARTE GERAL", "Parte geral"},
    {"T\xCDTULO I", "Do crime"},
    {"Art. 1\xBA", "Furto: subtrair coisa alheia"},
    {"T\xCDTULO II", "Das penas"},
    {"CAP\xCDTULO I", "Das esp\xE9" "cies"},
    {"Art. 2\xBA", "Coisa alheia: furto simples"},
    {"PARTE ESPECIAL", "Parte especial"},
    {"T\xCDTULO III", "Dos crimes contra a pessoa"},
    {"Art. 3\xBA", "Matar algu\xE9m"},
};

const QString kFullIndex =
    "+PARTE GERAL\n"
    "  TÍTULO I\n"
    "    Art. 1º\n"
    "  TÍTULO II\n"
    "    CAPÍTULO I\n"
    "      Art. 2º\n"
    "+PARTE ESPECIAL\n"
    "  TÍTULO III\n"
    "    Art. 3º\n";

std::string Document(const std::vector<Heading>& headings) {
    std::string html = "<html><body>\r\n";
    for (const Heading& h : headings)
        html += "<p><A NAME=\"" + h.text + "\">" + h.text + "</A></p><p>" + h.words + "</p>\r\n";
    return html + "</body></html>\r\n";
}

std::string Index(const std::vector<Heading>& headings) {
    std::string index;
    for (const Heading& h : headings) index += h.text + "\r\n";
    return index;
}

// The runs of the shown text drawn in red bold, as the marking makes them
// (a character that carries a place is a fragment of its own).
QStringList MarkedRuns(const HtmlViewer& viewer) {
    QStringList runs;
    int runEnd = -1;
    for (QTextBlock block = viewer.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.fontWeight() < QFont::Bold || format.foreground().color() != QColor(Qt::red)) continue;
            if (fragment.position() == runEnd)
                runs.back() += fragment.text();
            else
                runs.append(fragment.text());
            runEnd = fragment.position() + fragment.length();
        }
    return runs;
}

QTreeWidgetItem* Find(QTreeWidget& tree, const QString& label) {
    const QList<QTreeWidgetItem*> found = tree.findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// A wheel turn as the window system delivers it.
void TurnWheel(QWidget& target, int distance) {
    const QPointF inside(target.width() / 2.0, target.height() / 2.0);
    QWheelEvent wheel(inside, target.mapToGlobal(inside), QPoint(), QPoint(0, distance), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(&target, &wheel);
}

// What the window looked like when a message box went up.
struct Report {
    QString text;
    bool ownedByWindow;
    bool windowEnabled;
    bool statusShown;
    bool bannerShown;
    bool treeAndViewerShown;
    int topLevelHeadings;
    QString viewerText;
};

class ReportingMessages : public MessageSink {
public:
    void ShowError(QWidget* owner, const QString& text) override {
        reports.push_back({text, owner == form, form->isEnabled(), status->isVisible(), form->Finding->isVisible(),
                           form->DisplayTree->isVisible() && form->html->isVisible(),
                           form->DisplayTree->topLevelItemCount(), form->html->toPlainText()});
    }
    void ShowStartupError(const QString&) override {}

    TformCivil* form = nullptr;
    TformStatus* status = nullptr;
    std::vector<Report> reports;
};

class SearchModeTest : public testing::Test {
protected:
    void SetUp() override {
        directory.Write("cpenal.htm", Document(kPenal));
        directory.Write("cpenal.idx", Index(kPenal));
        const SmallCode procedure = ProcedureSample();
        directory.Write("cpropenal.htm", procedure.Document());
        directory.Write("cpropenal.idx", procedure.Index());
        store.AppPath = directory.AppPath();
        store.LoadDocuments();
        form = std::make_unique<TformCivil>(store, messages);
        form->formStatus = &status;
        messages.form = form.get();
        messages.status = &status;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Types the text into the find dialog and presses its find button.
    void Search(const QString& text) {
        if (form->InSearchMode()) form->bFind->click();
        form->bFind->click();
        ASSERT_TRUE(form->FindDlg->isVisible());
        form->FindDlg->textField->setText(text);
        form->FindDlg->findButton->click();
    }

    void ExpectUnlocked() {
        EXPECT_TRUE(form->isEnabled());
        EXPECT_TRUE(status.isHidden());
        EXPECT_TRUE(form->DisplayTree->isVisible());
        EXPECT_TRUE(form->html->isVisible());
        EXPECT_TRUE(form->FindDlg->isHidden());
    }

    void ExpectFullIndexWithoutMarks() {
        EXPECT_TRUE(form->Finding->isHidden());
        EXPECT_EQ(form->bFind->text(), "&Localizar");
        EXPECT_EQ(Outline(*form->DisplayTree), kFullIndex);
        EXPECT_EQ(form->DisplayTree->currentItem(), form->DisplayTree->topLevelItem(0));
        EXPECT_TRUE(form->html->toPlainText().contains("Parte geral"));
        EXPECT_TRUE(MarkedRuns(*form->html).isEmpty());
    }

    QString Shown() const { return form->html->toPlainText(); }

    ProgramDirectoryFixture directory;
    ReportingMessages messages;
    DocumentStore store;
    TformStatus status;
    std::unique_ptr<TformCivil> form;
};

TEST_F(SearchModeTest, AWordWithMatchesShowsTheBannerAndTheResultTreeWithTheFirstSectionMarked) {
    Search("furto");
    EXPECT_EQ(form->Finding->text(), kBanner + "\"furto\"");
    EXPECT_TRUE(form->Finding->isVisible());
    EXPECT_EQ(form->bFind->text(), "&Finalizar Busca");
    EXPECT_EQ(Outline(*form->DisplayTree),
              "+PARTE GERAL\n"
              "  TÍTULO I\n"
              "    Art. 1º\n"
              "  TÍTULO II\n"
              "    CAPÍTULO I\n"
              "      Art. 2º\n");
    EXPECT_EQ(form->DisplayTree->currentItem(), form->DisplayTree->topLevelItem(0));
    // The part's section runs over its first title and marks in the case found.
    EXPECT_TRUE(Shown().contains("Parte geral"));
    EXPECT_EQ(MarkedRuns(*form->html), QStringList{"Furto"});
    form->DisplayTree->setCurrentItem(Find(*form->DisplayTree, "Art. 2º"));
    EXPECT_EQ(MarkedRuns(*form->html), QStringList{"furto"});
    ExpectUnlocked();
    EXPECT_TRUE(messages.reports.empty());
}

TEST_F(SearchModeTest, BlanksAroundTheFindTextAreSearchedForAndShownInTheBanner) {
    Search(" furto ");
    EXPECT_EQ(form->Finding->text(), kBanner + "\" furto \"");
    // "Furto:" right behind a tag has no blank on either side.
    EXPECT_EQ(Outline(*form->DisplayTree),
              "+PARTE GERAL\n"
              "  TÍTULO II\n"
              "    CAPÍTULO I\n"
              "      Art. 2º\n");
    form->DisplayTree->setCurrentItem(Find(*form->DisplayTree, "Art. 2º"));
    EXPECT_EQ(MarkedRuns(*form->html), QStringList{" furto "});
    EXPECT_TRUE(messages.reports.empty());
}

TEST_F(SearchModeTest, NothingFoundIsReportedOnceTheWindowIsUnlockedThenTheFullIndexReturns) {
    Search("xyzzy");
    ASSERT_EQ(messages.reports.size(), 1u);
    const Report& report = messages.reports[0];
    EXPECT_EQ(report.text, kNothingFound);
    EXPECT_TRUE(report.ownedByWindow);
    EXPECT_TRUE(report.windowEnabled);
    EXPECT_FALSE(report.statusShown);
    EXPECT_TRUE(report.treeAndViewerShown);
    // Behind the message: the banner over an empty tree and a blank viewer.
    EXPECT_TRUE(report.bannerShown);
    EXPECT_EQ(report.topLevelHeadings, 0);
    EXPECT_TRUE(report.viewerText.isEmpty());

    ExpectFullIndexWithoutMarks();
    ExpectUnlocked();
}

TEST_F(SearchModeTest, ABlankSearchEndsWithoutAMessageAndChangesNothing) {
    // A code change keeps the splitter's widths; a later move must survive.
    form->cCodigo->setCurrentIndex(1);
    form->cCodigo->setCurrentIndex(0);
    Named<QSplitter>(*form, "rxSplitter")->setSizes({150, 479});
    form->DisplayTree->setCurrentItem(form->DisplayTree->topLevelItem(1));
    const QString tree = Outline(*form->DisplayTree);
    const QString shown = Shown();

    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\t \t")}) {
        SCOPED_TRACE(blank.toStdString());
        bool lockedWhileWaiting = false;
        QTimer::singleShot(0, form.get(), [&] {
            lockedWhileWaiting = !form->isEnabled() && status.isVisible() &&
                                 status.lStatus->text() == "Aguarde. Localizando...";
        });
        Search(blank);
        EXPECT_TRUE(lockedWhileWaiting);
        EXPECT_EQ(Outline(*form->DisplayTree), tree);
        EXPECT_EQ(form->DisplayTree->currentItem(), form->DisplayTree->topLevelItem(1));
        EXPECT_EQ(Shown(), shown);
        EXPECT_TRUE(form->Finding->isHidden());
        EXPECT_EQ(form->bFind->text(), "&Localizar");
        EXPECT_EQ(form->DisplayTree->width(), 150);
        ExpectUnlocked();
        EXPECT_TRUE(messages.reports.empty());
    }
}

TEST_F(SearchModeTest, FinishingTheSearchShowsTheFullIndexWithoutReadingItAgain) {
    Search("furto");
    directory.Remove("cpenal.idx");
    form->bFind->click();
    ExpectFullIndexWithoutMarks();
    EXPECT_TRUE(form->FindDlg->isHidden());
    EXPECT_TRUE(messages.reports.empty());
}

TEST_F(SearchModeTest, AChangeOfCodeEndsTheSearch) {
    Search("furto");
    form->cCodigo->setCurrentIndex(1);
    EXPECT_TRUE(form->Finding->isHidden());
    EXPECT_EQ(form->bFind->text(), "&Localizar");
    EXPECT_EQ(form->DisplayTree->topLevelItem(0)->text(0), "LIVRO I");
    EXPECT_EQ(form->DisplayTree->topLevelItemCount(), 2);
    EXPECT_TRUE(MarkedRuns(*form->html).isEmpty());
}

TEST_F(SearchModeTest, TheFindDialogIsOneAndShowsTheLastTextWhenReopened) {
    const auto dialogs = [] {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) count += qobject_cast<FindDialog*>(window) != nullptr;
        return count;
    };
    const int before = dialogs();
    form->bFind->click();
    form->FindDlg->textField->setText("furto");
    form->bFind->click();
    EXPECT_TRUE(form->FindDlg->isVisible());
    EXPECT_EQ(dialogs(), before);
    EXPECT_EQ(form->FindDlg->Text(), "furto");

    form->FindDlg->findButton->click();
    EXPECT_TRUE(form->FindDlg->isHidden());
    form->bFind->click();  // ends the search
    EXPECT_TRUE(form->FindDlg->isHidden());
    form->bFind->click();
    EXPECT_TRUE(form->FindDlg->isVisible());
    EXPECT_EQ(form->FindDlg->textField->text(), "furto");
}

TEST_F(SearchModeTest, TheFindDialogOffersOnlyATextTheAccentAndWholeWordChoicesAFindAndACancelButton) {
    FindDialog& dialog = *form->FindDlg;
    EXPECT_EQ(dialog.findChildren<QLineEdit*>().size(), 1);
    EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 2);
    ASSERT_EQ(dialog.findChildren<QCheckBox*>().size(), 2);
    EXPECT_EQ(dialog.ignoreAccentsBox->text(), "Ignorar &acentos");
    EXPECT_FALSE(dialog.IgnoreAccents());
    EXPECT_EQ(dialog.wholeWordsBox->text(), "&Palavras inteiras");
    EXPECT_FALSE(dialog.WholeWords());
    EXPECT_TRUE(dialog.findChildren<QRadioButton*>().isEmpty());
    dialog.textField->setText(QString(300, QLatin1Char('a')));
    EXPECT_EQ(dialog.Text().size(), 255);
}

TEST_F(SearchModeTest, IgnoringAccentsFindsAndMarksTheAccentedWordAndIsKeptBetweenSearches) {
    Search("especies");
    ASSERT_EQ(messages.reports.size(), 1u);  // nothing found while accents count
    form->bFind->click();
    form->FindDlg->ignoreAccentsBox->setChecked(true);
    form->FindDlg->findButton->click();
    EXPECT_EQ(messages.reports.size(), 1u);
    EXPECT_EQ(form->Finding->text(), kBanner + "\"especies\"");
    EXPECT_EQ(form->DisplayTree->currentItem()->text(0), "PARTE GERAL");
    form->DisplayTree->setCurrentItem(Find(*form->DisplayTree, "CAPÍTULO I"));
    EXPECT_EQ(MarkedRuns(*form->html), QStringList{"espécies"});

    form->bFind->click();  // ends the search
    form->bFind->click();
    EXPECT_TRUE(form->FindDlg->IgnoreAccents());
}

TEST_F(SearchModeTest, ALetterTypedWithACombiningAccentIsSearchedForAsTheComposedLetter) {
    form->FindDlg->textField->setText(QString::fromUtf8("feminici\u0301dio"));
    EXPECT_EQ(form->FindText(), "feminic\xED" "dio");
}

TEST_F(SearchModeTest, TheFindDialogLeavesTheWindowUsableEnterFindsAndEscapeCancels) {
    form->bFind->click();
    FindDialog& dialog = *form->FindDlg;
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTreeWidgetItem* second = form->DisplayTree->topLevelItem(1);
    QTest::mouseClick(form->DisplayTree->viewport(), Qt::LeftButton, {},
                      form->DisplayTree->visualItemRect(second).center());
    EXPECT_EQ(form->DisplayTree->currentItem(), second);
    EXPECT_TRUE(dialog.isVisible());

    dialog.textField->setText("furto");
    QTest::keyClick(dialog.textField, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_TRUE(form->Finding->isHidden());

    form->bFind->click();
    QTest::keyClick(dialog.textField, Qt::Key_Return);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(form->Finding->text(), kBanner + "\"furto\"");
}

TEST_F(SearchModeTest, AMissingIndexDuringASearchIsReportedAfterTheCleanUpAndLeavesTheBannerAndViewer) {
    form->DisplayTree->setCurrentItem(form->DisplayTree->topLevelItem(1));
    const QString shown = Shown();
    directory.Remove("cpenal.idx");

    Search("furto");

    ASSERT_EQ(messages.reports.size(), 1u);
    const Report& report = messages.reports[0];
    EXPECT_EQ(report.text, QString::fromStdString("Cannot open file " + directory.DataPath("cpenal.idx").string()));
    EXPECT_TRUE(report.windowEnabled);
    EXPECT_FALSE(report.statusShown);
    EXPECT_TRUE(report.treeAndViewerShown);
    EXPECT_FALSE(report.bannerShown);
    // The search had emptied the tree before it tried to read the index.
    EXPECT_EQ(form->DisplayTree->topLevelItemCount(), 0);
    EXPECT_EQ(Shown(), shown);
    EXPECT_TRUE(form->Finding->isHidden());
    EXPECT_EQ(form->bFind->text(), "&Localizar");
    ExpectUnlocked();
}

// Everything a user could do to the window, delivered as the window system
// would while the search yields.
void TryToInterfere(TformCivil& form) {
    // QTest warns of every event that a disabled control drops: here that is the point.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    TurnWheel(*form.html->viewport(), -120);
    TurnWheel(form, -120);
    TurnWheel(*form.cCodigo, -120);
    QTest::keyClick(form.cCodigo, Qt::Key_Down);
    QTest::keyClick(form.DisplayTree, Qt::Key_Down);
    // Key presses go to the active window; make it the main one.
    form.activateWindow();
    QTest::keyClick(&form, Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QTest::mouseClick(form.bFind, Qt::LeftButton);
    QTest::keyClick(form.bFind, Qt::Key_Space);
    QTest::mouseClick(form.cCodigo, Qt::LeftButton);
    QTest::keyClick(form.FindDlg->textField, Qt::Key_Return);
    QTest::mouseClick(form.FindDlg->findButton, Qt::LeftButton);
    qInstallMessageHandler(previous);
}

// The same, queued before the search starts.
void QueueInterference(TformCivil& form) {
    QCoreApplication::postEvent(form.cCodigo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    QCoreApplication::postEvent(form.DisplayTree, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    for (QWidget* target : {static_cast<QWidget*>(&form), form.html->viewport(), static_cast<QWidget*>(form.cCodigo)}) {
        const QPointF inside(target->width() / 2.0, target->height() / 2.0);
        QCoreApplication::postEvent(target, new QWheelEvent(inside, target->mapToGlobal(inside), QPoint(),
                                                            QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                                                            Qt::NoScrollPhase, false));
    }
}

TEST_F(SearchModeTest, InputDuringARunningSearchChangesNothing) {
    struct Case {
        QString find;
        int yields;  // at least
    };
    for (const Case& c : {Case{"furto", 2 + static_cast<int>(kPenal.size())}, Case{"  ", 1}}) {
        SCOPED_TRACE(c.find.toStdString());
        if (form->InSearchMode()) form->bFind->click();
        // A tall section at the top, so that a wheel turn would show.
        std::string tall = "<p>alto</p>";
        for (int i = 0; i < 200; ++i) tall += "<p>linha</p>";
        form->html->LoadHtml(tall);
        const QString treeBefore = Outline(*form->DisplayTree);

        int interferences = 0;
        QTimer interfere;
        interfere.setInterval(0);
        QObject::connect(&interfere, &QTimer::timeout, [&] {
            if (status.isHidden()) return;
            ++interferences;
            TryToInterfere(*form);
        });
        form->bFind->click();
        form->FindDlg->textField->setText(c.find);
        QueueInterference(*form);
        interfere.start();
        form->FindDlg->findButton->click();
        interfere.stop();

        EXPECT_GE(interferences, c.yields);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->cCodigo->currentIndex(), 0);
        EXPECT_TRUE(form->FindDlg->isHidden());
        if (c.find == "furto") {
            EXPECT_TRUE(form->InSearchMode());
            EXPECT_EQ(Outline(*form->DisplayTree), "+PARTE GERAL\n  TÍTULO I\n    Art. 1º\n  TÍTULO II\n"
                                                   "    CAPÍTULO I\n      Art. 2º\n");
            EXPECT_EQ(form->DisplayTree->currentItem(), form->DisplayTree->topLevelItem(0));
        } else {
            EXPECT_FALSE(form->InSearchMode());
            EXPECT_EQ(Outline(*form->DisplayTree), treeBefore);
            EXPECT_TRUE(Shown().startsWith("alto"));
        }
        EXPECT_EQ(form->html->VerticalPosition(), 0);
        ExpectUnlocked();
        EXPECT_TRUE(messages.reports.empty());
    }
    // The same input once the search is over does reach the window.
    QTest::keyClick(form->cCodigo, Qt::Key_Down);
    EXPECT_EQ(form->cCodigo->currentIndex(), 1);
}

TEST_F(SearchModeTest, TheStatusWindowHasATitleBarWithoutButtonsAndIsCentredWhileShown) {
    const Qt::WindowFlags flags = status.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(flags.testFlag(button)) << button;
    EXPECT_EQ(status.size(), QSize(288, 56));
    EXPECT_EQ(status.minimumSize(), status.maximumSize());
    EXPECT_EQ(status.windowTitle(), "Código Penal");
    EXPECT_EQ(status.lStatus->alignment(), Qt::AlignCenter);
    EXPECT_EQ(status.lStatus->font().pixelSize(), 11);

    QRect whileShown;
    QTimer::singleShot(0, form.get(), [&] { whileShown = status.frameGeometry(); });
    Search("furto");
    const QPoint centre = status.screen()->geometry().center();
    EXPECT_LE((whileShown.center() - centre).manhattanLength(), 2);
    EXPECT_EQ(status.lStatus->geometry(), status.rect());
}

}  // namespace
}  // namespace cp::test
