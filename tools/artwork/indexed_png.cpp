/*
 * Writes pictures as PNG files, either unchanged or reduced to a palette. For a palette it counts
 * the picture's colours and keeps them exactly if they fit; otherwise a median cut groups them
 * into boxes and takes each box's mean. Colours are sorted before use, so the palette does not
 * depend on hash order. Both ways end in Write, which creates the directory first and turns a
 * failure into an exception.
 */
#include "indexed_png.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace artwork {
namespace {

constexpr int kMaxColours = 256;

struct ColourCount {
    QRgb colour;
    qint64 count;
};

int Channel(QRgb colour, int channel)
{
    switch (channel) {
    case 0: return qRed(colour);
    case 1: return qGreen(colour);
    case 2: return qBlue(colour);
    default: return qAlpha(colour);
    }
}

// One box of the median cut: a run of `colours`.
struct Box {
    // Half-open range, `end` excluded. The boxes never overlap, so sorting inside one leaves the
    // others valid.
    std::size_t begin;
    std::size_t end;
    int widestChannel = 0;
    int range = 0;
};

void Measure(Box& box, const std::vector<ColourCount>& colours)
{
    // Starting below zero lets the first channel win even when its range is 0, so a box with
    // colours gets a real channel. On a tie the earlier channel stays.
    box.range = -1;
    for (int channel = 0; channel < 4; ++channel) {
        int low = 255;
        int high = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            const int value = Channel(colours[i].colour, channel);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        if (high - low > box.range) {
            box.range = high - low;
            box.widestChannel = channel;
        }
    }
}

QRgb MeanColour(const Box& box, const std::vector<ColourCount>& colours)
{
    std::array<double, 4> sum{};
    double weight = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int channel = 0; channel < 4; ++channel)
            sum[channel] += double(Channel(colours[i].colour, channel)) * double(colours[i].count);
        weight += double(colours[i].count);
    }
    // Adding 0.5 rounds to the nearest integer: value 10 three times and 20 once give 12.5, stored
    // as 13. The weight is not zero, as each box holds at least one counted colour.
    auto mean = [&](int channel) { return int(sum[channel] / weight + 0.5); };
    return qRgba(mean(0), mean(1), mean(2), mean(3));
}

// Median cut over the picture's colours, weighted by how often each occurs, so
// that smooth gradients keep their steps and rare edge tints share entries.
QList<QRgb> MedianCutPalette(const QHash<QRgb, qint64>& histogram)
{
    std::vector<ColourCount> colours;
    colours.reserve(std::size_t(histogram.size()));
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        colours.push_back({it.key(), it.value()});
    // QHash order changes from run to run; the files must not.
    std::sort(colours.begin(), colours.end(),
              [](const ColourCount& a, const ColourCount& b) { return a.colour < b.colour; });

    std::vector<Box> boxes{{0, colours.size()}};
    Measure(boxes.front(), colours);
    while (int(boxes.size()) < kMaxColours) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](const Box& a, const Box& b) { return a.range < b.range; });
        // The colours are distinct, so a range of 0 means a box with a single colour. If even the
        // widest box is like that, nothing is left to split.
        if (widest->range <= 0)
            break;
        Box box = *widest;
        const int channel = box.widestChannel;
        std::sort(colours.begin() + long(box.begin), colours.begin() + long(box.end),
                  [channel](const ColourCount& a, const ColourCount& b) {
                      return Channel(a.colour, channel) < Channel(b.colour, channel);
                  });
        qint64 total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        // Moves the split to where about half of the pixels lie below it, leaving at least one
        // colour on either side. Counts 5, 1, 1, 1 split after the first colour; counts 1, 1, 1, 5
        // split after the third.
        std::size_t split = box.begin + 1;
        for (qint64 seen = colours[box.begin].count; split < box.end - 1 && seen * 2 < total; ++split)
            seen += colours[split].count;
        Box low{box.begin, split};
        Box high{split, box.end};
        Measure(low, colours);
        Measure(high, colours);
        *widest = low;
        // Must come after the assignment through `widest`, because growing the vector can
        // invalidate that iterator.
        boxes.push_back(high);
    }

    QList<QRgb> palette;
    for (const Box& box : boxes)
        palette.push_back(MeanColour(box, colours));
    return palette;
}

void EnsureDirectory(const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw std::runtime_error("cannot create the directory of " + path.toStdString());
}

void Write(const QImage& image, const QString& path)
{
    EnsureDirectory(path);
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void SaveIndexedPng(const QImage& image, const QString& path)
{
    // This format stores each pixel as one QRgb with alpha not multiplied in, which is what the
    // cast below and Channel rely on.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, qint64> histogram;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            ++histogram[line[x]];
    }
    // Our own palette rather than Qt's fallback, a fixed colour cube that bands
    // navy gradients and drops partial alpha; few colours are kept exactly.
    QList<QRgb> exact = histogram.keys();
    std::sort(exact.begin(), exact.end());
    const QList<QRgb> palette = exact.size() <= kMaxColours ? exact : MedianCutPalette(histogram);
    Write(argb.convertToFormat(QImage::Format_Indexed8, palette), path);
}

void SavePng(const QImage& image, const QString& path)
{
    Write(image, path);
}

}  // namespace artwork
