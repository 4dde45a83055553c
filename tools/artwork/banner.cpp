/*
 * Paints a wide strip in layers that each cover part of the one before: a navy gradient, a pattern
 * of waves, a dark fade at the left, the rules near the bottom and the lettering last. The helpers
 * share one painter, already scaled by Banner, so they work in logical pixels and set the pen and
 * brush they need themselves.
 */
#include "palette.h"
#include "pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

constexpr int kTitleAreaWidth = 440;
// The guilloche repeats every kWavePeriod pixels, so any cut-off at the right
// looks the same.
constexpr qreal kWavePeriod = 160;

void PaintBackground(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, kBannerSize.height());
    sky.setColorAt(0, kNavyLight);
    sky.setColorAt(0.55, kNavy);
    sky.setColorAt(1, kNavyDark);
    painter.fillRect(QRect(QPoint(0, 0), kBannerSize), sky);
}

// Interlaced sine bands in faint gold, like the engraving on a certificate.
void PaintGuilloche(QPainter& painter)
{
    QColor line = kGold;
    line.setAlpha(34);
    painter.setPen(QPen(line, 0.9));
    painter.setBrush(Qt::NoBrush);
    constexpr int kCurves = 10;
    for (int k = 0; k < kCurves; ++k) {
        // Ten phases spread evenly over a full turn: 0, 36, 72 and so on up to 324 degrees.
        const qreal phase = 2 * std::numbers::pi * k / kCurves;
        QPainterPath wave;
        // Both ends lie outside the picture, so no line end shows. Only the first point, -2, is
        // negative and starts the path.
        for (qreal x = -2; x <= kBannerSize.width() + 2; x += 2) {
            const qreal t = 2 * std::numbers::pi * x / kWavePeriod;
            // The two amplitudes add up to at most 28, which keeps y between 18 and 74, clear of
            // the rules that start at 93.
            const qreal y = 46 + 22 * std::sin(t + phase) + 6 * std::sin(3 * t - phase);
            if (x < 0)
                wave.moveTo(x, y);
            else
                wave.lineTo(x, y);
        }
        painter.drawPath(wave);
    }
}

// Darkens the left end so the title reads cleanly over the pattern.
void PaintTitleShade(QPainter& painter)
{
    QLinearGradient shade(0, 0, kTitleAreaWidth + 80, 0);
    QColor deep = kNavyDark;
    deep.setAlpha(235);
    QColor clear = kNavyDark;
    clear.setAlpha(0);
    // Full strength holds for 0.7 of 520 pixels, up to x = 364, then fades out at 520. Both stops
    // share one RGB value, so only the opacity changes.
    shade.setColorAt(0, deep);
    shade.setColorAt(0.7, deep);
    shade.setColorAt(1, clear);
    painter.fillRect(QRect(0, 0, kTitleAreaWidth + 80, kBannerSize.height()), shade);
}

void PaintRules(QPainter& painter)
{
    painter.fillRect(QRect(0, 94, kBannerSize.width(), 6), kBurgundy);
    painter.fillRect(QRect(0, 93, kBannerSize.width(), 1), kGold);
    // Covers the last row of the burgundy band (rows 94 to 99), so it has to follow it.
    painter.fillRect(QRect(0, 99, kBannerSize.width(), 1), kBurgundyDark);
}

void PaintTitle(QPainter& painter)
{
    painter.setPen(kGold);
    painter.fillRect(QRectF(22, 16, 2, 62), kGold);

    // Sizes are in pixels, not points, so the text grows with the painter's scale and not with the
    // screen's resolution.
    QFont small("Times New Roman");
    small.setPixelSize(11);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    painter.setFont(small);
    painter.drawText(QPointF(36, 27), QStringLiteral("LEGISLAÇÃO PENAL BRASILEIRA"));

    QFont title("Times New Roman");
    title.setPixelSize(38);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(kParchment);
    painter.drawText(QPointF(34, 61), QStringLiteral("Código Penal"));

    QFont subtitle("Times New Roman");
    subtitle.setPixelSize(15);
    subtitle.setItalic(true);
    painter.setFont(subtitle);
    painter.setPen(kParchmentShade);
    painter.drawText(QPointF(36, 82), QStringLiteral("Código Penal e Código de Processo Penal"));
}

}  // namespace

QImage Banner(int scale)
{
    QImage image = BlankImage(kBannerSize, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    PaintBackground(painter);
    PaintGuilloche(painter);
    PaintTitleShade(painter);
    PaintRules(painter);
    PaintTitle(painter);
    return image;
}

}  // namespace artwork
