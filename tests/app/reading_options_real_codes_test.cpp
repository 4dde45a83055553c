// What reads an article's parts in the viewer, with the reading options that
// change what it shows: amendment notes hidden, struck wording hidden, both.
// Over both codes and their earlier wordings imported from the shared corpus.
#include "wording_chain_building.h"
#include "app/commands/reader_tools.h"
#include "app/commands/viewer_commands.h"
#include "app/commands/wording_commands.h"
#include "app/dialogs/wordings_panel.h"
#include "real_codes_window.h"
#include "wording_pages.h"
#include "wordings/wordings_file.h"
#include "window_controls.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>

#include <array>
#include <memory>
#include <string>

namespace cp::test {
namespace {

struct ReadingOptions {
    const char* name;
    bool hideNotes;
    bool hideStruck;
};

const ReadingOptions kOptions[] = {
    {"NotesHidden", true, false},
    {"StruckHidden", false, true},
    {"BothHidden", true, true},
};

class ReadingOptionsTest : public RealCodesWindowTest, public testing::WithParamInterface<ReadingOptions> {
protected:
    static void SetUpTestSuite() {
        const ImportedCorpusCodes* codes = CorpusCodes();
        const std::string pages[2] = {ReadCorpusFile(kPenalWordingPage), ReadCorpusFile(kProcedureWordingPage)};
        if (!codes || pages[0].empty() || pages[1].empty()) return;
        wordings_ = std::make_unique<std::array<std::string, 2>>();
        const std::vector<ImportedCode> compiled = {*codes->penal, *codes->procedure};
        for (int code = 0; code < 2; ++code) {
            const ImportedWordingPage page = ImportWordingPage(pages[code], compiled);
            (*wordings_)[code] = WriteWordingsFile(
                BuildCodeWordings(*Code::FromItem(code), BuildCodeParts(page.page), BuildCodeParts(compiled[code].document)),
                {"del2848.htm", 0, "", "2025-10-27", "", ""});
        }
    }
    static void TearDownTestSuite() { wordings_.reset(); }

    void SetUp() override {
        if (!wordings_ || !WriteRealCodes()) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
        directory.Write("cpenal.red", (*wordings_)[0]);
        directory.Write("cpropenal.red", (*wordings_)[1]);
        OpenWithFakes().resize(640, 420);
        ActionOf(*window, "hideNotes")->setChecked(GetParam().hideNotes);
        ActionOf(*window, "hideRevoked")->setChecked(GetParam().hideStruck);
    }

    QString Selected() const { return HtmlOf(*window)->textCursor().selectedText().replace(QChar(0xA0), ' '); }

    // The selection from the first occurrence of `from` through the first
    // of `to` after it.
    void Select(const QString& from, const QString& to) {
        QTextCursor selection = HtmlOf(*window)->document()->find(from);
        ASSERT_FALSE(selection.isNull()) << from.toStdString();
        const QTextCursor last = HtmlOf(*window)->document()->find(to, selection.selectionStart());
        ASSERT_FALSE(last.isNull()) << to.toStdString();
        selection.setPosition(last.selectionEnd(), QTextCursor::KeepAnchor);
        HtmlOf(*window)->setTextCursor(selection);
    }

    // The citation line of Copiar com referência, the law's name left out.
    QString CitedSelection() {
        clipboard.texts.clear();
        ReaderToolsOf(*window)->CopyWithReference();
        if (clipboard.texts.size() != 1) return {};
        const QStringList lines = clipboard.texts[0].split("\r\n");
        if (lines.size() < 3) return {};
        const QString citation = lines[lines.size() - 3];
        return citation.left(citation.indexOf(" (Decreto-Lei"));
    }

