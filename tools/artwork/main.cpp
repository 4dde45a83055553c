// Draws the banner, logo and bottom pictures, the hand cursor and the program
// icon, and writes them under OUTDIR in the layout of the resource file.
#include "indexed_png.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace artwork {

QImage BlankImage(QSize size, int scale)
{
    // A new QImage has undefined pixels, so the fill is needed wherever a picture leaves its
    // canvas uncovered.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

namespace {

// `name`.png at scale 1 and `name`@2x.png at scale 2.
void SaveBothScales(const std::function<QImage(int)>& draw, const QString& base)
{
    // The picture is drawn anew for each scale, not enlarged, so the larger file gains real
    // detail.
    SaveIndexedPng(draw(1), base + ".png");
    SaveIndexedPng(draw(2), base + "@2x.png");
}

void WriteText(const QString& text, const QString& path)
{
    // The conditions run in order, directory, open, write, and the first that fails leads to the
    // exception. The bytes are UTF-8, as the XML declaration from ToSvg says.
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

void WriteAll(const QDir& out)
{
    // A failure in any step throws and ends the run; files written before it stay in place.
    SaveBothScales(Banner, out.filePath("images/banner"));
    SaveBothScales(Logo, out.filePath("images/logo"));
    SaveBothScales(Fundo, out.filePath("images/fundo"));
    SaveBothScales(HandCursor, out.filePath("cursors/mao"));
    WriteText(ToSvg(ProgramIcon(), QSizeF(kIconUnits, kIconUnits), QStringLiteral("Código Penal")),
              out.filePath("icons/codigo-penal.svg"));
    for (int pixels : {16, 32, 48, 64, 128, 256})
        SavePng(RenderIcon(pixels), out.filePath(QStringLiteral("icons/codigo-penal-%1.png").arg(pixels)));
}

}  // namespace
}  // namespace artwork

int main(int argc, char** argv)
{
    // Has to exist before any drawing, since Qt's fonts need the application object.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: codigo-penal-artwork OUTDIR\n");
        // Wrong usage ends with 2, a failure while drawing or writing with 1.
        return 2;
    }
    try {
        artwork::WriteAll(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "codigo-penal-artwork: %s\n", failure.what());
        return 1;
    }
    return 0;
}
