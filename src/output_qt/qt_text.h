#pragma once

#include "text/cp1252_view.h"

#include <QString>

#include <string>
#include <string_view>

namespace cp {

// The two crossings of byte strings into Qt's Unicode, one per encoding.
// The codes' Windows-1252 bytes: documents, index lines and what is made of them.
QString FromCp1252(Cp1252View bytes);
// UTF-8: the program's own words in the source, failure messages and paths.
QString FromUtf8(std::string_view utf8);

// Back to the codes' bytes, as the plain C++ takes them: characters that
// Windows-1252 cannot hold become '?'.
std::string ToCp1252(const QString& text);

}  // namespace cp
