#include "app/dialogs/find_dialog.h"
#include "app/window/form_civil.h"
#include "app/dialogs/form_status.h"
#include "app/viewer/html_viewer.h"
#include "app_test_support.h"
#include "output_qt/qt_text.h"
#include "text/document_store.h"
#include "window_controls.h"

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
        reports.push_back({text, owner == form, form->isEnabled(), status->isVisible(), FindingOf(*form)->isVisible(),
                           DisplayTreeOf(*form)->isVisible() && HtmlOf(*form)->isVisible(),
                           DisplayTreeOf(*form)->topLevelItemCount(), HtmlOf(*form)->toPlainText()});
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
        form->SetStatusForm(status);
        messages.form = form.get();
        messages.status = &status;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Types the text into the find dialog and presses its find button.
    void Search(const QString& text) {
        if (form->InSearchMode()) ButtonOf(*form, "bFind")->click();
        ButtonOf(*form, "bFind")->click();
        ASSERT_TRUE(FindDlgOf(*form)->isVisible());
        FindDlgOf(*form)->textField->setText(text);
        FindDlgOf(*form)->findButton->click();
    }

    void ExpectUnlocked() {
        EXPECT_TRUE(form->isEnabled());
        EXPECT_TRUE(status.isHidden());
        EXPECT_TRUE(DisplayTreeOf(*form)->isVisible());
        EXPECT_TRUE(HtmlOf(*form)->isVisible());
        EXPECT_TRUE(FindDlgOf(*form)->isHidden());
    }

    void ExpectFullIndexWithoutMarks() {
        EXPECT_TRUE(FindingOf(*form)->isHidden());
        EXPECT_EQ(ButtonOf(*form, "bFind")->text(), "&Localizar");
        EXPECT_EQ(Outline(*DisplayTreeOf(*form)), kFullIndex);
        EXPECT_EQ(DisplayTreeOf(*form)->currentItem(), DisplayTreeOf(*form)->topLevelItem(0));
        EXPECT_TRUE(HtmlOf(*form)->toPlainText().contains("Parte geral"));
        EXPECT_TRUE(MarkedRuns(*HtmlOf(*form)).isEmpty());
    }

    QString Shown() const { return HtmlOf(*form)->toPlainText(); }

    ProgramDirectoryFixture directory;
    ReportingMessages messages;
    DocumentStore store;
    TformStatus status;
    std::unique_ptr<TformCivil> form;
};

TEST_F(SearchModeTest, AWordWithMatchesShowsTheBannerAndTheResultTreeWithTheFirstSectionMarked) {
    Search("furto");
    EXPECT_EQ(FindingOf(*form)->text(), kBanner + "\"furto\"");
    EXPECT_TRUE(FindingOf(*form)->isVisible());
    EXPECT_EQ(ButtonOf(*form, "bFind")->text(), "&Finalizar Busca");
    EXPECT_EQ(Outline(*DisplayTreeOf(*form)),
              "+PARTE GERAL\n"
              "  TÍTULO I\n"
              "    Art. 1º\n"
              "  TÍTULO II\n"
              "    CAPÍTULO I\n"
              "      Art. 2º\n");
    EXPECT_EQ(DisplayTreeOf(*form)->currentItem(), DisplayTreeOf(*form)->topLevelItem(0));
    // The part's section runs over its first title and marks in the case found.
    EXPECT_TRUE(Shown().contains("Parte geral"));
    EXPECT_EQ(MarkedRuns(*HtmlOf(*form)), QStringList{"Furto"});
    DisplayTreeOf(*form)->setCurrentItem(Find(*DisplayTreeOf(*form), "Art. 2º"));
    EXPECT_EQ(MarkedRuns(*HtmlOf(*form)), QStringList{"furto"});
    ExpectUnlocked();
    EXPECT_TRUE(messages.reports.empty());
}

TEST_F(SearchModeTest, BlanksAroundTheFindTextAreSearchedForAndShownInTheBanner) {
    Search(" furto ");
    EXPECT_EQ(FindingOf(*form)->text(), kBanner + "\" furto \"");
    // "Furto:" right behind a tag has no blank on either side.
    EXPECT_EQ(Outline(*DisplayTreeOf(*form)),
              "+PARTE GERAL\n"
              "  TÍTULO II\n"
              "    CAPÍTULO I\n"
              "      Art. 2º\n");
    DisplayTreeOf(*form)->setCurrentItem(Find(*DisplayTreeOf(*form), "Art. 2º"));
    EXPECT_EQ(MarkedRuns(*HtmlOf(*form)), QStringList{" furto "});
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
    CodeListOf(*form)->setCurrentIndex(1);
    CodeListOf(*form)->setCurrentIndex(0);
    Named<QSplitter>(*form, "rxSplitter")->setSizes({150, 479});
    DisplayTreeOf(*form)->setCurrentItem(DisplayTreeOf(*form)->topLevelItem(1));
    const QString tree = Outline(*DisplayTreeOf(*form));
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
        EXPECT_EQ(Outline(*DisplayTreeOf(*form)), tree);
        EXPECT_EQ(DisplayTreeOf(*form)->currentItem(), DisplayTreeOf(*form)->topLevelItem(1));
        EXPECT_EQ(Shown(), shown);
        EXPECT_TRUE(FindingOf(*form)->isHidden());
        EXPECT_EQ(ButtonOf(*form, "bFind")->text(), "&Localizar");
        EXPECT_EQ(DisplayTreeOf(*form)->width(), 150);
        ExpectUnlocked();
        EXPECT_TRUE(messages.reports.empty());
    }
}

