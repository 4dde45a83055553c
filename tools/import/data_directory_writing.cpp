#include "data_directory_writing.h"

#include "page_origin.h"
#include "text/failure.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace cp {
namespace {

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw Failure("não foi possível gravar " + path.string());
}

// A new, empty directory next to `target`, so that moving out of it is a rename.
fs::path MakeStagingDirectory(const fs::path& target) {
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    fs::create_directories(parent, error);
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            parent / ("." + target.filename().string() + ".importando-" + std::to_string(stamp) + "-" + std::to_string(attempt));
        if (fs::create_directory(candidate, error)) return candidate;
    }
    throw Failure("não foi possível criar um diretório temporário em " + parent.string() +
                  (error ? ": " + error.message() : std::string()));
}

class StagingDirectory {
public:
    explicit StagingDirectory(const fs::path& target) : path_(MakeStagingDirectory(target)) {}
    ~StagingDirectory() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    StagingDirectory(const StagingDirectory&) = delete;
    StagingDirectory& operator=(const StagingDirectory&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

std::vector<DataProblem> WriteDataDirectory(const std::string& target, const std::vector<ImportedCode>& codes) {
    const fs::path targetPath(target);
    StagingDirectory staging(targetPath);
    for (const ImportedCode& code : codes) {
        WriteFile(staging.Path() / code.code->documentFile, code.document);
        WriteFile(staging.Path() / code.code->indexFile, code.index);
    }
    WriteFile(staging.Path() / kSourceRecordFile, SourceRecordText(codes));
    std::vector<DataProblem> problems = CheckDataDirectory(staging.Path().string());
    if (!problems.empty()) return problems;
    std::error_code error;
    fs::create_directories(targetPath, error);
    if (error) throw Failure("não foi possível criar " + target + ": " + error.message());
    for (const ImportedCode& code : codes) {
        for (std::string_view name : {code.code->documentFile, code.code->indexFile}) {
            fs::rename(staging.Path() / name, targetPath / name, error);
            if (error) throw Failure("não foi possível mover " + std::string(name) + " para " + target + ": " + error.message());
        }
    }
    fs::rename(staging.Path() / kSourceRecordFile, targetPath / kSourceRecordFile, error);
    if (error) throw Failure("não foi possível mover " + std::string(kSourceRecordFile) + " para " + target + ": " + error.message());
    return problems;
}

}  // namespace cp
