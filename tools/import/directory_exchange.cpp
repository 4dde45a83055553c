// The import's platform calls: Linux (renameat2) and POSIX file descriptors.
#include "directory_exchange.h"

#include "text/file_writing.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace cp {
namespace {

[[noreturn]] void ThrowErrno() { throw std::system_error(errno, std::generic_category()); }

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {
        if (fd_ < 0) ThrowErrno();
    }
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

void ExchangeDirectories(const std::filesystem::path& first, const std::filesystem::path& second) {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) return;
    // EINVAL: a file system without the exchange (some network ones).
    if (errno == EINVAL || errno == ENOSYS) throw std::system_error(std::make_error_code(std::errc::not_supported));
    ThrowErrno();
#else
    (void)first, (void)second;
    throw std::system_error(std::make_error_code(std::errc::not_supported));
#endif
}

void WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
    if (const std::error_code error = CreateFileWhole(path.string(), bytes, 0644)) throw std::system_error(error);
}

void SyncDirectory(const std::filesystem::path& path) {
    const Descriptor directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (::fsync(directory.Get()) != 0 && errno != EINVAL) ThrowErrno();
}

}  // namespace cp
