// Following the links of the text in the main window over both codes
// imported from the government's compiled pages in the shared corpus, and
// coming back.
#include "app/commands/reader_tools.h"
#include "app/window/tree_copy.h"
#include "app/viewer/viewer_links.h"
#include "real_codes_window.h"
#include "window_controls.h"

#include <QComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>

namespace cp::test {
namespace {

class LinksRealCodesTest : public RealCodesWindowTest {
protected:
    void SetUp() override {
        if (!WriteRealCodes()) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
        OpenActive();
    }
    QString Current() const { return FromCp1252(Cp1252View(HeadingOf(*DisplayTreeOf(*window)->currentItem()))); }

    // The first link of the shown section with these words (or words that begin so).
    std::optional<ViewerLink> LinkWithWords(const QString& words, bool prefix = false) const {
        const QTextDocument& document = *HtmlOf(*window)->document();
        for (const ViewerLink& link : LinksOf(document)) {
            QTextCursor cursor(const_cast<QTextDocument*>(&document));
            cursor.setPosition(link.begin);
            cursor.setPosition(link.end, QTextCursor::KeepAnchor);
            if (cursor.selectedText() == words || (prefix && cursor.selectedText().startsWith(words))) return link;
        }
        return std::nullopt;
    }

    // Scrolls the link's line to `fromTop` pixels below the top of the view
    // and clicks it there; the view's position before the click.
    int ClickLink(const ViewerLink& link, int fromTop) {
        HtmlViewer& viewer = *HtmlOf(*window);
        QTextCursor cursor(viewer.document());
        cursor.setPosition(link.begin + 1);
        viewer.SetVerticalPosition(viewer.VerticalPosition() + viewer.cursorRect(cursor).top() - fromTop);
        const int position = viewer.VerticalPosition();
        const QRect rect = viewer.cursorRect(cursor);
        QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, rect.center());
        return position;
    }

    void PressBack() { QTest::keyClick(window.get(), Qt::Key_Left, Qt::AltModifier); }
};

TEST_F(LinksRealCodesTest, ClickingArt16InArt46ShowsArt16AndAltLeftReturnsToTheSameLine) {
    ReaderToolsOf(*window)->GoToArticle("CPP 46");
    ASSERT_EQ(Current(), "Art. 46");
    const std::optional<ViewerLink> link = LinkWithWords("art. 16");
    ASSERT_TRUE(link);
    const int position = ClickLink(*link, 40);

    EXPECT_EQ(Current(), "Art. 16");
    EXPECT_TRUE(Shown().contains(QStringLiteral("Art. 16.")));
    EXPECT_TRUE(messages.errors.isEmpty());

    PressBack();
    EXPECT_EQ(Current(), "Art. 46");
    EXPECT_EQ(HtmlOf(*window)->VerticalPosition(), position);
    EXPECT_TRUE(LinkWithWords("art. 16"));

    QTest::keyClick(window.get(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Current(), "Art. 16");
}

TEST_F(LinksRealCodesTest, AReferenceToThePenalCodeShowsItsArticleSelectedAndBackComesToTheProcedureCode) {
    ReaderToolsOf(*window)->GoToArticle("CPP 387");
    ASSERT_EQ(CodeListOf(*window)->currentIndex(), 1);
    const std::optional<ViewerLink> link =
        LinkWithWords("arts. 59 e 60 do Decreto-Lei no 2.848, de 7 de dezembro de 1940 - Código Penal");
    ASSERT_TRUE(link);
    const QString tip = ReaderToolsOf(*window)->ProgramLinkToolTip(QUrl(link->address));
    EXPECT_TRUE(tip.startsWith(QStringLiteral("art. 59 do Código Penal: O juiz, atendendo à culpabilidade"))) << tip.toStdString();
    const int position = ClickLink(*link, 60);

    EXPECT_EQ(CodeListOf(*window)->currentIndex(), 0);
    EXPECT_TRUE(Current().startsWith(QStringLiteral("Art. 59"))) << Current().toStdString();
    const QString selected = HtmlOf(*window)->textCursor().selectedText();
    EXPECT_TRUE(selected.startsWith(QStringLiteral("Art. 59"))) << selected.toStdString();
    EXPECT_TRUE(selected.contains(QStringLiteral("IV - a substituição da pena privativa da liberdade")));

    PressBack();
    EXPECT_EQ(CodeListOf(*window)->currentIndex(), 1);
    EXPECT_EQ(Current(), "Art. 387");
    EXPECT_EQ(HtmlOf(*window)->VerticalPosition(), position);
}

TEST_F(LinksRealCodesTest, APartCitedGoesToItsLineWithThePartSelected) {
    CodeListOf(*window)->setCurrentIndex(0);
    ReaderToolsOf(*window)->GoToArticle("121-A");
    // "VIII do § 2º do art. 121"
    const std::optional<ViewerLink> link = LinkWithWords(QStringLiteral("VIII do "), true);
    ASSERT_TRUE(link);
    ClickLink(*link, 20);
    EXPECT_TRUE(Current().startsWith(QStringLiteral("Art. 121 "))) << Current().toStdString();
    const QTextCursor selection = HtmlOf(*window)->textCursor();
    EXPECT_TRUE(selection.selectedText().startsWith(QStringLiteral("VIII"))) << selection.selectedText().toStdString();
    // Its first line in the upper third of the view, or the § 2º it hangs from above it.
    EXPECT_TRUE(PlacedByTheScrollingRule(*HtmlOf(*window), selection.selectionStart(),
                                         HtmlOf(*window)->document()->find(QStringLiteral("\u00A7 2\u00BA")).selectionStart()));
}

// CPP Art. 474 cites "Capítulo III do Título VII do Livro I deste Código".
TEST_F(LinksRealCodesTest, ALinkToAHeadingIsNamedByTheHeadingInItsToolTip) {
    ReaderToolsOf(*window)->GoToArticle("CPP 474");
    const std::optional<ViewerLink> link = LinkWithWords(QStringLiteral("Capítulo III do Título VII do Livro I"), true);
    ASSERT_TRUE(link);
    EXPECT_EQ(ReaderToolsOf(*window)->ProgramLinkToolTip(QUrl(link->address)),
              QStringLiteral("Capítulo III do Título VII do Livro I do Código de Processo Penal: "
                             "CAPÍTULO III - DO INTERROGATÓRIO DO ACUSADO"));
}

TEST_F(LinksRealCodesTest, APageLinkThatLeadsNowhereDoesNothing) {
    CodeListOf(*window)->setCurrentIndex(1);
    const QString before = Current();
    HtmlOf(*window)->FollowLink(QUrl(QStringLiteral("#livroitituloix")));
    EXPECT_EQ(Current(), before);
    EXPECT_TRUE(messages.errors.isEmpty());
}

}  // namespace
}  // namespace cp::test
