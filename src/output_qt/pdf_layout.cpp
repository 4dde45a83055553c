#include "output_qt/pdf_layout.h"

#include "output/html_nesting.h"
#include "output_qt/qt_text.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace cp {
namespace {

// Device pixels per inch of the PDF's drawing: fine enough that glyphs sit
// where the layout puts them (a printer draws at its own). Qt scales the
// mark-up's pixel lengths (the pages' paragraph spacing) from the screen's 96
// per inch.
constexpr int kResolution = 1200;
constexpr double kMillimetresPerInch = 25.4;

constexpr double kTextPoints = 12;
constexpr double kHeaderPoints = 10;
constexpr double kFooterPoints = 9;
constexpr double kRuleGapMm = 1.5;
constexpr double kRuleWidthPoints = 0.5;

const QString kTextFamily = QStringLiteral("Times New Roman");
const QString kPreformattedFamily = QStringLiteral("Courier New");

QFont PageFont(double points, bool italic = false) {
    QFont font(kTextFamily);
    font.setPointSizeF(points);
    font.setItalic(italic);
    return font;
}

bool IsPreformatted(const QTextCharFormat& format) {
    if (format.fontFixedPitch()) return true;
    for (const QString& family : format.fontFamilies().toStringList())
        if (family.compare(kPreformattedFamily, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Paper takes one size and one colour: the section's bold, italics,
// underlines, raised ordinals and struck wording stay, its fonts, sizes,
// colours and the look of its links go.
QTextCharFormat PaperFormat(QTextCharFormat format) {
    const bool preformatted = IsPreformatted(format);
    for (const int property : {QTextFormat::FontFamily, QTextFormat::FontPixelSize, QTextFormat::FontSizeAdjustment,
                               QTextFormat::BackgroundBrush})
        format.clearProperty(property);
    format.setFontFamilies(QStringList{preformatted ? kPreformattedFamily : kTextFamily});
    format.setFontPointSize(kTextPoints);
    format.setForeground(Qt::black);
    if (format.isAnchor() && !format.anchorHref().isEmpty()) format.setUnderlineStyle(QTextCharFormat::NoUnderline);
    return format;
}

// Centred and right-aligned blocks keep their alignment; every other one is
// justified across the page.
void FormatForPaper(QTextDocument& document) {
    std::vector<std::pair<QTextBlock, QTextBlockFormat>> blocks;
    std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> fragments;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
        if (!(horizontal & (Qt::AlignHCenter | Qt::AlignRight))) {
            format.setAlignment(Qt::AlignJustify);
            blocks.emplace_back(block, format);
        }
        // A centred block is a heading: bold on paper, also where the page
        // sets it plain (the CPP's); the notes linked from it keep their weight.
        const bool heading = horizontal & Qt::AlignHCenter;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat paper = PaperFormat(fragment.charFormat());
            if (heading && !(paper.isAnchor() && !paper.anchorHref().isEmpty())) paper.setFontWeight(QFont::Bold);
            fragments.push_back({{fragment.position(), fragment.length()}, paper});
        }
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const auto& [block, format] : blocks) QTextCursor(block).setBlockFormat(format);
    for (const auto& [range, format] : fragments) {
        cursor.setPosition(range.first);
        cursor.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    cursor.endEditBlock();
}

struct PlacedLine {
    QTextLine line;
    QPointF blockPosition;  // where its block lies in the document
};

// Every laid-out line on the page the layout gave it. The lines are drawn
// one by one: drawing the document page by page would also draw, behind the
// clip, the line of a paragraph just above the page, which a PDF reader's
// search and copy would still find.
std::vector<std::vector<PlacedLine>> LinesByPage(QTextDocument& document, qreal pageHeight) {
    std::vector<std::vector<PlacedLine>> pages(static_cast<std::size_t>(std::max(1, document.pageCount())));
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QPointF position = layout.blockBoundingRect(block).topLeft();
        const QTextLayout& lines = *block.layout();
        for (int i = 0; i < lines.lineCount(); ++i) {
            const QTextLine line = lines.lineAt(i);
            const qreal middle = position.y() + line.y() + line.height() / 2;
            const std::size_t page = static_cast<std::size_t>(std::max<qreal>(0, middle / pageHeight));
            if (page >= pages.size()) pages.resize(page + 1);
            pages[page].push_back({line, position});
        }
    }
    return pages;
}

class PageFrame {
public:
    PageFrame(QPainter& painter, QPaintDevice& device, QSizeF area, const PdfSection& section)
        : painter_(painter), device_(device), area_(area), section_(section) {}

    qreal DevicePixels(double millimetres) const {
        return millimetres / kMillimetresPerInch * device_.logicalDpiY();
    }

    void DrawHeader() {
        const QFont font = PageFont(kHeaderPoints, true);
        const QFontMetricsF metrics(font, &device_);
        painter_.setFont(font);
        const qreal height = metrics.height();
        const qreal nameWidth = metrics.horizontalAdvance(section_.codeName);
        const qreal gap = metrics.horizontalAdvance(QStringLiteral("    "));
        painter_.drawText(QRectF(0, 0, area_.width(), height), Qt::AlignLeft | Qt::AlignTop, section_.codeName);
        const QString heading =
            metrics.elidedText(section_.heading, Qt::ElideRight, std::max<qreal>(0, area_.width() - nameWidth - gap));
        painter_.drawText(QRectF(0, 0, area_.width(), height), Qt::AlignRight | Qt::AlignTop, heading);
        DrawRule(height + DevicePixels(kRuleGapMm));
    }

    void DrawFooter(int page, int pages) {
        const QFont font = PageFont(kFooterPoints);
        const QFontMetricsF metrics(font, &device_);
        painter_.setFont(font);
        const qreal height = metrics.height();
        const QRectF line(0, area_.height() - height, area_.width(), height);
        DrawRule(line.top() - DevicePixels(kRuleGapMm));
        const QString number = PageNumberLine(page, pages);
        const qreal gap = metrics.horizontalAdvance(QStringLiteral("    "));
        const QString source = metrics.elidedText(section_.sourceLine, Qt::ElideRight,
                                                  std::max<qreal>(0, area_.width() - metrics.horizontalAdvance(number) - gap));
        painter_.drawText(line, Qt::AlignLeft | Qt::AlignBottom, source);
        painter_.drawText(line, Qt::AlignRight | Qt::AlignBottom, number);
    }

private:
    void DrawRule(qreal y) {
        QPen pen(Qt::black);
        pen.setWidthF(kRuleWidthPoints / 72.0 * device_.logicalDpiY());
        painter_.setPen(pen);
        painter_.drawLine(QPointF(0, y), QPointF(area_.width(), y));
    }

    QPainter& painter_;
    QPaintDevice& device_;
    QSizeF area_;
    const PdfSection& section_;
};

}  // namespace

QString PageNumberLine(int page, int pages) { return QStringLiteral("Página %1 de %2").arg(page).arg(pages); }

QMarginsF PaperMargins() {
    return {kPdfLeftMarginMm, kPdfTopMarginMm, kPdfRightMarginMm, kPdfBottomMarginMm};
}

bool WriteSectionPdf(QIODevice& device, const PdfSection& section) {
    QPdfWriter writer(&device);
    writer.setResolution(kResolution);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PaperMargins(), QPageLayout::Millimeter));
    writer.setTitle(section.heading);
    writer.setCreator(section.creator);
    return PaintSectionPages(writer, section);
}

