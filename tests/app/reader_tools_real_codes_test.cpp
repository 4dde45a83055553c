// Ir para artigo and Copiar com referência in the main window over both codes
// imported from the government's compiled pages in the shared corpus.
#include "app/dialogs/find_dialog.h"
#include "app/commands/reader_tools.h"
#include "app/window/tree_copy.h"
#include "app/commands/viewer_commands.h"
#include "code_import.h"
#include "corpus_pages.h"
#include "output_fakes.h"
#include "window_controls.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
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
    QString Current() const { return FromCp1252(Cp1252View(HeadingOf(*DisplayTreeOf(*window)->currentItem()))); }

    // Ir para `typed`, which selects the part; then, when `from` is given, the
    // selection from that text through `to`.
    void GoToAndSelect(const char* typed, const char* from, const char* to) {
        ReaderToolsOf(*window)->GoToArticle(QString::fromUtf8(typed));
        if (!from) return;
        QTextCursor selection = HtmlOf(*window)->document()->find(QString::fromUtf8(from));
        const QTextCursor last = HtmlOf(*window)->document()->find(QString::fromUtf8(to), selection);
        ASSERT_FALSE(selection.isNull() || last.isNull()) << typed;
        selection.setPosition(last.selectionEnd(), QTextCursor::KeepAnchor);
        HtmlOf(*window)->setTextCursor(selection);
    }

    static std::unique_ptr<std::array<ImportedCode, 2>> codes_;
};

std::unique_ptr<std::array<ImportedCode, 2>> RealCodesToolsTest::codes_;