    static std::unique_ptr<std::array<std::string, 2>> wordings_;
};

std::unique_ptr<std::array<std::string, 2>> ReadingOptionsTest::wordings_;

struct GoToCase {
    const char* typed;
    int code;
    const char* selectionStart;
    const char* selectionEnd;
};

TEST_P(ReadingOptionsTest, IrParaSelectsExactlyThePartAndScrollsToIt) {
    const GoToCase cases[] = {
        {"cp 155 § 4º I", 0, "I - com destruição", "obstáculo à subtração da coisa;"},
        {"cp 155 § 4º", 0, "§ 4º - A pena", "mediante concurso de duas ou mais pessoas."},
        {"cpp 316 parágrafo único", 1, "Parágrafo único. Decretada a prisão", "sob pena de tornar a prisão ilegal."},
        // Its words "art. 110 do Código Penal" are struck.
        {"cpp 336 parágrafo único", 1, "Parágrafo único.", "depois da sentença condenatória ("},
    };
    for (const GoToCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ReaderToolsOf(*window)->GoToArticle(QString::fromUtf8(c.typed));
        EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.join('|').toStdString();
        EXPECT_EQ(CodeListOf(*window)->currentIndex(), c.code);
        const QString selected = Selected();
        EXPECT_TRUE(selected.startsWith(QString::fromUtf8(c.selectionStart))) << selected.left(60).toStdString();
        // The part's own words end it: the notes the option hides are not shown.
        const QString end = QString::fromUtf8(c.selectionEnd);
        EXPECT_TRUE(selected.contains(end)) << selected.right(80).toStdString();
        if (GetParam().hideNotes) {
            EXPECT_FALSE(selected.contains("(Inclu") || selected.contains("(Reda")) << selected.toStdString();
        }
        if (GetParam().hideStruck) {
            EXPECT_FALSE(selected.contains("art. 110 do Código Penal"));
        }
        // Its first line whole in the upper third of the view, or as near as the section lets it.
        EXPECT_TRUE(PlacedByTheScrollingRule(*HtmlOf(*window), HtmlOf(*window)->textCursor().selectionStart()));
    }
}

TEST_P(ReadingOptionsTest, CopiarComReferenciaCitesThePartThatHoldsTheSelection) {
    const struct {
        const char* typed;
        const char* from;
        const char* to;
        const char* citation;
    } cases[] = {
        {"cp 155", "com destruição", "obstáculo", "art. 155, § 4º, I, do Código Penal"},
        {"cp 155", "com destruição", "mediante concurso", "art. 155, § 4º, I a IV, do Código Penal"},
        {"cpp 316", "Decretada a prisão", "noventa", "art. 316, parágrafo único, do Código de Processo Penal"},
        {"cpp 336", "Este dispositivo", "condenatória", "art. 336, parágrafo único, do Código de Processo Penal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        ReaderToolsOf(*window)->GoToArticle(QString::fromUtf8(c.typed));
        Select(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        EXPECT_EQ(CitedSelection(), QString::fromUtf8(c.citation));
    }
}

// The heads above an alínea read as the text view shows them.
TEST_P(ReadingOptionsTest, CopiarComReferenciaPutsTheHeadsAsTheReadingOptionsLeaveThem) {
    ReaderToolsOf(*window)->GoToArticle("cp 7º, II, b");
    clipboard.texts.clear();
    ReaderToolsOf(*window)->CopyWithReference();
    ASSERT_EQ(clipboard.texts.size(), 1);
    const QString copied = clipboard.texts[0].left(clipboard.texts[0].indexOf("\r\n\r\n"));
    EXPECT_TRUE(copied.startsWith("Art. 7º - Ficam sujeitos à lei brasileira, embora cometidos no estrangeiro:\r\n"
                                  "II - os crimes:\r\n"
                                  "b) praticados por brasileiro;"))
        << copied.toStdString();
    EXPECT_EQ(copied.contains("(Inclu"), !GetParam().hideNotes) << copied.toStdString();
}

TEST_P(ReadingOptionsTest, RedacoesOpensForThePartUnderTheCaret) {
    const struct {
        const char* typed;
        const char* caretAt;
        const char* heading;
    } cases[] = {
        {"cp 157", "Se da violência resulta:", "art. 157, § 3º"},
        {"cp 155", "com destruição", "art. 155, § 4º, I"},
        {"cpp 316", "Decretada a prisão", "art. 316, parágrafo único"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caretAt);
        ReaderToolsOf(*window)->GoToArticle(QString::fromUtf8(c.typed));
        QTextCursor caret = HtmlOf(*window)->document()->find(QString::fromUtf8(c.caretAt));
        ASSERT_FALSE(caret.isNull());
        caret.clearSelection();
        HtmlOf(*window)->setTextCursor(caret);
        ActionOf(*window, "wordings")->trigger();
        EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.join('|').toStdString();
        ASSERT_TRUE(WordingsPanelOf(*window));
        ASSERT_TRUE(WordingsPanelOf(*window)->isVisible());
        const QString heading = WordingsPanelOf(*window)->heading->text().remove(QRegularExpression("<[^>]*>"));
        EXPECT_EQ(heading, QStringLiteral("Redações do ") + QString::fromUtf8(c.heading));
    }
}

INSTANTIATE_TEST_SUITE_P(Options, ReadingOptionsTest, testing::ValuesIn(kOptions),
                         [](const testing::TestParamInfo<ReadingOptions>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cp::test
