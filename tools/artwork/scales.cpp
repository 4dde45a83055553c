/*
 * Builds a balance out of simple filled and stroked shapes with fixed coordinates in a design
 * square, symmetrical about x = 50. ScalesOfJustice collects the column, beam, pans and base first
 * and then maps the whole list to the requested place and size, so a caller can use it in any
 * coordinate system.
 */
#include "scales.h"

#include <QRectF>

namespace artwork {
namespace {

// Drawn in a 100 × 100 design square, then placed and scaled.
QPainterPath Circle(qreal x, qreal y, qreal r)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

QPainterPath Rect(qreal left, qreal top, qreal right, qreal bottom, qreal radius = 0)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The hanging pan: two cords from the beam's end down to a shallow bowl.
void AddPan(Drawing& drawing, qreal hookX, QColor colour)
{
    // Lies inside the knob at the beam's end, which reaches from 18.9 to 24.1, so the cords meet
    // it without a gap.
    constexpr qreal kHookY = 23;
    constexpr qreal kRimY = 58;
    constexpr qreal kHalfWidth = 13;
    QPainterPath cords;
    cords.moveTo(hookX - kHalfWidth + 1, kRimY);
    cords.lineTo(hookX, kHookY);
    cords.lineTo(hookX + kHalfWidth - 1, kRimY);
    drawing.push_back(Stroked(cords, colour, 1.6));

    QPainterPath bowl;
    bowl.moveTo(hookX - kHalfWidth, kRimY);
    // Starts at the left end and sweeps counter-clockwise through the bottom, giving the lower
    // half of the ellipse, 9 units deep. Closing the path draws the flat top.
    bowl.arcTo(QRectF(hookX - kHalfWidth, kRimY - 9, 2 * kHalfWidth, 18), 180, 180);
    bowl.closeSubpath();
    drawing.push_back(Filled(bowl, colour));
    drawing.push_back(Filled(Rect(hookX - kHalfWidth - 1, kRimY - 1.5, hookX + kHalfWidth + 1, kRimY + 0.5, 1),
                             colour));
}

}  // namespace

Drawing ScalesOfJustice(QPointF top, qreal size, QColor colour)
{
    Drawing design;
    design.push_back(Filled(Circle(50, 5, 4.5), colour));
    design.push_back(Filled(Rect(47.6, 8, 52.4, 84), colour));
    // The beam thins towards its ends, with a boss where it meets the column.
    design.push_back(Filled(Polygon({{13, 20.5}, {50, 17.5}, {87, 20.5}, {87, 22.5}, {50, 23.5}, {13, 22.5}}),
                            colour));
    design.push_back(Filled(Circle(50, 20.5, 4), colour));
    design.push_back(Filled(Circle(13, 21.5, 2.6), colour));
    design.push_back(Filled(Circle(87, 21.5, 2.6), colour));
    AddPan(design, 13, colour);
    AddPan(design, 87, colour);
    design.push_back(Filled(Polygon({{44, 84}, {56, 84}, {63, 91}, {37, 91}}), colour));
    design.push_back(Filled(Rect(28, 91.5, 72, 97, 1), colour));

    QTransform place;
    // Points are scaled first and then moved. With size 166 and top.x() 128, the offset is 45 and
    // the design's centre 50 becomes 83, which lands on 128.
    place.translate(top.x() - size / 2, top.y());
    place.scale(size / 100, size / 100);
    Drawing placed;
    for (Shape shape : design) {
        shape.path = place.map(shape.path);
        // Mapping the path leaves the stroke width alone, so it is scaled by hand: 1.6 at size 46
        // becomes 0.736.
        shape.strokeWidth *= size / 100;
        placed.push_back(std::move(shape));
    }
    return placed;
}

}  // namespace artwork