TEST_F(RealCodesToolsTest, OneStepReachesArt121AndArt41OfTheProcedureCode) {
    ReaderToolsOf(*window)->GoToArticle("121");
    EXPECT_EQ(Current(), "Art. 121 - Homicídio simples");
    EXPECT_TRUE(Shown().contains("Matar alguem"));

    ReaderToolsOf(*window)->GoToArticle("CPP 41");
    EXPECT_EQ(CodeListOf(*window)->currentIndex(), 1);
    EXPECT_EQ(Current(), "Art. 41");
    EXPECT_TRUE(Shown().contains("A denúncia ou queixa"));
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(RealCodesToolsTest, ArticlesTheProcedureCodeLacksAreReported) {
    const std::pair<QString, QString> cases[] = {
        {"CPP 194", "Artigo não encontrado: art. 194 do Código de Processo Penal\nO Código Penal tem o art. 194."},
        {"CPP 611", "Artigo não encontrado: art. 611 do Código de Processo Penal"},
    };
    for (const auto& [typed, message] : cases) {
        messages.errors.clear();
        ReaderToolsOf(*window)->GoToArticle(typed);
        EXPECT_EQ(messages.errors, QStringList{message});
    }
    EXPECT_EQ(CodeListOf(*window)->currentIndex(), 0);
}

TEST_F(RealCodesToolsTest, AParagraphIsScrolledIntoTheUpperThird) {
    window->resize(640, 420);
    ReaderToolsOf(*window)->GoToArticle("155 § 4º");
    EXPECT_EQ(Current(), "Art. 155 - Furto");
    ASSERT_GT(HtmlOf(*window)->VerticalPosition(), 0);
    const QTextCursor paragraph = HtmlOf(*window)->document()->find("§ 4º");
    ASSERT_FALSE(paragraph.isNull());
    EXPECT_TRUE(PlacedByTheScrollingRule(*HtmlOf(*window), paragraph.selectionStart()));
    EXPECT_GT(HtmlOf(*window)->cursorRect(paragraph).top(), 0) << "with some of the text before it";
}

struct PartCase {
    const char* typed;
    int code;
    const char* heading;
    const char* selectionStart;  // "": the article alone, nothing selected
    const char* selectionHolds;
};

TEST_F(RealCodesToolsTest, EachFormReachesItsPartSelectedWithItsSubparts) {
    const PartCase cases[] = {
        {"155, § 4º, I", 0, "Art. 155 - Furto", "I - com destruição", "obstáculo à subtração da coisa;"},
        {"CP, art. 155, § 4º, I", 0, "Art. 155 - Furto", "I - com destruição", "coisa;"},
        {"art. 155, § 4º, I, do Código Penal", 0, "Art. 155 - Furto", "I - com destruição", "coisa;"},
        {"§ 4º do art. 155", 0, "Art. 155 - Furto", "§ 4º - A pena", "IV - mediante concurso"},
        {"121 A", 0, "Art. 121-A - Feminicídio", "", ""},
        {"Código Penal 155", 0, "Art. 155 - Furto", "", ""},
        {"cp 121 § 2º-A", 0, "Art. 121 - Homicídio simples", "§ 2o-A", "Revogado"},  // a raised o, as shown
        {"art. 2º, parágrafo único", 0, "Art. 2º - Lei penal no tempo", "Parágrafo único", "sentença condenatória"},
        {"cpp 386, VII", 1, "Art. 386", "VII", "suficiente para a condenação"},
        {"cpp 3º-B, XIV", 1, "Art. 3º-B", "XIV", "XIV"},
        {"cpp 78 II", 1, "Art. 78", "Il - no concurso", "mesma categoria"},
    };
    for (const PartCase& c : cases) {
        messages.errors.clear();
        ReaderToolsOf(*window)->GoToArticle(QString::fromUtf8(c.typed));
        EXPECT_TRUE(messages.errors.isEmpty()) << c.typed << messages.errors.join("|").toStdString();
        EXPECT_EQ(CodeListOf(*window)->currentIndex(), c.code) << c.typed;
        EXPECT_EQ(Current(), QString::fromUtf8(c.heading)) << c.typed;
        const QString selected = HtmlOf(*window)->textCursor().selectedText().replace(QChar(0xA0), ' ');
        if (!*c.selectionStart) {
            EXPECT_TRUE(selected.isEmpty()) << c.typed;
            continue;
        }
        EXPECT_TRUE(selected.startsWith(QString::fromUtf8(c.selectionStart))) << c.typed << " " << selected.left(40).toStdString();
        EXPECT_TRUE(selected.contains(QString::fromUtf8(c.selectionHolds))) << c.typed;
    }
}

TEST_F(RealCodesToolsTest, ThePartSelectedStartsBelowItsRubricaAndEndsWithItsLastSubpart) {
    window->resize(640, 420);
    ReaderToolsOf(*window)->GoToArticle("155 § 4º");
    const QString selected = HtmlOf(*window)->textCursor().selectedText().replace(QChar(0xA0), ' ');
    EXPECT_TRUE(selected.startsWith("§ 4º - A pena")) << selected.left(30).toStdString();
    EXPECT_FALSE(selected.contains("Furto qualificado"));
    EXPECT_TRUE(selected.contains("(Incluído pela Lei nº 15.181, de 2025)"));
    EXPECT_FALSE(selected.contains("§ 4º-A"));
    ButtonOf(*window, "bCopy")->click();
    ASSERT_EQ(clipboard.texts.size(), 1);
    EXPECT_TRUE(clipboard.texts[0].startsWith("§ 4º - A pena")) << clipboard.texts[0].left(30).toStdString();
}

TEST_F(RealCodesToolsTest, AMissNamesWhatIsMissingAndChangesNothing) {
    ReaderToolsOf(*window)->GoToArticle("121");
    const std::pair<const char*, const char*> cases[] = {
        {"cp 155 § 9º", "Dispositivo não encontrado: art. 155, § 9º, do Código Penal"},
        {"cpp 155 § 4º", "Dispositivo não encontrado: art. 155, § 4º, do Código de Processo Penal\n"
                         "O Código Penal tem o art. 155, § 4º."},
        {"CPP 194", "Artigo não encontrado: art. 194 do Código de Processo Penal\nO Código Penal tem o art. 194."},
        {"155, § 4º, XX", "Dispositivo não encontrado: art. 155, § 4º, XX, do Código Penal"},
    };
    for (const auto& [typed, message] : cases) {
        messages.errors.clear();
        ReaderToolsOf(*window)->GoToArticle(QString::fromUtf8(typed));
        EXPECT_EQ(messages.errors, QStringList{QString::fromUtf8(message)}) << typed;
        EXPECT_EQ(CodeListOf(*window)->currentIndex(), 0);
        EXPECT_EQ(Current(), "Art. 121 - Homicídio simples");
    }
}

TEST_F(RealCodesToolsTest, TheReferenceAddressCarriesThePagesAnchor) {
    ReaderToolsOf(*window)->GoToArticle("CPP 41");
    ReaderToolsOf(*window)->CopyWithReference();
    ASSERT_EQ(clipboard.texts.size(), 1);
    EXPECT_TRUE(clipboard.texts[0].contains("A denúncia ou queixa"));
    EXPECT_TRUE(clipboard.texts[0].endsWith(
        "\r\n\r\nart. 41 do Código de Processo Penal (Decreto-Lei nº 3.689, de 3 de outubro de 1941)\r\n" +
        AvailableToday("https://www.planalto.gov.br/ccivil_03/decreto-lei/Del3689Compilado.htm#art41") + "\r\n"));
}


// What Copiar com referência puts before the empty line and the reference.
QString CopiedText(const QString& clipboardText) { return clipboardText.left(clipboardText.indexOf("\r\n\r\n")); }

void ExpectPastable(const QString& text) {
    EXPECT_FALSE(text.contains(QRegularExpression("[\\x{0300}-\\x{036F}]"))) << "a combining accent";
    EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C));
    for (const QString& line : text.split("\r\n")) {
        EXPECT_FALSE(line.isEmpty()) << "an empty line between paragraphs";
        EXPECT_EQ(line, line.trimmed()) << line.toStdString();
        EXPECT_FALSE(line.contains("  ") || line.contains(QChar::Nbsp)) << line.toStdString();
        EXPECT_FALSE(line.contains('\n') || line.contains('\r')) << line.toStdString();
    }
}

