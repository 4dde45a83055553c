#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace cp {

inline const QString kBannerPicture = QStringLiteral(":/images/banner.png");
inline const QString kLogoPicture = QStringLiteral(":/images/logo.png");
inline const QString kBottomPicture = QStringLiteral(":/images/fundo.png");
inline const QString kHandCursorPicture = QStringLiteral(":/cursors/mao.png");

// A picture of `size` logical pixels at the screen's pixel ratio (its @2x
// variant where there is one); a null pixmap when the resource is missing.
QPixmap LoadPicture(const QString& path, QSize size, qreal devicePixelRatio);

// The pointing hand, hot spot at the tip of the index finger; the system's
// hand when the resource is missing.
QCursor LoadHandCursor(qreal devicePixelRatio);

// Every size of the program icon that the resources hold.
QIcon ProgramIcon();

}  // namespace cp
