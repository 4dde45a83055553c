#include "app/artwork.h"

#include <QFile>

// The resources live in a static library, whose registration the linker
// would drop unless something calls it.
static void RegisterResources() {
#ifdef CODIGO_PENAL_RESOURCES
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
#endif
}

namespace cp {

namespace {

constexpr QSize kHandCursorSize{32, 32};
constexpr int kHandHotSpotX = 6;
constexpr int kHandHotSpotY = 0;
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

}  // namespace

QPixmap LoadPicture(const QString& path, QSize size, qreal devicePixelRatio) {
    RegisterResources();
    if (!QFile::exists(path)) return {};
    // QIcon picks the @2x file for a high-density screen.
    return QIcon(path).pixmap(size, devicePixelRatio);
}

QCursor LoadHandCursor(qreal devicePixelRatio) {
    const QPixmap hand = LoadPicture(kHandCursorPicture, kHandCursorSize, devicePixelRatio);
    if (hand.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(hand, kHandHotSpotX, kHandHotSpotY);
}

QIcon ProgramIcon() {
    RegisterResources();
    QIcon icon;
    const QString scalable = QStringLiteral(":/icons/codigo-penal.svg");
    if (QFile::exists(scalable)) icon.addFile(scalable);
    for (const int size : kIconSizes) {
        const QString path = QStringLiteral(":/icons/codigo-penal-%1.png").arg(size);
        if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
    }
    return icon;
}

}  // namespace cp
