#pragma once

#include "shapes.h"

#include <QColor>
#include <QPointF>

namespace artwork {

// A balance of justice standing on a stepped base, `size` units tall (and as
// wide), its top centre at `top`, filled in `colour`.
Drawing ScalesOfJustice(QPointF top, qreal size, QColor colour);

}  // namespace artwork
