// Printing through Qt's real PDF writer, read back with poppler's pdfinfo
// and pdftotext.
#include "output/painter_canvas.h"
#include "output/pdf_export.h"
#include "output/print_section.h"
#include "output/printer_session.h"
#include "qstring_printer.h"
#include "small_file_system.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>

namespace cp {
namespace {

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
    const QRegularExpressionMatch match =
        QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption).match(RunTool("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList PageLines(const QString& pdf, int page) {
    const QString number = QString::number(page);
    QStringList lines;
    for (const QString& line : RunTool("pdftotext", {"-f", number, "-l", number, pdf, "-"}).split('\n'))
        if (!line.trimmed().isEmpty()) lines.append(line.trimmed());  // pages end with a form feed
    return lines;
}

class PdfPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "poppler-utils not installed";
        ASSERT_TRUE(directory.isValid());
        ASSERT_TRUE(output.open(QIODevice::WriteOnly));
        ConfigurePrintDocument(printDocument);
    }
    // The printout so far, as a file for poppler.
    QString Printout() {
        QFile file(pdf);
        if (!file.open(QIODevice::WriteOnly) || file.write(output.data()) != output.data().size()) return {};
        return pdf;
    }
    QTemporaryDir directory;
    QString pdf = directory.filePath("printout.pdf");
    QBuffer output;
    // The real session with the job going to memory.
    PdfSession session{output};
    QTextDocument printDocument;
    QString cause;
};

TEST_F(PdfPrintTest, PaginatesTheSectionInTimesNewRoman11ByLineHeight) {
    std::string document = "<A NAME=\"Artigos\">";
    for (int i = 1; i <= 120; ++i) document += "<p>Linha " + std::to_string(1000 + i) + "</p>";
    const QStringList entries = SplitLines(PrintText(printDocument, document, "Artigos"));

    ASSERT_EQ(PrintSection(session, printDocument, document, "Artigos", "Código Penal"), PrintOutcome::Printed);

    // Every entry, the empty ones between paragraphs too, is one line high.
    QFont font("Times New Roman");
    font.setPointSize(11);
    const int lineHeight = QFontMetrics(font, &session.Writer()).height();
    const int perPage = session.Writer().height() / lineHeight;
    Printout();
    const int pages = static_cast<int>((entries.size() + perPage - 1) / perPage);
    ASSERT_GE(pages, 2);
    EXPECT_EQ(PageCount(pdf), pages);

    const QStringList first = PageLines(pdf, 1);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.front(), "Linha 1001");
    QString firstOfSecond = entries[perPage];
    if (firstOfSecond.isEmpty()) firstOfSecond = entries[perPage + 1];
    EXPECT_EQ(PageLines(pdf, 2).front(), firstOfSecond);
    EXPECT_EQ(PageLines(pdf, pages).back(), "Linha 1120");
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("^Title:\\s+Código Penal$",
                                                                   QRegularExpression::MultilineOption)));
}

TEST_F(PdfPrintTest, AnEmptySectionGivesOneBlankPage) {
    ASSERT_EQ(PrintSection(session, printDocument, "<A NAME=\"Vazio\">", "Vazio", "Código Penal"),
              PrintOutcome::Printed);
    Printout();
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_TRUE(PageLines(pdf, 1).join("").trimmed().isEmpty());
}

TEST_F(PdfPrintTest, ASecondRequestCanPrintAfterTheFirstEnded) {
    ASSERT_EQ(PrintSection(session, printDocument, "<A NAME=\"A\">a", "A", "Código Penal"), PrintOutcome::Printed);
    EXPECT_EQ(PrintSection(session, printDocument, "<A NAME=\"A\">a", "A", "Código Penal"), PrintOutcome::Printed);
    EXPECT_TRUE(output.data().startsWith("%PDF"));
}

QList<QStringList> Pages(const QString& pdf) {
    QList<QStringList> pages;
    for (int page = 1; page <= PageCount(pdf); ++page) pages.append(PageLines(pdf, page));
    return pages;
}

TEST_F(PdfPrintTest, SavedAsPdfTheSectionHasThePrintoutsLinesOnA4) {
    std::string document = "<A NAME=\"Art. 155 - Furto\"><p>Art. 155 - Subtrair coisa alheia m\xF3vel.</p><ul>";
    for (int i = 1; i <= 90; ++i) document += "<li>inciso " + std::to_string(i) + "</li>";
    document += "</ul>";
    ASSERT_EQ(PrintSection(session, printDocument, document, "Art. 155 - Furto", "Código Penal"), PrintOutcome::Printed);
    Printout();
    const QString saved = directory.filePath("Art. 155 - Furto.pdf");

    ASSERT_TRUE(SaveSectionAsPdf(saved, printDocument, document, "Art. 155 - Furto", "Código Penal", cause)) << cause.toStdString();

    const QList<QStringList> pages = Pages(saved);
    EXPECT_EQ(pages, Pages(pdf));
    ASSERT_GE(pages.size(), 2);
    EXPECT_EQ(pages.front().front(), "Art. 155 - Subtrair coisa alheia móvel.");
    EXPECT_EQ(pages.back().back(), "inciso 90");
    const QString info = RunTool("pdfinfo", {saved});
    EXPECT_TRUE(info.contains(QRegularExpression("^Page size:.*\\(A4\\)$", QRegularExpression::MultilineOption))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("^Title:\\s+Código Penal$", QRegularExpression::MultilineOption)));
    EXPECT_TRUE(QFile::permissions(saved).testFlag(QFileDevice::ReadOther));
    // Only the two files: no temporary one is left beside them.
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// An earlier "Furto.pdf" in the directory, holding "old", with these rights.
bool WriteOldPdf(QFile& old, QFileDevice::Permissions rights) {
    if (!old.open(QIODevice::WriteOnly) || old.write("old") != 3) return false;
    old.close();
    return old.setPermissions(rights);
}

