#include "palette.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace artwork {

// The bottom panel: the banner's burgundy and gold rules, then plain navy
// behind the buttons.
QImage Fundo(int scale)
{
    QImage image = BlankImage(kFundoSize, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    QLinearGradient depth(0, 0, 0, kFundoSize.height());
    depth.setColorAt(0, kNavy);
    depth.setColorAt(1, kNavyDark);
    painter.fillRect(QRect(QPoint(0, 0), kFundoSize), depth);
    painter.fillRect(QRect(0, 0, kFundoSize.width(), 3), kBurgundy);
    painter.fillRect(QRect(0, 3, kFundoSize.width(), 1), kGold);
    return image;
}

}  // namespace artwork
