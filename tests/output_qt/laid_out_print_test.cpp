// Imprimir diagramado through Qt's real printing path, the printer writing a
// PDF file, read back with poppler: Salvar em PDF's layout on the printer's
// paper, and Imprimir's own printout left as it was.
#include "fake_canvas.h"
#include "imported_corpus_codes.h"
#include "index/index_lines.h"
#include "output_qt/laid_out_print.h"
#include "output_qt/pdf_export.h"
#include "output_qt/print_section.h"
#include "output_qt/printer_session.h"
#include "output_qt/qt_text.h"
#include "paper_sections.h"
#include "pdf_words.h"
#include "qstring_printer.h"
#include "text/heading_level.h"
#include "text/section_html.h"

#include <QFile>
#include <QPageSize>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace cp {
namespace {

using testing::BandLine;
using testing::BodyLines;
using testing::BodyWords;
using testing::kPointsPerMm;
using testing::kTolerance;
using testing::PdfPage;
using testing::PdfRun;
using testing::PdfWord;

// The words of each line of each page, the header and the footer included.
QList<QStringList> PageLines(const QList<PdfPage>& pages) {
    QList<QStringList> lines;
    for (const PdfPage& page : pages) {
        QStringList shown{BandLine(page, true)};
        for (const QList<PdfWord>& line : BodyLines(page)) {
            QStringList words;
            for (const PdfWord& word : line) words.append(word.text);
            shown.append(words.join(' '));
        }
        shown.append(BandLine(page, false));
        lines.append(shown);
    }
    return lines;
}

// pdftotext reads a raised ordinal as a word of its own ("1 o", "n o").
QString JoinedOrdinals(const QStringList& words) {
    return words.join(' ').replace(QRegularExpression("(\\d|\\bn) ([oa])\\b"), "\\1\\2");
}

// Runs of text below the running header that begin with `start`, and
// whether each is set in a bold font.
QList<bool> BoldnessOfRunsStartingWith(const QList<PdfRun>& runs, const QString& start) {
    QList<bool> bold;
    for (const PdfRun& run : runs)
        if (run.top > (kPdfTopMarginMm + kPdfHeaderBandMm) * kPointsPerMm - kTolerance &&
            run.text.trimmed().startsWith(start))
            bold.append(run.font.contains("Bold"));
    return bold;
}

struct PaperCase {
    const char* name;
    // The section; null when the corpus is not there.
    std::function<std::optional<PdfSection>()> section;
    // Runs that begin so are bold (the headings, the rubricas), and runs
    // that begin so are not.
    QStringList bold;
    QStringList regular;
};

const ImportedCode* Penal() { return CorpusCodes() ? CorpusCodes()->penal.get() : nullptr; }
const ImportedCode* Procedure() { return CorpusCodes() ? CorpusCodes()->procedure.get() : nullptr; }

// The TÍTULO of the code whose section is the longest.
std::string LongestTitle(const ImportedCode& code) {
    std::string longest;
    std::size_t length = 0;
    for (const std::string_view line : SplitIndexLines(code.index)) {
        const std::string heading(line);
        if (HeadingLevel(heading) != 2) continue;
        const std::size_t size = SectionHtml(code.document, heading, {}).size();
        if (size > length) longest = heading, length = size;
    }
    return longest;
}

const PaperCase kCases[] = {
    {"Fixture", [] { return std::optional(testing::PaperSection(testing::LongSection())); },
     {"CAP\u00CDTULO I", "DO FURTO"}, {"\u00A7 1"}},
    {"Art155OfTheCodigoPenal",
     []() -> std::optional<PdfSection> {
         if (!Penal()) return std::nullopt;
         return testing::PaperSection(SectionHtml(Penal()->document, "Art. 155 - Furto", {}));
     },
     {"Furto qualificado", "Furto"}, {"Pena - reclus\u00E3o", "Art. 155"}},
    {"LongestTitleOfTheCodigoDeProcessoPenal",
     []() -> std::optional<PdfSection> {
         if (!Procedure()) return std::nullopt;
         const std::string title = LongestTitle(*Procedure());
         PdfSection section = testing::PaperSection(SectionHtml(Procedure()->document, title, {}),
                                                    FromCp1252(Cp1252View(title)));
         section.codeName = "Código de Processo Penal";
         return section;
     },
     {"T\u00CDTULO", "CAP\u00CDTULO", "DO PROCESSO COMUM"}, {"Art. 394"}},
};

class LaidOutPrintTest : public ::testing::TestWithParam<PaperCase> {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdftohtml").isEmpty())
            GTEST_SKIP() << "poppler-utils not installed";
        ASSERT_TRUE(directory.isValid());
        section = GetParam().section();
        if (!section) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
    }
    // Printed laid out on `paper` by the real session writing `pdf`.
    QList<PdfPage> Printed(const QPageSize& paper) {
        PdfFileSession session(pdf);
        session.Printer().setPageSize(paper);
        EXPECT_EQ(PrintSectionLaidOut(session, section, "Código Penal"), PrintOutcome::Printed);
        return testing::ReadPdfWords(pdf);
    }
    QTemporaryDir directory;
    QString pdf = directory.filePath("impresso.pdf");
    std::optional<PdfSection> section;
};

