#pragma once

#include <cstddef>
#include <string>

namespace cp {

// What a check of the data found wrong, and where.
struct DataProblem {
    std::string file;     // file name within the data directory
    std::size_t line = 0;  // 1-based; 0 for the file as a whole
    std::string message;  // UTF-8, for the terminal
};

// "file:line: message", or "file: message" for the file as a whole.
std::string FormatProblem(const DataProblem& problem);

}  // namespace cp
