/*
 * Composes the logo from two laurel sprigs, an open book and the balance, all laid out around the
 * vertical line at kCentreX. Each part is built as a Drawing in logical units, and the painter's
 * scale brings it to the wanted resolution. The painting order sets what lies in front: the book
 * covers the sprigs, and the balance covers the book.
 */
#include "palette.h"
#include "pictures.h"
#include "scales.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

// Half of the logo's width of 94.
constexpr qreal kCentreX = 47;

// An open book seen from the front, pages fanning up from the spine.
Drawing OpenBook()
{
    QPainterPath cover;
    cover.moveTo(kCentreX, 53);
    cover.quadTo(30, 49, 13, 50.5);
    cover.lineTo(13, 44);
    cover.lineTo(kCentreX, 47);
    cover.lineTo(81, 44);
    cover.lineTo(81, 50.5);
    cover.quadTo(64, 49, kCentreX, 53);
    cover.closeSubpath();

    QPainterPath leftPage;
    leftPage.moveTo(kCentreX, 46);
    leftPage.quadTo(33, 40.5, 15, 42.5);
    leftPage.lineTo(15, 49);
    leftPage.quadTo(32, 47.5, kCentreX, 51.5);
    leftPage.closeSubpath();
    // Mirrors the page about the centre line: x becomes 94 - x, so 15 lands on 79, and y stays.
    const QPainterPath rightPage = QTransform(-1, 0, 0, 1, 2 * kCentreX, 0).map(leftPage);

    QPainterPath edges;
    for (qreal y : {44.6, 46.8}) {
        edges.moveTo(19, y - 1.6);
        edges.quadTo(33, y - 2.5, 44, y + 1.6);
        edges.moveTo(2 * kCentreX - 19, y - 1.6);
        edges.quadTo(2 * kCentreX - 33, y - 2.5, 2 * kCentreX - 44, y + 1.6);
    }
    return {Filled(cover, kBurgundy), Filled(leftPage, kParchment), Filled(rightPage, kParchment),
            Stroked(edges, kParchmentShade, 0.6)};
}

// A laurel sprig growing up along an elliptic arc round the balance; `side`
// is -1 for the left sprig, 1 for its mirror image.
Drawing Laurel(int side)
{
    constexpr qreal kDegree = std::numbers::pi / 180;
    constexpr qreal kRadiusX = 40;
    constexpr qreal kRadiusY = 25;
    constexpr qreal kCentreY = 27;
    constexpr int kLeaves = 7;
    // With y growing downwards, 128 degrees is near the bottom (y about 46.7), 180 is the
    // outermost point and 212 is near the top (y about 13.8).
    auto pointAt = [&](qreal degrees) {
        return QPointF(kCentreX - side * kRadiusX * std::cos(degrees * kDegree),
                       kCentreY + kRadiusY * std::sin(degrees * kDegree));
    };

    Drawing sprig;
    QPainterPath stem;
    stem.moveTo(pointAt(128));
    for (qreal degrees = 128; degrees <= 212; degrees += 4)
        stem.lineTo(pointAt(degrees));
    sprig.push_back(Stroked(stem, kGold, 1.1));

    for (int i = 0; i < kLeaves; ++i) {
        // The leaves sit at 134, 146 and so on up to 206 degrees, inside the stem's 128 to 212.
        const qreal degrees = 134 + 12 * i;
        const QPointF at = pointAt(degrees);
        const QPointF ahead = pointAt(degrees + 1);
        // The stem's direction, taken from a point one degree further on. It is converted to
        // degrees because QTransform::rotate expects them.
        const qreal heading = std::atan2(ahead.y() - at.y(), ahead.x() - at.x()) / kDegree;
        for (int outer : {-1, 1}) {
            QPainterPath leaf;  // pointed at both ends
            leaf.moveTo(0, 0);
            leaf.quadTo(3.4, -2.6, 7.2, 0);
            leaf.quadTo(3.4, 2.6, 0, 0);
            leaf.closeSubpath();
            QTransform turn;
            // The call made last acts on the points first: the leaf turns about its base at the
            // origin and is then moved to the stem.
            turn.translate(at.x(), at.y());
            turn.rotate(heading + outer * 34);
            sprig.push_back(Filled(turn.map(leaf), kGold));
        }
    }
    return sprig;
}

}  // namespace

QImage Logo(int scale)
{
    QImage image = BlankImage(kLogoSize, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    Paint(painter, Laurel(-1));
    Paint(painter, Laurel(1));
    Paint(painter, OpenBook());
    Paint(painter, ScalesOfJustice(QPointF(kCentreX, 1), 46, kGold));
    return image;
}

}  // namespace artwork
