#pragma once

#include <QImage>
#include <QString>

namespace artwork {

// Saves `image` as an 8-bit indexed PNG (at most 256 colours, alpha kept in
// the colour table). Throws std::runtime_error when the file cannot be written.
void SaveIndexedPng(const QImage& image, const QString& path);

// Saves `image` as it is (32-bit, for the icon renders).
void SavePng(const QImage& image, const QString& path);

}  // namespace artwork
