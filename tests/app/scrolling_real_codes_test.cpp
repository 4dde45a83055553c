// The one scrolling rule over the real codes imported from the shared
// corpus: F3's mark and a part reached by Ir para stand whole in the upper
// third of the view, an inciso with the paragraph it hangs from above it.
#include "app/dialogs/find_dialog.h"
#include "app/commands/reader_tools.h"
#include "real_codes_window.h"
#include "window_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextCursor>

namespace cp::test {
namespace {

class ScrollingRealCodesTest : public RealCodesWindowTest {
protected:
    void SetUp() override {
        if (!WriteRealCodes()) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
        OpenActive();
    }
};

TEST_F(ScrollingRealCodesTest, EveryMarkF3ReachesStandsWholeInTheUpperThird) {
    FindDlgOf(*window)->textField->setText(QStringLiteral("furto"));
    window->FindDlgFind();
    ASSERT_TRUE(window->InSearchMode());
    int reached = 0;
    for (int press = 0; press < 12; ++press) {
        QTest::keyClick(HtmlOf(*window), Qt::Key_F3);
        const QTextCursor mark = HtmlOf(*window)->textCursor();
        if (!mark.hasSelection()) continue;
        ++reached;
        EXPECT_TRUE(PlacedByTheScrollingRule(*HtmlOf(*window), mark.selectionStart())) << press;
    }
    EXPECT_GT(reached, 6);
}

TEST_F(ScrollingRealCodesTest, AnIncisoReachedByIrParaHasItsParagraphsHeadAboveIt) {
    for (const char* typed : {"cp 155, \xC2\xA7 4\xC2\xBA, I", "cpp 386, VII", "cp 157, \xC2\xA7 2\xC2\xBA"}) {
        SCOPED_TRACE(typed);
        ReaderToolsOf(*window)->GoToArticle(QString::fromUtf8(typed));
        const QTextCursor part = HtmlOf(*window)->textCursor();
        ASSERT_TRUE(part.hasSelection());
        EXPECT_TRUE(PlacedByTheScrollingRule(*HtmlOf(*window), part.selectionStart()));
    }
    // § 4º's words up to its colon are in view above its inciso I.
    ReaderToolsOf(*window)->GoToArticle(QStringLiteral("cp 155, § 4º, I"));
    const QTextCursor head = HtmlOf(*window)->document()->find(
        QRegularExpression(QStringLiteral("dois[\\s\\x{00A0}]+a[\\s\\x{00A0}]+oito[\\s\\x{00A0}]+anos")));
    ASSERT_FALSE(head.isNull());
    EXPECT_GE(HtmlOf(*window)->cursorRect(head).top(), 0);
}

}  // namespace
}  // namespace cp::test
