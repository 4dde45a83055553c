#include "document_store.h"

#include "failure.h"

#include <array>
#include <filesystem>

namespace cp {
namespace {

// Each code's document, in the order of the codes.
constexpr std::array<std::string DocumentStore::*, Code::kCount> kDocuments = {&DocumentStore::PenalHtml,
                                                                              &DocumentStore::ProcedureHtml};

constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

std::string InDirectory(std::string directory, std::string_view fileName) {
    if (directory.empty() || directory.back() != kSeparator) directory += kSeparator;
    directory += fileName;
    return directory;
}

}  // namespace

std::string DataDirectoryPath(std::string_view appPath) {
    return std::string(appPath) + std::string(kDataDirectory);
}

std::string DataFilePath(std::string_view appPath, std::string_view fileName) {
    return InDirectory(DataDirectoryPath(appPath), fileName);
}

const std::string& DocumentStore::Document(Code code) const {
    return this->*kDocuments[code.Slot()];
}

std::string DocumentStore::DataDirectoryPath() const {
    return DataDirectory.empty() ? cp::DataDirectoryPath(AppPath) : DataDirectory;
}

std::string DocumentStore::DataFilePath(std::string_view fileName) const {
    return InDirectory(DataDirectoryPath(), fileName);
}

void DocumentStore::LoadDocuments() {
    for (const Code code : Code::All()) {
        const std::string path = DataFilePath(code.DocumentFile());
        std::string cause;
        if (!ReadFileBytes(path, this->*kDocuments[code.Slot()], cause)) throw Failure(path + ": " + cause);
    }
}

}  // namespace cp
