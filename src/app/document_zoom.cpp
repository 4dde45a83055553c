#include "app/document_zoom.h"

#include "app/zoom_steps.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>

namespace cp {
namespace {

// Where a fragment keeps the size it was loaded with.
constexpr int kLoadedPointSize = QTextFormat::UserProperty + 1;
constexpr int kLoadedPixelSize = QTextFormat::UserProperty + 2;

struct SizedRun {
    int from;
    int to;
    QTextCharFormat format;
};

// Scales one size property, reading the loaded size first kept or, on the
// first zoom, the size itself.
bool ScaleSize(QTextCharFormat& format, int sizeProperty, int loadedProperty, double factor, bool whole) {
    if (!format.hasProperty(sizeProperty)) return false;
    if (!format.hasProperty(loadedProperty)) format.setProperty(loadedProperty, format.property(sizeProperty));
    const double loaded = format.property(loadedProperty).toDouble();
    const double scaled = loaded * factor;
    if (whole)
        format.setProperty(sizeProperty, std::max(1, static_cast<int>(std::lround(scaled))));
    else
        format.setProperty(sizeProperty, scaled);
    return true;
}

std::vector<SizedRun> ScaledRuns(const QTextDocument& document, double factor) {
    std::vector<SizedRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            const bool points = ScaleSize(format, QTextFormat::FontPointSize, kLoadedPointSize, factor, false);
            const bool pixels = ScaleSize(format, QTextFormat::FontPixelSize, kLoadedPixelSize, factor, true);
            if (points || pixels) runs.push_back({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    return runs;
}

}  // namespace

void ZoomDocument(QTextDocument& document, const QFont& defaultFont, int percent) {
    const double factor = percent / static_cast<double>(kNormalZoom);
    QFont zoomed = defaultFont;
    if (defaultFont.pointSizeF() > 0)
        zoomed.setPointSizeF(defaultFont.pointSizeF() * factor);
    else
        zoomed.setPixelSize(std::max(1, static_cast<int>(std::lround(defaultFont.pixelSize() * factor))));
    document.setDefaultFont(zoomed);

    // Collected first: setting a format may merge fragments under the loop.
    const std::vector<SizedRun> runs = ScaledRuns(document, factor);
    if (runs.empty()) return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const SizedRun& run : runs) {
        cursor.setPosition(run.from);
        cursor.setPosition(run.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
    cursor.endEditBlock();
}

}  // namespace cp
