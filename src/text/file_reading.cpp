// How a file is opened and read: the platform-dependent half of ReadFileBytes.
#include "document_store.h"
#include "file_errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cp {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& cause) {
    // A FIFO or a device would block the open or the read, or never end:
    // only a regular file is opened, and without waiting for a writer.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        cause = FileErrorCause(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        cause = std::string(kNotRegularFile);
        return false;
    }
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        cause = FileErrorCause(errno);
        return false;
    }
    if (::fstat(file.Get(), &status) != 0) {
        cause = "não foi possível consultar o arquivo aberto: " + FileErrorCause(errno);
        return false;
    }
    // The name may have been replaced between the two looks.
    if (!S_ISREG(status.st_mode)) {
        cause = std::string(kNotRegularFile);
        return false;
    }
    std::string buffer(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t got = ::read(file.Get(), buffer.data() + done, buffer.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            cause = FileErrorCause(errno);
            return false;
        }
        if (got == 0) {
            cause = "o arquivo ficou menor durante a leitura";
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    bytes = std::move(buffer);
    return true;
}

}  // namespace cp