TEST_F(PdfPrintTest, SavingReplacesAnExistingFileOnlyWhenTheNewOneIsWhole) {
    const QString saved = directory.filePath("Furto.pdf");
    QFile old(saved);
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                               QFileDevice::WriteUser;
    ASSERT_TRUE(WriteOldPdf(old, ownerOnly));
    ASSERT_TRUE(SaveSectionAsPdf(saved, printDocument, "<A NAME=\"A\">a", "A", "Código Penal", cause));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().startsWith("%PDF"));
    EXPECT_EQ(QFile::permissions(saved), ownerOnly);

    // A folder in the way: the save fails and leaves no file behind.
    ASSERT_TRUE(QDir(directory.path()).mkdir("pasta.pdf"));
    EXPECT_FALSE(SaveSectionAsPdf(directory.filePath("pasta.pdf"), printDocument, "<A NAME=\"A\">a", "A", "Código Penal", cause));
    EXPECT_EQ(PdfFailureMessage(cause), "Não foi possível salvar o PDF: não é um arquivo comum");
    EXPECT_FALSE(SaveSectionAsPdf(directory.filePath("nenhuma/Furto.pdf"), printDocument, "<A NAME=\"A\">a", "A",
                                  "Código Penal", cause));
    EXPECT_EQ(PdfFailureMessage(cause), "Não foi possível salvar o PDF: arquivo ou diretório não encontrado");
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Furto.pdf"});
}

TEST_F(PdfPrintTest, AReadOnlyPdfIsNeverReplaced) {
    const QString saved = directory.filePath("Furto.pdf");
    QFile old(saved);
    ASSERT_TRUE(WriteOldPdf(old, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(SaveSectionAsPdf(saved, printDocument, "<A NAME=\"A\">a", "A", "Código Penal", cause));
    EXPECT_EQ(PdfFailureMessage(cause), "Não foi possível salvar o PDF: o arquivo é somente leitura");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

// The case that Qt's own reports miss: the painter ends well on a full disk.
TEST_F(PdfPrintTest, AFullDiskNeverCostsTheOldPdf) {
    cp::testing::SmallFileSystem disk(64);
    if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
    const QString saved = QString::fromStdString((disk.Path() / "Furto.pdf").string());
    std::string document = "<A NAME=\"A\">";
    for (int i = 1; i <= 400; ++i) document += "<p>Linha " + std::to_string(1000 + i) + " de um artigo longo</p>";
    ASSERT_TRUE(SaveSectionAsPdf(saved, printDocument, "<A NAME=\"A\">a", "A", "Código Penal", cause));
    QFile old(saved);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = old.readAll();
    old.close();
    disk.Fill();
    for (const QString& target : {saved, QString::fromStdString((disk.Path() / "Novo.pdf").string())}) {
        EXPECT_FALSE(SaveSectionAsPdf(target, printDocument, document, "A", "Código Penal", cause));
        EXPECT_EQ(PdfFailureMessage(cause), "Não foi possível salvar o PDF: não há espaço no disco");
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), oldBytes);
    EXPECT_EQ(QDir(QString::fromStdString(disk.Path().string())).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".filler", "Furto.pdf"}));
}

TEST(PainterCanvas, AnEmptyLineIsOneLineHighAndWrappingAddsLines) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    QPdfWriter writer(directory.filePath("canvas.pdf"));
    writer.setResolution(600);
    QPainter painter(&writer);
    PainterCanvas canvas(painter, writer);
    const int oneLine = canvas.WrappedHeight("x", writer.width());
    // 11 points at 600 dots per inch are 92 pixels; the line adds the font's descent.
    EXPECT_GE(oneLine, 92);
    EXPECT_EQ(canvas.WrappedHeight("", writer.width()), oneLine);
    EXPECT_EQ(canvas.WrappedHeight("   x", writer.width()), oneLine);
    EXPECT_GT(canvas.WrappedHeight(QString(200, 'x').replace("xx", "x "), writer.width()), 2 * oneLine);
    // A single word wider than the page is not broken.
    EXPECT_EQ(canvas.WrappedHeight(QString(500, 'w'), writer.width()), oneLine);
}

}  // namespace
}  // namespace cp
