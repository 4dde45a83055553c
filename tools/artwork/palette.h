#pragma once

#include <QColor>

// The house colours: deep navy, burgundy, parchment and an old-gold accent.
namespace artwork {

inline const QColor kNavyDark{0x0E, 0x19, 0x30};
inline const QColor kNavy{0x1A, 0x2B, 0x4C};
inline const QColor kNavyLight{0x2C, 0x41, 0x6B};
inline const QColor kBurgundy{0x6B, 0x1D, 0x2A};
inline const QColor kBurgundyDark{0x4A, 0x12, 0x1C};
inline const QColor kParchment{0xF4, 0xEC, 0xD8};
inline const QColor kParchmentShade{0xDD, 0xCF, 0xAE};
inline const QColor kGold{0xC8, 0xA6, 0x62};
inline const QColor kGoldDark{0x8E, 0x6F, 0x35};

}  // namespace artwork
