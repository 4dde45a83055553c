#pragma once

#include <stdexcept>
#include <string>

namespace cp {

// The one failure type of the core. Its message is what the user reads in the
// error report, so it names the file and the cause where there is one.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace cp
