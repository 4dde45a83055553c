// Ir para artigo and Copiar com referência in the main window over both codes
// imported from the government's compiled pages in the shared corpus.
#include "app/reader_tools.h"
#include "app/tree_copy.h"
#include "code_import.h"
#include "corpus_pages.h"
#include "output_fakes.h"

#include <QComboBox>
#include <QTextCursor>

#include <array>
#include <memory>

namespace cp::test {
namespace {

class RealCodesToolsTest : public OutputWindowTest {
protected:
    static void SetUpTestSuite() {
        const std::string penal = ReadCorpusFile(kPenalPage);
        const std::string procedure = ReadCorpusFile(kProcedurePage);
        if (penal.empty() || procedure.empty()) return;
        codes_ = std::make_unique<std::array<ImportedCode, 2>>();
        (*codes_)[0] = ImportCodePage(penal);
        (*codes_)[1] = ImportCodePage(procedure);
    }
    static void TearDownTestSuite() { codes_.reset(); }
    void SetUp() override {
        if (!codes_) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
        directory.Write("cpenal.htm", (*codes_)[0].document);
        directory.Write("cpenal.idx", (*codes_)[0].index);
        directory.Write("cpropenal.htm", (*codes_)[1].document);
        directory.Write("cpropenal.idx", (*codes_)[1].index);
        OpenWithFakes();
    }
    QString Current() const { return FromCp1252(HeadingOf(*window->DisplayTree->currentItem())); }

    static std::unique_ptr<std::array<ImportedCode, 2>> codes_;
};

std::unique_ptr<std::array<ImportedCode, 2>> RealCodesToolsTest::codes_;

TEST_F(RealCodesToolsTest, OneStepReachesArt121AndArt41OfTheProcedureCode) {
    window->readerTools->GoToArticle("121");
    EXPECT_EQ(Current(), "Art. 121 - Homicídio simples");
    EXPECT_TRUE(Shown().contains("Matar alguem"));

    window->readerTools->GoToArticle("CPP 41");
    EXPECT_EQ(window->cCodigo->currentIndex(), 1);
    EXPECT_EQ(Current(), "Art. 41");
    EXPECT_TRUE(Shown().contains("A denúncia ou queixa"));
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(RealCodesToolsTest, ArticlesTheProcedureCodeLacksAreReported) {
    for (const QString typed : {"CPP 194", "CPP 611"}) {
        messages.errors.clear();
        window->readerTools->GoToArticle(typed);
        EXPECT_EQ(messages.errors, QStringList{"Artigo não encontrado: " + typed});
    }
    EXPECT_EQ(window->cCodigo->currentIndex(), 0);
}

TEST_F(RealCodesToolsTest, AParagraphIsScrolledToTheTop) {
    window->resize(640, 420);
    window->readerTools->GoToArticle("155 § 4º");
    EXPECT_EQ(Current(), "Art. 155 - Furto");
    ASSERT_GT(window->html->VerticalPosition(), 0);
    const QTextCursor paragraph = window->html->document()->find("§ 4º");
    ASSERT_FALSE(paragraph.isNull());
    const int top = window->html->cursorRect(paragraph).top();
    EXPECT_GE(top, -2);
    EXPECT_LE(top, 10);
}

TEST_F(RealCodesToolsTest, TheReferenceAddressCarriesThePagesAnchor) {
    window->readerTools->GoToArticle("CPP 41");
    window->readerTools->CopyWithReference();
    ASSERT_EQ(clipboard.texts.size(), 1);
    EXPECT_TRUE(clipboard.texts[0].contains("A denúncia ou queixa"));
    EXPECT_TRUE(clipboard.texts[0].endsWith(
        "\r\n\r\nCódigo de Processo Penal (Decreto-Lei nº 3.689, de 3 de outubro de 1941), art. 41\r\n"
        "https://www.planalto.gov.br/ccivil_03/decreto-lei/Del3689Compilado.htm#art41\r\n"));
}

}  // namespace
}  // namespace cp::test
