#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace cp::testing {

// A fresh program directory with an empty "dados" below it, removed again at
// the end of the test.
class TempDataDirectory {
public:
    TempDataDirectory() {
        // Sets objects of one process apart even when the clock reads the same; the random part
        // does so between processes running at once.
        static std::atomic<unsigned> counter{0};
        std::random_device random;
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        root_ = std::filesystem::temp_directory_path() /
                ("codigo_penal_test_" + std::to_string(stamp) + "_" + std::to_string(random()) + "_" +
                 std::to_string(counter++));
        std::filesystem::create_directories(root_ / "dados");
    }
    ~TempDataDirectory() {
        // The error_code overload keeps remove_all from throwing out of the destructor, which
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy would remove the directory while the other object still uses it.
    TempDataDirectory(const TempDataDirectory&) = delete;
    TempDataDirectory& operator=(const TempDataDirectory&) = delete;

    // The program directory, ending with its separator.
    std::string AppPath() const { return (root_ / "").string(); }

    // Only builds the path; nothing is created.
    std::string PathOf(std::string_view fileName) const { return (root_ / "dados" / fileName).string(); }

    // Binary mode writes the bytes unchanged, line ends included, and an existing file is
    // replaced.
    void Write(std::string_view fileName, std::string_view bytes) const {
        std::ofstream out(PathOf(fileName), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Puts a directory where a data file would stand.
    void MakeDirectory(std::string_view fileName) const { std::filesystem::create_directories(PathOf(fileName)); }

private:
    std::filesystem::path root_;
};

}  // namespace cp::testing