const QString kArt121A =
    "Feminicídio (Incluído pela Lei nº 14.994, de 2024)\r\n"
    "Art. 121-A. Matar mulher por razões da condição do sexo feminino: (Incluído pela Lei nº 14.994, de 2024)\r\n"
    "Pena – reclusão, de 20 (vinte) a 40 (quarenta) anos. (Incluído pela Lei nº 14.994, de 2024)\r\n"
    "§ 1º Considera-se que há razões da condição do sexo feminino quando o crime envolve: (Incluído pela Lei nº "
    "14.994, de 2024)\r\n"
    "I – violência doméstica e familiar; (Incluído pela Lei nº 14.994, de 2024)\r\n"
    "II – menosprezo ou discriminação à condição de mulher. (Incluído pela Lei nº 14.994, de 2024)\r\n"
    "§ 2º A pena do feminicídio é aumentada de 1/3 (um terço) até a metade se o crime é praticado: (Incluído pela "
    "Lei nº 14.994, de 2024)\r\n"
    "I – durante a gestação, nos 3 (três) meses posteriores ao parto ou se a vítima é a mãe ou a responsável por "
    "criança, adolescente ou pessoa com deficiência de qualquer idade; (Incluído pela Lei nº 14.994, de 2024)\r\n"
    "II – contra pessoa menor de 14 (catorze) anos, maior de 60 (sessenta) anos, com deficiência ou portadora de "
    "doenças degenerativas que acarretem condição limitante ou de vulnerabilidade física ou mental; (Incluído pela "
    "Lei nº 14.994, de 2024)\r\n"
    "III – na presença física ou virtual de descendente ou de ascendente da vítima; (Incluído pela Lei nº 14.994, de "
    "2024)\r\n"
    "IV – em descumprimento das medidas protetivas de urgência previstas nos incisos I, II e III do caput do art. 22 "
    "da Lei nº 11.340, de 7 de agosto de 2006 (Lei Maria da Penha); (Incluído pela Lei nº 14.994, de 2024)\r\n"
    "V – nas circunstâncias previstas nos incisos III, IV e VIII do § 2º do art. 121 deste Código. (Incluído pela Lei "
    "nº 14.994, de 2024)\r\n"
    "Coautoria (Incluído pela Lei nº 14.994, de 2024)\r\n"
    "§ 3º Comunicam-se ao coautor ou partícipe as circunstâncias pessoais elementares do crime previstas no § 1º "
    "deste artigo. (Incluído pela Lei nº 14.994, de 2024)";

TEST_F(RealCodesToolsTest, TheCitationCopyOfArt121AIsOneComposedLinePerParagraph) {
    window->resize(500, 400);  // a narrow view wraps every paragraph
    ReaderToolsOf(*window)->GoToArticle("121-A");
    ReaderToolsOf(*window)->CopyWithReference();
    ASSERT_EQ(clipboard.texts.size(), 1);
    EXPECT_EQ(CopiedText(clipboard.texts[0]), kArt121A);
    ExpectPastable(CopiedText(clipboard.texts[0]));
    EXPECT_TRUE(clipboard.texts[0].contains("\r\n\r\nart. 121-A do Código Penal (Decreto-Lei nº 2.848, de 7 de dezembro de 1940)"));
}