TEST_P(LaidOutPrintTest, OnA4ItHasTheWordsOfSalvarEmPdfOnTheSameLinesAndPages) {
    const QList<PdfPage> printed = Printed(QPageSize(QPageSize::A4));
    const QString saved = directory.filePath("salvo.pdf");
    QString cause;
    ASSERT_TRUE(SaveSectionAsPdf(saved, *section, cause)) << cause.toStdString();
    const QList<PdfPage> pdf = testing::ReadPdfWords(saved);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(PageLines(printed), PageLines(pdf));
}

TEST_P(LaidOutPrintTest, OnLetterPaperEveryWordLiesInsideTheMarginsInOrderUnderTheHeaderOfEachPage) {
    const QList<PdfPage> pages = Printed(QPageSize(QPageSize::Letter));
    ASSERT_FALSE(pages.isEmpty());
    const QSizeF letter = QPageSize(QPageSize::Letter).size(QPageSize::Point);
    for (int number = 0; number < pages.size(); ++number) {
        const PdfPage& page = pages[number];
        SCOPED_TRACE(number + 1);
        EXPECT_NEAR(page.width, letter.width(), 1);
        EXPECT_NEAR(page.height, letter.height(), 1);
        for (const PdfWord& word : page.words) {
            EXPECT_GE(word.left, kPdfLeftMarginMm * kPointsPerMm - kTolerance) << word.text.toStdString();
            EXPECT_GE(word.top, kPdfTopMarginMm * kPointsPerMm - kTolerance) << word.text.toStdString();
            EXPECT_LE(word.right, page.width - kPdfRightMarginMm * kPointsPerMm + kTolerance) << word.text.toStdString();
            EXPECT_LE(word.bottom, page.height - kPdfBottomMarginMm * kPointsPerMm + kTolerance) << word.text.toStdString();
        }
        const QString header = BandLine(page, true);
        EXPECT_TRUE(header.startsWith(section->codeName + " ")) << header.toStdString();
        EXPECT_TRUE(header.endsWith(section->heading) || header.endsWith("…")) << header.toStdString();
        EXPECT_TRUE(BandLine(page, false).endsWith(PageNumberLine(number + 1, pages.size()))) << BandLine(page, false).toStdString();
        EXPECT_TRUE(BandLine(page, false).startsWith("Texto compilado de")) << BandLine(page, false).toStdString();
    }
    EXPECT_EQ(JoinedOrdinals(BodyWords(pages)), JoinedOrdinals(testing::ShownWords(section->html)));
}

TEST_P(LaidOutPrintTest, HeadingsAndRubricasAreBold) {
    Printed(QPageSize(QPageSize::A4));
    const QList<PdfRun> runs = testing::ReadPdfRuns(pdf);
    ASSERT_FALSE(runs.isEmpty());
    for (const QString& start : GetParam().bold) {
        const QList<bool> bold = BoldnessOfRunsStartingWith(runs, start);
        EXPECT_FALSE(bold.isEmpty()) << start.toStdString();
        EXPECT_FALSE(bold.contains(false)) << start.toStdString();
    }
    for (const QString& start : GetParam().regular) {
        const QList<bool> bold = BoldnessOfRunsStartingWith(runs, start);
        EXPECT_FALSE(bold.isEmpty()) << start.toStdString();
        EXPECT_FALSE(bold.contains(true)) << start.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, LaidOutPrintTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Imprimir's printout, word by word with its box, as the real session prints it.
QList<PdfPage> PlainPrintout(const QString& pdf, std::string_view document) {
    PdfFileSession session(pdf);
    QTextDocument printDocument;
    ConfigurePrintDocument(printDocument);
    EXPECT_EQ(PrintSection(session, printDocument, document, "S", "Código Penal"), PrintOutcome::Printed);
    return testing::ReadPdfWords(pdf);
}

bool SameWordsInSamePlaces(const QList<PdfPage>& one, const QList<PdfPage>& other) {
    if (one.size() != other.size()) return false;
    for (qsizetype page = 0; page < one.size(); ++page) {
        if (one[page].words.size() != other[page].words.size()) return false;
        for (qsizetype i = 0; i < one[page].words.size(); ++i) {
            const PdfWord& a = one[page].words[i];
            const PdfWord& b = other[page].words[i];
            if (a.text != b.text || a.left != b.left || a.top != b.top) return false;
        }
    }
    return true;
}

TEST(LaidOutPrint, ImprimirPrintsAsBeforeOnTheSameSessionAfterALaidOutJob) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const std::string document = "<A NAME=\"S\">" + testing::LongSection();
    const QList<PdfPage> before = PlainPrintout(directory.filePath("antes.pdf"), document);
    ASSERT_FALSE(before.isEmpty());
    // Imprimir's printout has no header or page number.
    EXPECT_EQ(before.front().words.front().text, "CAP\u00CDTULO");
    for (const PdfWord& word : before.front().words) EXPECT_NE(word.text, "P\u00E1gina");

    const QString pdf = directory.filePath("depois.pdf");
    PdfFileSession session(pdf);
    QTextDocument printDocument;
    ConfigurePrintDocument(printDocument);
    ASSERT_EQ(PrintSectionLaidOut(session, testing::PaperSection(testing::LongSection()), "Código Penal"),
              PrintOutcome::Printed);
    ASSERT_EQ(PrintSection(session, printDocument, document, "S", "Código Penal"), PrintOutcome::Printed);
    EXPECT_TRUE(SameWordsInSamePlaces(testing::ReadPdfWords(pdf), before));
}

}  // namespace
}  // namespace cp
