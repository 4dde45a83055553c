#include "output/html_nesting.h"

#include "code_import.h"
#include "corpus_pages.h"
#include "output_qt/qt_text.h"
#include "page_text.h"
#include "text/cp1252.h"
#include "text/section_html.h"

#include <QFont>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cp {
namespace {

// Both codes imported once for the whole suite.
class RealCodesNestingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string penal = ReadCorpusFile(kPenalPage);
        const std::string procedure = ReadCorpusFile(kProcedurePage);
        if (penal.empty() || procedure.empty()) return;
        codes_ = std::make_unique<std::vector<ImportedCode>>();
        codes_->push_back(ImportCodePage(penal));
        codes_->push_back(ImportCodePage(procedure));
    }
    static void TearDownTestSuite() { codes_.reset(); }
    void SetUp() override {
        if (!codes_) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
    }

    static std::unique_ptr<std::vector<ImportedCode>> codes_;
};

std::unique_ptr<std::vector<ImportedCode>> RealCodesNestingTest::codes_;

QString Simplified(QString text) { return text.replace(QChar(0xA0), u' ').simplified(); }

// The article's label and first words as a browser shows them on one line:
// "Art. 1º - Não", "Art. 1o O processo".
std::optional<QString> LabelAndFirstWords(std::string_view section) {
    for (const TextLine& line : ExtractTextLines(section)) {
        if (!line.text.starts_with("Art")) continue;
        const QStringList words = Simplified(FromCp1252(Cp1252View(line.text))).split(u' ');
        return words.mid(0, 4).join(u' ');
    }
    return std::nullopt;
}

bool InOneBlock(const std::string& html, const QString& text) {
    QTextDocument document;
    document.setHtml(FromCp1252(Cp1252View(html)));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (Simplified(block.text()).contains(text)) return true;
    }
    return false;
}

TEST_F(RealCodesNestingTest, EveryArticleStartsWithItsLabelAndFirstWordsInOneBlock) {
    int articles = 0, splitAsGiven = 0;
    std::vector<std::string> splitRepaired;
    for (const ImportedCode& code : *codes_) {
        for (const FoundHeading& heading : code.headings) {
            if (heading.articleKey.empty()) continue;
            const std::string section = SectionHtml(code.document, heading.text, {});
            const std::optional<QString> start = LabelAndFirstWords(section);
            if (!start) continue;
            ++articles;
            splitAsGiven += !InOneBlock(section, *start);
            if (!InOneBlock(RepairNestingForViewer(section), *start)) splitRepaired.push_back(heading.text);
        }
    }
    RecordProperty("articles", articles);
    RecordProperty("split_as_given", splitAsGiven);
    EXPECT_GT(articles, 1200);
    EXPECT_TRUE(splitRepaired.empty()) << splitRepaired.size() << " split, the first " << splitRepaired.front();
}

// The lines of the viewer: its blocks, cut at line breaks.
std::multiset<QString> ViewerLines(const std::string& html) {
    QTextDocument document;
    document.setHtml(FromCp1252(Cp1252View(html)));
    std::multiset<QString> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const QString& line : block.text().split(QChar::LineSeparator)) lines.insert(Simplified(line));
    }
    return lines;
}

// How many of the lines a browser shows in the body of `document` the viewer
// does not show as one of its lines. Lines with characters that Windows-1252
// cannot hold ('?' in the extracted text) are left out.
int LinesNotShownAsOne(const std::string& document, const std::string& html) {
    std::multiset<QString> shown = ViewerLines(html);
    int missing = 0;
    for (const TextLine& line : ExtractTextLines(document)) {
        if (line.start < document.find("<body") || line.text.find('?') != std::string::npos) continue;
        const auto found = shown.find(Simplified(FromCp1252(Cp1252View(line.text))));
        if (found == shown.end()) {
            ++missing;
        } else {
            shown.erase(found);
        }
    }
    return missing;
}

