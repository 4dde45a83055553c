#pragma once

#include "text/code.h"

#include <string>
#include <string_view>

namespace cp {

inline constexpr std::string_view kDataDirectory = "dados";

// The directory of the running program file, ending with its separator.
std::string ProgramDirectory();

// appPath + "dados" + separator + fileName.
std::string DataFilePath(std::string_view appPath, std::string_view fileName);
std::string DataDirectoryPath(std::string_view appPath);

// The cause ReadFileBytes gives for a FIFO, a device, a directory.
inline constexpr std::string_view kNotRegularFile = "n\xC3\xA3o \xC3\xA9 um arquivo comum";

// Reads a whole regular file as bytes, exactly as stored, without keeping
// other programs from reading or writing it and without ever waiting on the
// file. On failure returns false and puts the cause in `cause`.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& cause);

// The two code documents, read once and never changed, and the current one.
class DocumentStore {
public:
    DocumentStore() = default;
    explicit DocumentStore(std::string appPath) : AppPath(std::move(appPath)) {}
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    // Reads cpenal.htm, then cpropenal.htm. Throws Failure naming the file's
    // full path and the cause; the second is not tried when the first fails.
    void LoadDocuments();

    // The data directory: `DataDirectory` when set (the companion's --dados),
    // otherwise AppPath + "dados".
    std::string DataDirectoryPath() const;
    std::string DataFilePath(std::string_view fileName) const;

    std::string AppPath;
    std::string DataDirectory;
    std::string PenalHtml;
    std::string ProcedureHtml;
    // PenalHtml or ProcedureHtml, by the code.
    const std::string& Document(Code code) const;
    // Views PenalHtml or ProcedureHtml; empty until the first index load.
    std::string_view CurrentHtml;
};

}  // namespace cp
