#include "app/artwork.h"

// The resources live in a static library, whose registration the linker
// would drop unless something calls it.
static void RegisterResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace cp {

namespace {

constexpr QSize kHandCursorSize{32, 32};
constexpr int kHandHotSpotX = 6;
constexpr int kHandHotSpotY = 0;
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

}  // namespace

QPixmap LoadPicture(const QString& path, QSize size, qreal devicePixelRatio) {
    RegisterResources();
    // QIcon picks the @2x file for a high-density screen; QPixmap alone would not.
    return QIcon(path).pixmap(size, devicePixelRatio);
}

QCursor LoadHandCursor(qreal devicePixelRatio) {
    // The hot spot is in logical pixels, whatever the picture's ratio.
    return QCursor(LoadPicture(kHandCursorPicture, kHandCursorSize, devicePixelRatio), kHandHotSpotX, kHandHotSpotY);
}

QIcon ProgramIcon() {
    RegisterResources();
    QIcon icon(QStringLiteral(":/icons/codigo-penal.svg"));
    for (const int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/codigo-penal-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace cp
