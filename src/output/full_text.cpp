#include "output/full_text.h"

#include "text/document_store.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <string>

namespace cp {
namespace {

QString FileName(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace

bool DesktopOpener::Open(const QString& path, const QString& /*workingDirectory*/) {
    if (!QFileInfo(path).isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

FullTextResult OpenFullText(int item, std::string_view appPath, DocumentOpener& opener) {
    std::string_view document;
    if (item == 0) document = kPenalDocument;
    else if (item == 1) document = kProcedureDocument;
    else return FullTextResult::Nothing;
    return opener.Open(FileName(DataFilePath(appPath, document)), FileName(DataDirectoryPath(appPath)))
               ? FullTextResult::Opened
               : FullTextResult::Failed;
}

QString NoBrowserMessage() {
    return QStringLiteral("Para ver o texto completo é preciso ter um navegador de internet instalado");
}

}  // namespace cp
