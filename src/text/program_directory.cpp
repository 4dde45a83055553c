// Where the running program file lies: the one platform-dependent piece of the store.
#include "document_store.h"

#include <filesystem>
#include <system_error>

namespace cp {

std::string ProgramDirectory() {
    std::error_code ec;
#if defined(__linux__)
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
#else
    std::filesystem::path program;
    ec = std::make_error_code(std::errc::not_supported);
#endif
    if (ec) program = std::filesystem::current_path(ec) / "program";
    std::string directory = program.parent_path().string();
    if (directory.empty() || directory.back() != std::filesystem::path::preferred_separator)
        directory += static_cast<char>(std::filesystem::path::preferred_separator);
    return directory;
}

}  // namespace cp
