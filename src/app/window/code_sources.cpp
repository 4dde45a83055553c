#include "app/window/code_sources.h"

#include "app/window/plain_text.h"
#include "output_qt/qt_text.h"
#include "text/source_record.h"

#include <QStringList>

namespace cp {

QString CodeSourcesToolTip(const DocumentStore& store) {
    QStringList lines;
    for (const std::string& line : ReadSourceLines(store.DataDirectoryPath())) lines << FromCp1252(Cp1252View(line));
    return PlainToolTip(lines.join(QLatin1Char('\n')));
}

}  // namespace cp