TEST_F(SearchModeTest, FinishingTheSearchShowsTheFullIndexWithoutReadingItAgain) {
    Search("furto");
    directory.Remove("cpenal.idx");
    ButtonOf(*form, "bFind")->click();
    ExpectFullIndexWithoutMarks();
    EXPECT_TRUE(FindDlgOf(*form)->isHidden());
    EXPECT_TRUE(messages.reports.empty());
}

TEST_F(SearchModeTest, AChangeOfCodeEndsTheSearch) {
    Search("furto");
    CodeListOf(*form)->setCurrentIndex(1);
    EXPECT_TRUE(FindingOf(*form)->isHidden());
    EXPECT_EQ(ButtonOf(*form, "bFind")->text(), "&Localizar");
    EXPECT_EQ(DisplayTreeOf(*form)->topLevelItem(0)->text(0), "LIVRO I");
    EXPECT_EQ(DisplayTreeOf(*form)->topLevelItemCount(), 2);
    EXPECT_TRUE(MarkedRuns(*HtmlOf(*form)).isEmpty());
}

TEST_F(SearchModeTest, TheFindDialogIsOneAndShowsTheLastTextWhenReopened) {
    const auto dialogs = [] {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) count += qobject_cast<FindDialog*>(window) != nullptr;
        return count;
    };
    const int before = dialogs();
    ButtonOf(*form, "bFind")->click();
    FindDlgOf(*form)->textField->setText("furto");
    ButtonOf(*form, "bFind")->click();
    EXPECT_TRUE(FindDlgOf(*form)->isVisible());
    EXPECT_EQ(dialogs(), before);
    EXPECT_EQ(FindDlgOf(*form)->Text(), "furto");

    FindDlgOf(*form)->findButton->click();
    EXPECT_TRUE(FindDlgOf(*form)->isHidden());
    ButtonOf(*form, "bFind")->click();  // ends the search
    EXPECT_TRUE(FindDlgOf(*form)->isHidden());
    ButtonOf(*form, "bFind")->click();
    EXPECT_TRUE(FindDlgOf(*form)->isVisible());
    EXPECT_EQ(FindDlgOf(*form)->textField->text(), "furto");
}

TEST_F(SearchModeTest, TheFindDialogOffersOnlyATextTheAccentAndWholeWordChoicesAFindAndACancelButton) {
    FindDialog& dialog = *FindDlgOf(*form);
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
    ButtonOf(*form, "bFind")->click();
    FindDlgOf(*form)->ignoreAccentsBox->setChecked(true);
    FindDlgOf(*form)->findButton->click();
    EXPECT_EQ(messages.reports.size(), 1u);
    EXPECT_EQ(FindingOf(*form)->text(), kBanner + "\"especies\"");
    EXPECT_EQ(DisplayTreeOf(*form)->currentItem()->text(0), "PARTE GERAL");
    DisplayTreeOf(*form)->setCurrentItem(Find(*DisplayTreeOf(*form), "CAPÍTULO I"));
    EXPECT_EQ(MarkedRuns(*HtmlOf(*form)), QStringList{"espécies"});

    ButtonOf(*form, "bFind")->click();  // ends the search
    ButtonOf(*form, "bFind")->click();
    EXPECT_TRUE(FindDlgOf(*form)->IgnoreAccents());
}

TEST_F(SearchModeTest, ALetterTypedWithACombiningAccentIsSearchedForAsTheComposedLetter) {
    FindDlgOf(*form)->textField->setText(QString::fromUtf8("feminici\u0301dio"));
    EXPECT_EQ(form->FindText(), "feminic\xED" "dio");
}

