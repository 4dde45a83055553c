#include "document_store.h"

#include "failure.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace cp {
namespace {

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

std::string DocumentStore::DataDirectoryPath() const {
    return DataDirectory.empty() ? cp::DataDirectoryPath(AppPath) : DataDirectory;
}

std::string DocumentStore::DataFilePath(std::string_view fileName) const {
    return InDirectory(DataDirectoryPath(), fileName);
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& cause) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        cause = std::make_error_code(std::errc::is_a_directory).message();
        return false;
    }
    // The stream reports no cause of its own; the failed open leaves it in errno.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const int error = errno;
        cause = error != 0 ? std::error_code(error, std::generic_category()).message() : "cannot open the file";
        return false;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size < 0 || !file) {
        cause = "cannot take the size of the file";
        return false;
    }
    std::string buffer(static_cast<std::size_t>(size), '\0');
    file.read(buffer.data(), size);
    if (file.gcount() != size) {
        cause = "the file could not be read to its end";
        return false;
    }
    bytes = std::move(buffer);
    return true;
}

void DocumentStore::LoadDocuments() {
    for (auto [name, target] : {std::pair{kPenalDocument, &PenalHtml}, std::pair{kProcedureDocument, &ProcedureHtml}}) {
        const std::string path = DataFilePath(name);
        std::string cause;
        if (!ReadFileBytes(path, *target, cause)) throw Failure(path + ": " + cause);
    }
}

}  // namespace cp
