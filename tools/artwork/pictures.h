#pragma once

#include "shapes.h"

#include <QImage>

// Each picture is drawn in its logical size and rendered at `scale` device
// pixels per logical pixel (1, or 2 for the @2x files).
namespace artwork {

inline constexpr QSize kBannerSize{2000, 100};
inline constexpr QSize kLogoSize{94, 53};
inline constexpr QSize kFundoSize{2000, 35};
inline constexpr QSize kCursorSize{32, 32};
inline constexpr qreal kIconUnits = 256;

QImage Banner(int scale);
QImage Logo(int scale);
QImage Fundo(int scale);
// White hand with black outline, the index finger's tip at (6, 0).
QImage HandCursor(int scale);
// The program icon in a kIconUnits square.
Drawing ProgramIcon();
QImage RenderIcon(int pixels);

// A transparent ARGB image of `size` × `scale` pixels, painted in logical units.
QImage BlankImage(QSize size, int scale);

}  // namespace artwork
