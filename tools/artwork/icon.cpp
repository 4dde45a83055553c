/*
 * Describes the icon once as vector shapes in a 256-unit square and renders that drawing at a
 * requested pixel size. The list order is the painting order: tile, frame, then the balance on
 * top.
 */
#include "palette.h"
#include "pictures.h"
#include "scales.h"

#include <QPainter>

namespace artwork {

Drawing ProgramIcon()
{
    QPainterPath tile;
    tile.addRoundedRect(QRectF(12, 12, 232, 232), 44, 44);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(27, 27, 202, 202), 31, 31);

    Drawing icon{Gradient(tile, kNavyLight, kNavyDark), Stroked(frame, kGold, 5)};
    const Drawing scales = ScalesOfJustice(QPointF(128, 46), 166, kGold);
    icon.insert(icon.end(), scales.begin(), scales.end());
    return icon;
}

QImage RenderIcon(int pixels)
{
    QImage image = BlankImage(QSize(pixels, pixels), 1);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // kIconUnits is a qreal, so this is no integer division: 16 pixels give a factor of 0.0625.
    painter.scale(pixels / kIconUnits, pixels / kIconUnits);
    Paint(painter, ProgramIcon());
    return image;
}

}  // namespace artwork