TEST_F(RealCodesToolsTest, TheCitationCopyOfASelectedParagraphGivesItsWordsAndOrdinals) {
    ReaderToolsOf(*window)->GoToArticle("155 § 4º");
    QTextCursor paragraph = HtmlOf(*window)->document()->find("A pena é de reclusão de dois a oito anos");
    ASSERT_FALSE(paragraph.isNull());
    paragraph.movePosition(QTextCursor::StartOfBlock);
    paragraph.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    HtmlOf(*window)->setTextCursor(paragraph);
    ReaderToolsOf(*window)->CopyWithReference();
    ASSERT_EQ(clipboard.texts.size(), 1);
    EXPECT_EQ(CopiedText(clipboard.texts[0]), "§ 4º - A pena é de reclusão de dois a oito anos, e multa, se o crime é cometido:");
    ExpectPastable(CopiedText(clipboard.texts[0]));

    // Begun inside a paragraph and ended inside the next: just those words.
    QTextCursor words = HtmlOf(*window)->document()->find("oito anos, e multa");
    const QTextCursor through = HtmlOf(*window)->document()->find("com destrui");
    words.setPosition(through.selectionEnd(), QTextCursor::KeepAnchor);
    HtmlOf(*window)->setTextCursor(words);
    ReaderToolsOf(*window)->CopyWithReference();
    EXPECT_EQ(CopiedText(clipboard.texts.back()), "oito anos, e multa, se o crime é cometido:\r\nI - com destrui");
}

TEST_F(RealCodesToolsTest, TheLeiSecaHidesEveryAmendmentNoteAndKeepsTheRevocations) {
    ActionOf(*window, "hideNotes")->setChecked(true);
    ReaderToolsOf(*window)->GoToArticle("121-A");
    EXPECT_FALSE(HtmlOf(*window)->toPlainText().contains("(Inclu"));
    ReaderToolsOf(*window)->CopyWithReference();
    const QString copied = CopiedText(clipboard.texts.back());
    EXPECT_FALSE(copied.contains("(Inclu"));
    EXPECT_TRUE(copied.startsWith("Feminicídio\r\nArt. 121-A. Matar mulher por razões da condição do sexo feminino:\r\n"));
    EXPECT_TRUE(copied.contains("(Lei Maria da Penha);")) << "the law's own parentheses stay";
    ExpectPastable(copied);

    ReaderToolsOf(*window)->GoToArticle("CPP 43");
    ReaderToolsOf(*window)->CopyWithReference();
    EXPECT_EQ(CopiedText(clipboard.texts.back()), "Art. 43. (Revogado).");

    // In the search too: no heading is found by a note's words alone.
    FindDlgOf(*window)->textField->setText("Lei nº 14.994");
    window->FindDlgFind();
    EXPECT_FALSE(window->InSearchMode());
    ActionOf(*window, "hideNotes")->setChecked(false);
    window->FindDlgFind();
    EXPECT_TRUE(window->InSearchMode());
}

// Ir para selects the part (or the selection runs from `from` through `to`);
// the copy puts the head of each part above it first, one line each.
TEST_F(RealCodesToolsTest, ThePartsCopyBeginsWithTheHeadsAboveItFromTheArticleDown) {
    struct HeadCase {
        const char* typed;
        const char* from;
        const char* to;
        const char* copied;
    };
    const HeadCase cases[] = {
        {"155, § 4º, I", nullptr, nullptr,
         "§ 4º - A pena é de reclusão de dois a oito anos, e multa, se o crime é cometido:\r\n"
         "I - com destruição ou rompimento de obstáculo à subtração da coisa;"},
        {"art. 7º, II, b", nullptr, nullptr,
         "Art. 7º - Ficam sujeitos à lei brasileira, embora cometidos no estrangeiro:\r\n"
         "II - os crimes:\r\n"
         "b) praticados por brasileiro; (Incluído pela Lei nº 7.209, de 1984)"},
        // A paragraph with no inciso has no head.
        {"155, § 1º", nullptr, nullptr,
         "§ 1º - A pena aumenta-se de um terço, se o crime é praticado durante o repouso noturno."},
        // A selection that holds the head already is copied as selected.
        {"155, § 4º", "§ 4º - A pena", "obstáculo à subtração da coisa;",
         "§ 4º - A pena é de reclusão de dois a oito anos, e multa, se o crime é cometido:\r\n"
         "I - com destruição ou rompimento de obstáculo à subtração da coisa;"},
        {"cpp 581, XV", nullptr, nullptr,
         "Art. 581. Caberá recurso, no sentido estrito, da decisão, despacho ou sentença:\r\n"
         "XV - que denegar a apelação ou a julgar deserta;"},
    };
    for (const HeadCase& c : cases) {
        ASSERT_NO_FATAL_FAILURE(GoToAndSelect(c.typed, c.from, c.to));
        clipboard.texts.clear();
        ReaderToolsOf(*window)->CopyWithReference();
        ASSERT_EQ(clipboard.texts.size(), 1);
        EXPECT_EQ(CopiedText(clipboard.texts[0]), QString::fromUtf8(c.copied)) << c.typed;
        ExpectPastable(CopiedText(clipboard.texts[0]));
    }
    // The citation stays the deepest part's.
    EXPECT_TRUE(clipboard.texts.back().contains("\r\n\r\nart. 581, XV, do Código de Processo Penal ("));
}

