#include "data_directory_writing.h"

#include "directory_exchange.h"
#include "page_origin.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "text/file_errors.h"
#include "text/file_writing.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace cp {
namespace {

// The target without trailing separators, so that it has a name and a parent.
fs::path TargetPath(const std::string& target) {
    std::string path = target;
    while (path.size() > 1 && path.back() == fs::path::preferred_separator) path.pop_back();
    const fs::path result(path);
    const fs::path name = result.filename();
    if (name.empty() || name == "." || name == "..") throw Failure(target + ": o destino deve nomear um diretório");
    return result;
}

fs::path ParentOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// Staging directories of every import into `target` begin so; one left behind
// belongs to an import that was killed.
constexpr std::string_view kStagingMark = ".importando-";
std::string StagingPrefix(const fs::path& target) {
    // Room for the mark and a process id of at most ten digits.
    return HiddenNameBeside(target.filename().string(), kStagingMark.size() + 10) + std::string(kStagingMark);
}

void RemoveLeftovers(const fs::path& target) {
    const std::string prefix = StagingPrefix(target);
    for (const fs::directory_entry& entry : fs::directory_iterator(ParentOf(target))) {
        if (entry.path().filename().string().starts_with(prefix)) fs::remove_all(entry.path());
    }
}

// Copies a data set, less its own kept generation. Only what a data directory
// holds is copied: regular files, directories and links.
void CopySet(const fs::path& from, const fs::path& to, bool top) {
    fs::create_directory(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        if (top && name == kPreviousDirectory) continue;
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status)) {
            fs::copy_symlink(entry.path(), to / name);
        } else if (fs::is_directory(status)) {
            CopySet(entry.path(), to / name, false);
        } else if (fs::is_regular_file(status)) {
            std::string bytes, cause;
            if (!ReadFileBytes(entry.path().string(), bytes, cause)) {
                throw Failure("não foi possível ler " + entry.path().string() + ": " + cause);
            }
            WriteNewFile(to / name, bytes);
        }
    }
    SyncDirectory(to);
}

// Removes the staging directory on every way out until the exchange is done;
// a killed import leaves it to the next one.
class StagingDirectory {
public:
    explicit StagingDirectory(fs::path path) : path_(std::move(path)) {
        fs::create_directory(path_);
        created_ = true;
    }
    ~StagingDirectory() {
        std::error_code ignored;
        if (created_) fs::remove_all(path_, ignored);
    }
    StagingDirectory(const StagingDirectory&) = delete;
    StagingDirectory& operator=(const StagingDirectory&) = delete;
    const fs::path& Path() const { return path_; }
    // Removes it now; the error when some of it stays.
    std::error_code Remove() {
        created_ = false;
        std::error_code error;
        fs::remove_all(path_, error);
        return error;
    }

private:
    fs::path path_;
    bool created_ = false;
};

class Commit {
public:
    Commit(const std::string& target, const CommitSeam& seam, const CommitNotice& notice)
        : name_(target), target_(TargetPath(target)), seam_(seam), notice_(notice) {}

    std::vector<DataProblem> Run(const std::vector<DataFile>& files, GapCheck gaps) {
        const bool replacing = TargetExists();
        Step(CommitStep::RemoveLeftovers);
        RemoveLeftovers(target_);
        Step(CommitStep::CreateStaging);
        StagingDirectory staging(ParentOf(target_) / (StagingPrefix(target_) + std::to_string(::getpid())));
        if (replacing) fs::permissions(staging.Path(), fs::status(target_).permissions());
        Step(CommitStep::WriteFiles);
        for (const DataFile& file : files) WriteNewFile(staging.Path() / file.name, file.bytes);
        Step(CommitStep::CheckFiles);
        std::vector<DataProblem> problems = CheckDataDirectory(staging.Path().string(), gaps);
        if (!problems.empty()) return problems;
        Step(CommitStep::KeepPrevious);
        if (replacing) CopySet(target_, staging.Path() / kPreviousDirectory, true);
        SyncDirectory(staging.Path());
        Step(CommitStep::Exchange);
        if (replacing) ExchangeDirectories(staging.Path(), target_);
        else fs::rename(staging.Path(), target_);
        SyncDirectory(ParentOf(target_));
        Step(CommitStep::DropReplaced);
        // The staging name now holds the old set, or nothing after a first
        // import; either way the new set is in place, and a leftover is
        // removed by the next import.
        if (const std::error_code error = staging.Remove(); error && notice_) {
            notice_("os dados substituídos ficaram em " + staging.Path().string() +
                    ": não foi possível removê-los: " + FileErrorCause(error));
        }
        return problems;
    }

    // The file system's refusal as the user reads it, naming the target only.
    Failure Refusal(const std::error_code& error) const {
        const std::string cause = error == std::errc::not_supported
                                      ? "o sistema de arquivos não permite trocar os diretórios de uma vez"
                                      : FileErrorCause(error);
        return Failure("não foi possível gravar os dados em " + name_ + ": " + cause);
    }

private:
    void Step(CommitStep step) const {
        if (seam_) seam_(step);
    }

    // A target that is a link to a directory stays a link: the directory it
    // names is the one replaced.
    bool TargetExists() {
        std::error_code error;
        const fs::file_status status = fs::status(target_, error);
        if (status.type() == fs::file_type::not_found) return false;
        if (!error && fs::is_directory(status) && fs::is_symlink(fs::symlink_status(target_))) {
            target_ = fs::canonical(target_);
        }
        if (error) throw fs::filesystem_error("", error);
        if (!fs::is_directory(status)) throw fs::filesystem_error("", std::make_error_code(std::errc::not_a_directory));
        return true;
    }

    std::string name_;
    fs::path target_;
    const CommitSeam& seam_;
    const CommitNotice& notice_;
};

}  // namespace

std::vector<DataFile> CodeFiles(const std::vector<ImportedCode>& codes) {
    std::vector<DataFile> files;
    for (const ImportedCode& code : codes) {
        files.push_back({std::string(code.code->DocumentFile()), code.document});
        files.push_back({std::string(code.code->IndexFile()), code.index});
    }
    files.push_back({std::string(kSourceRecordFile), SourceRecordText(codes)});
    return files;
}

std::vector<DataProblem> WriteDataDirectory(const std::string& target, const std::vector<DataFile>& files,
                                            GapCheck gaps, const CommitSeam& seam, const CommitNotice& notice) {
    Commit commit(target, seam, notice);
    try {
        return commit.Run(files, gaps);
    } catch (const std::system_error& error) {
        throw commit.Refusal(error.code());
    }
}

}  // namespace cp
