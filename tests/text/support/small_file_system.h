#pragma once

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace cp::testing {

// A tmpfs of a few kilobytes mounted on a fresh directory, for writes that
// meet a full disk; unmounted and removed at the end. Mounting needs the
// right to (root); Mounted() says whether it worked.
class SmallFileSystem {
public:
    explicit SmallFileSystem(std::size_t kilobytes = 64) : SmallFileSystem(FreshPath(), kilobytes) {}

    // Mounted on `at`, a directory created for it.
    SmallFileSystem(std::filesystem::path at, std::size_t kilobytes) : path_(std::move(at)) {
        std::filesystem::create_directory(path_);
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
        if (!mounted_) cause_ = std::to_string(errno);
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    std::string WhyNot() const { return "a tmpfs cannot be mounted here (errno " + cause_ + ")"; }
    std::filesystem::path Path() const { return path_; }

    // Takes every byte left with a file of its own name.
    void Fill() const {
        const int fd = ::open((path_ / ".filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string block(512, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }

private:
    static std::filesystem::path FreshPath() {
        std::random_device random;
        return std::filesystem::temp_directory_path() / ("codigo-penal-tmpfs-" + std::to_string(random()));
    }

    std::filesystem::path path_;
    bool mounted_ = false;
    std::string cause_;
};

}  // namespace cp::testing