const QString kPenalLaw = QStringLiteral(" (Decreto-Lei nº 2.848, de 7 de dezembro de 1940)");
const QString kProcedureLaw = QStringLiteral(" (Decreto-Lei nº 3.689, de 3 de outubro de 1941)");
const QString kPenalAddress = QStringLiteral("https://www.planalto.gov.br/ccivil_03/decreto-lei/del2848compilado.htm");
const QString kProcedureAddress = QStringLiteral("https://www.planalto.gov.br/ccivil_03/decreto-lei/Del3689Compilado.htm");

struct ReferenceCase {
    const char* typed;      // Ir para, which selects the part
    const char* from;       // then, when given, the selection from this text...
    const char* to;         // ...through this one
    const char* reference;  // the citation with the code
    const char* origin;     // how the cited part's wording came, after the law
};

TEST_F(RealCodesToolsTest, TheReferenceCitesTheDeepestPartHoldingTheSelection) {
    const ReferenceCase cases[] = {
        {"cp 155 § 4º I", nullptr, nullptr, "art. 155, § 4º, I, do Código Penal", ""},
        {"cp 155 § 4º", nullptr, nullptr, "art. 155, § 4º, do Código Penal", ""},
        {"cp 155 § 4º", "com destruição", "mediante concurso", "art. 155, § 4º, I a IV, do Código Penal", ""},
        {"cp 121", "Se o agente comete", "Se o homicídio é cometido", "art. 121, §§ 1º e 2º, do Código Penal", ""},
        {"cp 155", "Subtrair, para si", "coisa alheia", "art. 155, caput, do Código Penal", ""},
        {"cp 2 parágrafo único", nullptr, nullptr, "art. 2º, parágrafo único, do Código Penal",
         ", na redação dada pela Lei nº 7.209, de 11.7.1984"},
        {"cp 155", nullptr, nullptr, "art. 155 do Código Penal", ""},
        {"cpp 3º-B, XIV", nullptr, nullptr, "art. 3º-B, XIV, do Código de Processo Penal",
         ", incluído pela Lei nº 13.964, de 2019"},
        {"cp 157 § 3º I", nullptr, nullptr, "art. 157, § 3º, I, do Código Penal", ", incluído pela Lei nº 13.654, de 2018"},
    };
    for (const ReferenceCase& c : cases) {
        ASSERT_NO_FATAL_FAILURE(GoToAndSelect(c.typed, c.from, c.to));
        clipboard.texts.clear();
        ReaderToolsOf(*window)->CopyWithReference();
        ASSERT_EQ(clipboard.texts.size(), 1);
        const bool penal = CodeListOf(*window)->currentIndex() == 0;
        const QStringList lines = clipboard.texts[0].split("\r\n");
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[lines.size() - 3],
                  QString::fromUtf8(c.reference) + (penal ? kPenalLaw : kProcedureLaw) + QString::fromUtf8(c.origin))
            << c.typed;
        EXPECT_TRUE(lines[lines.size() - 2].startsWith("Disponível em: " + (penal ? kPenalAddress : kProcedureAddress)))
            << c.typed;
    }
}

TEST_F(RealCodesToolsTest, TheAddressTakesThePartsOwnAnchorPercentEncoded) {
    const std::pair<const char*, const char*> cases[] = {
        {"cpp 32 § 1º", "#art32%C2%A71"},
        {"cpp 310 I", "#art310i"},
        {"cpp 318 parágrafo único", "#art318p"},
        {"cpp 313 I", "#art313i..."},
        {"cpp 41", "#art41"},
    };
    for (const auto& [typed, fragment] : cases) {
        ReaderToolsOf(*window)->GoToArticle(QString::fromUtf8(typed));
        clipboard.texts.clear();
        ReaderToolsOf(*window)->CopyWithReference();
        ASSERT_EQ(clipboard.texts.size(), 1);
        EXPECT_TRUE(clipboard.texts[0].endsWith(AvailableToday(kProcedureAddress + QString::fromUtf8(fragment)) + "\r\n"))
            << typed << " " << clipboard.texts[0].right(60).toStdString();
    }
}

}  // namespace
}  // namespace cp::test
