/*
 * Renders one list of shapes in two ways: with QPainter for pictures and as SVG text. Filled,
 * Gradient and Stroked leave the colours they do not use invalid, and both renderers read that to
 * choose between a flat fill, a gradient, an outline or nothing. Shapes are drawn in list order,
 * so later ones lie on top.
 */
#include "shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>
#include <QTextStream>

namespace artwork {
namespace {

QString Number(qreal value)
{
    // Two fixed decimals ensure there is a point, so only zeros behind it are cut: "12.50" becomes
    // "12.5", "100.00" becomes "100".
    return QString::number(value, 'f', 2).remove(QRegularExpression("\\.?0+$"));
}

QString SvgPathData(const QPainterPath& path)
{
    QString data;
    QPointF subpathStart;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            data += QStringLiteral("M%1 %2").arg(Number(e.x), Number(e.y));
            subpathStart = e;
            break;
        case QPainterPath::LineToElement:
            // QPainterPath closes a subpath with a line back to its start.
            if (QPointF(e) == subpathStart)
                data += QStringLiteral("Z");
            else
                data += QStringLiteral("L%1 %2").arg(Number(e.x), Number(e.y));
            break;
        case QPainterPath::CurveToElement: {
            // Qt stores a cubic curve as three elements: this one is the first control point, the
            // next is the second, and the third is the end point. Skipping two here, plus the
            // loop's own step, moves past all three.
            const auto c1 = path.elementAt(i + 1);
            const auto c2 = path.elementAt(i + 2);
            data += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                        .arg(Number(e.x), Number(e.y), Number(c1.x), Number(c1.y), Number(c2.x), Number(c2.y));
            i += 2;
            break;
        }
        // Already consumed by the curve case above; listed to complete the switch.
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return data;
}

QString Hex(const QColor& colour)
{
    // The form is #rrggbb, without alpha.
    return colour.name(QColor::HexRgb);
}

}  // namespace

Shape Filled(QPainterPath path, QColor colour)
{
    // A default QColor is invalid, which marks the gradient's end and the outline as absent.
    return {std::move(path), colour, {}, {}, 0};
}

Shape Gradient(QPainterPath path, QColor top, QColor bottom)
{
    return {std::move(path), top, bottom, {}, 0};
}

Shape Stroked(QPainterPath path, QColor colour, qreal width)
{
    return {std::move(path), {}, {}, colour, width};
}

void Paint(QPainter& painter, const Drawing& drawing)
{
    for (const Shape& shape : drawing) {
        if (shape.fillTop.isValid()) {
            if (shape.fillBottom.isValid()) {
                QLinearGradient gradient(0, 0, 0, 1);
                // Coordinates from 0 to 1 now span the shape's bounding box, matching the bounds
                // that ToSvg writes out.
                gradient.setCoordinateMode(QGradient::ObjectMode);
                gradient.setColorAt(0, shape.fillTop);
                gradient.setColorAt(1, shape.fillBottom);
                painter.fillPath(shape.path, gradient);
            } else {
                painter.fillPath(shape.path, shape.fillTop);
            }
        }
        // The outline comes after the fill, so its inner half stays visible on top of it.
        if (shape.stroke.isValid())
            painter.strokePath(shape.path, QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap,
                                                Qt::RoundJoin));
    }
}

QString ToSvg(const Drawing& drawing, QSizeF size, const QString& title)
{
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Number(size.width()) << "\" height=\""
        << Number(size.height()) << "\" viewBox=\"0 0 " << Number(size.width()) << ' ' << Number(size.height())
        << "\">\n"
        << "  <title>" << title << "</title>\n";
    out << "  <defs>\n";
    // Gradients are numbered by their order in the drawing. The second loop counts again from 0
    // under the same condition, so the first gradient shape refers to g0, the next to g1. Changing
    // the condition in one loop only would point shapes at the wrong gradient.
    int gradients = 0;
    for (const Shape& shape : drawing) {
        // In user units over the shape's bounds, which simple renderers also read.
        const QRectF bounds = shape.path.boundingRect();
        if (shape.fillTop.isValid() && shape.fillBottom.isValid())
            out << "    <linearGradient id=\"g" << gradients++ << "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\""
                << Number(bounds.top()) << "\" x2=\"0\" y2=\"" << Number(bounds.bottom()) << "\">"
                << "<stop offset=\"0\" stop-color=\"" << Hex(shape.fillTop) << "\"/>"
                << "<stop offset=\"1\" stop-color=\"" << Hex(shape.fillBottom) << "\"/></linearGradient>\n";
    }
    out << "  </defs>\n";
    gradients = 0;
    for (const Shape& shape : drawing) {
        QString fill = QStringLiteral("none");
        if (shape.fillTop.isValid() && shape.fillBottom.isValid())
            fill = QStringLiteral("url(#g%1)").arg(gradients++);
        else if (shape.fillTop.isValid())
            fill = Hex(shape.fillTop);
        out << "  <path d=\"" << SvgPathData(shape.path) << "\" fill=\"" << fill << '"';
        // SVG assumes the nonzero rule, while QPainterPath starts out with odd-even, so that has
        // to be stated. Without a fill the rule has no effect.
        if (shape.path.fillRule() == Qt::OddEvenFill && shape.fillTop.isValid())
            out << " fill-rule=\"evenodd\"";
        if (shape.stroke.isValid())
            out << " stroke=\"" << Hex(shape.stroke) << "\" stroke-width=\"" << Number(shape.strokeWidth)
                << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        out << "/>\n";
    }
    out << "</svg>\n";
    return svg;
}

}  // namespace artwork
