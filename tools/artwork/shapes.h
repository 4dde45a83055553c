#pragma once

#include <QColor>
#include <QPainterPath>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

namespace artwork {

// A filled and/or stroked outline. Vector artwork made of these is painted by
// QPainter and written as SVG from the same data, so both look the same.
struct Shape {
    QPainterPath path;
    QColor fillTop;              // invalid: no fill
    QColor fillBottom;           // valid: vertical gradient over the shape's bounds
    QColor stroke;               // invalid: no outline
    qreal strokeWidth = 0;
};

using Drawing = std::vector<Shape>;

Shape Filled(QPainterPath path, QColor colour);
Shape Gradient(QPainterPath path, QColor top, QColor bottom);
Shape Stroked(QPainterPath path, QColor colour, qreal width);

void Paint(QPainter& painter, const Drawing& drawing);

// An SVG document of `size` user units holding `drawing`.
QString ToSvg(const Drawing& drawing, QSizeF size, const QString& title);

}  // namespace artwork
