#pragma once

#include <QString>

#include <string_view>

namespace cp {

// Hands a local file to the desktop's program for its type.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // `path` is absolute; `workingDirectory` is for openers that take one.
    // Returns false when the opening could not be started.
    virtual bool Open(const QString& path, const QString& workingDirectory) = 0;
};

// The desktop's opener. It takes no working directory; the path goes to it as
// one argument, never through a shell. A missing file counts as a failure,
// since the opener itself would only report it later, in another program.
class DesktopOpener : public DocumentOpener {
public:
    bool Open(const QString& path, const QString& workingDirectory) override;
};

enum class FullTextResult { Opened, Failed, Nothing };

// Opens the whole document of the code at `item` of the code list (0 penal,
// 1 procedure) from the data directory under `appPath`; any other item does
// nothing. On Failed the caller shows NoBrowserMessage().
FullTextResult OpenFullText(int item, std::string_view appPath, DocumentOpener& opener);

QString NoBrowserMessage();

}  // namespace cp
