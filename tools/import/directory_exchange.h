#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace cp {

// The file-system calls of the import's commit that the standard library
// lacks. Each throws std::system_error with the system's error code.

// Swaps two directories of one file system in a single step: at every
// instant each name holds one of the two whole directories.
void ExchangeDirectories(const std::filesystem::path& first, const std::filesystem::path& second);

// Creates `path` (it must not exist) holding `bytes`, on disk when this returns.
void WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

// Puts a directory's entries (names created, renamed or removed) on disk.
void SyncDirectory(const std::filesystem::path& path);

}  // namespace cp