TEST_F(RealCodesNestingTest, TheViewerShowsEveryLineOfBothWholeCodesAsABrowserDoes) {
    int asGiven = 0;
    for (const ImportedCode& code : *codes_) {
        asGiven += LinesNotShownAsOne(code.document, code.document);
        EXPECT_EQ(LinesNotShownAsOne(code.document, RepairNestingForViewer(code.document)), 0);
    }
    RecordProperty("lines_split_as_given", asGiven);
}

// The anchors that the program looks sections up by, in order.
std::vector<std::string_view> Anchors(std::string_view document) {
    std::vector<std::string_view> anchors;
    for (std::size_t at = document.find(kAnchorStart); at != std::string_view::npos;
         at = document.find(kAnchorStart, at + 1)) {
        anchors.push_back(document.substr(at, document.find(kAnchorEnd, at) - at));
    }
    return anchors;
}

TEST_F(RealCodesNestingTest, TheRepairKeepsTheTextAndTheAnchorsOfBothCodes) {
    for (const ImportedCode& code : *codes_) {
        const std::string repaired = RepairNestingForViewer(code.document);
        EXPECT_EQ(PlainText(repaired), PlainText(code.document));
        EXPECT_EQ(Anchors(repaired), Anchors(code.document));
        EXPECT_EQ(RepairNestingForViewer(repaired), repaired);
    }
}

// The section of `heading` as the viewer lays it out.
std::unique_ptr<QTextDocument> ShownSection(const ImportedCode& code, std::string_view heading) {
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    document->setDefaultFont(font);
    document->setHtml(FromCp1252(Cp1252View(RepairNestingForViewer(SectionHtml(code.document, heading, {})))));
    return document;
}

// The first block that shows text.
QTextBlock FirstShownBlock(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!Simplified(block.text()).isEmpty()) return block;
    }
    return {};
}

TEST_F(RealCodesNestingTest, SectionsBeginWithTheirHeadingsOwnParagraphCentredAndBold) {
    struct Case {
        std::size_t code;
        std::string_view heading;
        const char16_t* firstLine;
    };
    const Case cases[] = {
        {0, "T\xCDTULO I - DA APLICA\xC7\xC3O DA LEI PENAL", u"PARTE GERAL"},
        {0, "CAP\xCDTULO I - DO FURTO", u"CAP\u00CDTULO I"},
        {1, "LIVRO I - DO PROCESSO EM GERAL", u"LIVRO I"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const auto document = ShownSection((*codes_)[c.code], c.heading);
        const QTextBlock first = FirstShownBlock(*document);
        ASSERT_TRUE(first.isValid());
        EXPECT_EQ(Simplified(first.text().split(QChar::LineSeparator).front()), QString::fromUtf16(c.firstLine));
        EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        if (c.code == 0) {
            EXPECT_EQ(first.begin().fragment().charFormat().fontWeight(), QFont::Bold);
        }
    }
}

TEST_F(RealCodesNestingTest, AnArticlesSectionBeginsWithItsEpigraphInBold) {
    const auto document = ShownSection(codes_->front(), "Art. 155 - Furto");
    const QTextBlock first = FirstShownBlock(*document);
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(Simplified(first.text()), u"Furto");
    const qsizetype at = first.text().indexOf(u"Furto");
    for (auto fragment = first.begin(); !fragment.atEnd(); ++fragment) {
        if (fragment.fragment().position() - first.position() == at) {
            EXPECT_EQ(fragment.fragment().charFormat().fontWeight(), QFont::Bold);
        }
    }
}

// The page mixes size="2" with "font-size: 10pt"; text that sets neither
// keeps the viewer's 9 points.
TEST_F(RealCodesNestingTest, TheSizesOfAnArticleStayBetweenTheDefaultAndTenPoints) {
    const auto document = ShownSection(codes_->front(), "Art. 155 - Furto");
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const double points = fragment.fragment().charFormat().font().pointSizeF();
            EXPECT_GE(points, 9) << Simplified(fragment.fragment().text()).toStdString();
            EXPECT_LE(points, 10) << Simplified(fragment.fragment().text()).toStdString();
        }
    }
}

}  // namespace
}  // namespace cp