bool PaintSectionPages(QPagedPaintDevice& device, const PdfSection& section) {
    const int resolution = device.logicalDpiY();
    const auto devicePixels = [resolution](double millimetres) {
        return millimetres / kMillimetresPerInch * resolution;
    };
    // The painter's origin is the top-left corner inside the margins.
    const QSizeF area = device.pageLayout().paintRectPixels(resolution).size();
    const qreal bodyTop = devicePixels(kPdfHeaderBandMm);
    const qreal bodyHeight = area.height() - bodyTop - devicePixels(kPdfFooterBandMm);

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setUseDesignMetrics(true);
    document.setDocumentMargin(0);
    document.setDefaultFont(PageFont(kTextPoints));
    document.setHtml(FromCp1252(Cp1252View(RepairNestingForViewer(section.html, kSizesRelativeToDefault))));
    FormatForPaper(document);
    // A page size makes the layout move every line that would cross a
    // page's foot to the top of the next page.
    document.setPageSize(QSizeF(area.width(), bodyHeight));

    const std::vector<std::vector<PlacedLine>> lines = LinesByPage(document, bodyHeight);

    QPainter painter;
    if (!painter.begin(&device)) return false;
    PageFrame frame(painter, device, area, section);
    for (std::size_t page = 0; page < lines.size(); ++page) {
        if (page > 0 && !device.newPage()) return false;
        frame.DrawHeader();
        const qreal pageTop = static_cast<qreal>(page) * bodyHeight;
        for (const PlacedLine& placed : lines[page])
            placed.line.draw(&painter, placed.blockPosition + QPointF(0, bodyTop - pageTop));
        frame.DrawFooter(static_cast<int>(page) + 1, static_cast<int>(lines.size()));
    }
    return painter.end();
}

}  // namespace cp
