#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace artwork {
namespace {

// Outline of the hand in cursor pixels. Lines run on half-pixel centres so
// that a one-pixel pen lands on whole pixels; the top of the index finger's
// arc covers pixel (6, 0).
QPainterPath HandOutline()
{
    QPainterPath hand;
    hand.moveTo(3.5, 3.5);
    hand.arcTo(QRectF(3.5, 0.5, 6, 6), 180, -180);
    hand.lineTo(9.5, 12.5);
    hand.arcTo(QRectF(9.5, 10.5, 4, 4), 180, -180);   // middle finger's knuckle
    hand.lineTo(13.5, 13.5);
    hand.arcTo(QRectF(13.5, 11.5, 4, 4), 180, -180);  // ring finger
    hand.lineTo(17.5, 14.5);
    hand.arcTo(QRectF(17.5, 12.5, 4, 4), 180, -180);  // little finger
    hand.lineTo(21.5, 22.5);
    hand.cubicTo(21.5, 26.5, 19.5, 27.5, 18.5, 29.5);
    hand.lineTo(8.5, 29.5);
    hand.cubicTo(7.5, 26.5, 5.5, 25.5, 3.5, 22.5);
    hand.lineTo(0.5, 17.5);
    hand.cubicTo(0.5, 15.5, 2.5, 14.5, 3.5, 16.5);
    hand.closeSubpath();
    return hand;
}

QPainterPath FingerCreases()
{
    QPainterPath creases;
    creases.moveTo(9.5, 12.5);
    creases.lineTo(9.5, 16.5);
    creases.moveTo(13.5, 13.5);
    creases.lineTo(13.5, 16.5);
    creases.moveTo(17.5, 14.5);
    creases.lineTo(17.5, 17.5);
    creases.moveTo(3.5, 16.5);  // where the thumb leaves the palm
    creases.lineTo(5.5, 19.5);
    return creases;
}

}  // namespace

QImage HandCursor(int scale)
{
    QImage image = BlankImage(kCursorSize, scale);
    QPainter painter(&image);
    // Two colours only: no antialiasing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(scale, scale);
    const QPen outline(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::white);
    painter.drawPath(HandOutline());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(FingerCreases());
    return image;
}

}  // namespace artwork
