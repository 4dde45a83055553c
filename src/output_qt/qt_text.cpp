#include "output_qt/qt_text.h"

#include "text/cp1252.h"

namespace cp {

QString FromCp1252(Cp1252View view) {
    const std::string_view bytes = view.Bytes();
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(bytes[i]))));
    return text;
}

QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) bytes += CodePointToCp1252(c.unicode());
    return bytes;
}

}  // namespace cp