TEST_F(SearchModeTest, TheFindDialogLeavesTheWindowUsableEnterFindsAndEscapeCancels) {
    ButtonOf(*form, "bFind")->click();
    FindDialog& dialog = *FindDlgOf(*form);
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTreeWidgetItem* second = DisplayTreeOf(*form)->topLevelItem(1);
    QTest::mouseClick(DisplayTreeOf(*form)->viewport(), Qt::LeftButton, {},
                      DisplayTreeOf(*form)->visualItemRect(second).center());
    EXPECT_EQ(DisplayTreeOf(*form)->currentItem(), second);
    EXPECT_TRUE(dialog.isVisible());

    dialog.textField->setText("furto");
    QTest::keyClick(dialog.textField, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_TRUE(FindingOf(*form)->isHidden());

    ButtonOf(*form, "bFind")->click();
    QTest::keyClick(dialog.textField, Qt::Key_Return);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(FindingOf(*form)->text(), kBanner + "\"furto\"");
}

TEST_F(SearchModeTest, AMissingIndexDuringASearchIsReportedAfterTheCleanUpAndLeavesTheBannerAndViewer) {
    DisplayTreeOf(*form)->setCurrentItem(DisplayTreeOf(*form)->topLevelItem(1));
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
    EXPECT_EQ(DisplayTreeOf(*form)->topLevelItemCount(), 0);
    EXPECT_EQ(Shown(), shown);
    EXPECT_TRUE(FindingOf(*form)->isHidden());
    EXPECT_EQ(ButtonOf(*form, "bFind")->text(), "&Localizar");
    ExpectUnlocked();
}

// Everything a user could do to the window, delivered as the window system
// would while the search yields.
void TryToInterfere(TformCivil& form) {
    // QTest warns of every event that a disabled control drops: here that is the point.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    TurnWheel(*HtmlOf(form)->viewport(), -120);
    TurnWheel(form, -120);
    TurnWheel(*CodeListOf(form), -120);
    QTest::keyClick(CodeListOf(form), Qt::Key_Down);
    QTest::keyClick(DisplayTreeOf(form), Qt::Key_Down);
    // Key presses go to the active window; make it the main one.
    form.activateWindow();
    QTest::keyClick(&form, Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QTest::mouseClick(ButtonOf(form, "bFind"), Qt::LeftButton);
    QTest::keyClick(ButtonOf(form, "bFind"), Qt::Key_Space);
    QTest::mouseClick(CodeListOf(form), Qt::LeftButton);
    QTest::keyClick(FindDlgOf(form)->textField, Qt::Key_Return);
    QTest::mouseClick(FindDlgOf(form)->findButton, Qt::LeftButton);
    qInstallMessageHandler(previous);
}

// The same, queued before the search starts.
void QueueInterference(TformCivil& form) {
    QCoreApplication::postEvent(CodeListOf(form), new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    QCoreApplication::postEvent(DisplayTreeOf(form), new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    for (QWidget* target : {static_cast<QWidget*>(&form), HtmlOf(form)->viewport(), static_cast<QWidget*>(CodeListOf(form))}) {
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
        if (form->InSearchMode()) ButtonOf(*form, "bFind")->click();
        // A tall section at the top, so that a wheel turn would show.
        std::string tall = "<p>alto</p>";
        for (int i = 0; i < 200; ++i) tall += "<p>linha</p>";
        HtmlOf(*form)->LoadHtml(tall);
        const QString treeBefore = Outline(*DisplayTreeOf(*form));

        int interferences = 0;
        QTimer interfere;
        interfere.setInterval(0);
        QObject::connect(&interfere, &QTimer::timeout, [&] {
            if (status.isHidden()) return;
            ++interferences;
            TryToInterfere(*form);
        });
        ButtonOf(*form, "bFind")->click();
        FindDlgOf(*form)->textField->setText(c.find);
        QueueInterference(*form);
        interfere.start();
        FindDlgOf(*form)->findButton->click();
        interfere.stop();

        EXPECT_GE(interferences, c.yields);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(CodeListOf(*form)->currentIndex(), 0);
        EXPECT_TRUE(FindDlgOf(*form)->isHidden());
        if (c.find == "furto") {
            EXPECT_TRUE(form->InSearchMode());
            EXPECT_EQ(Outline(*DisplayTreeOf(*form)), "+PARTE GERAL\n  TÍTULO I\n    Art. 1º\n  TÍTULO II\n"
                                                   "    CAPÍTULO I\n      Art. 2º\n");
            EXPECT_EQ(DisplayTreeOf(*form)->currentItem(), DisplayTreeOf(*form)->topLevelItem(0));
        } else {
            EXPECT_FALSE(form->InSearchMode());
            EXPECT_EQ(Outline(*DisplayTreeOf(*form)), treeBefore);
            EXPECT_TRUE(Shown().startsWith("alto"));
        }
        EXPECT_EQ(HtmlOf(*form)->VerticalPosition(), 0);
        ExpectUnlocked();
        EXPECT_TRUE(messages.reports.empty());
    }
    // The same input once the search is over does reach the window.
    QTest::keyClick(CodeListOf(*form), Qt::Key_Down);
    EXPECT_EQ(CodeListOf(*form)->currentIndex(), 1);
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
