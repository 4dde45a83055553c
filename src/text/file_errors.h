#pragma once

#include <string>
#include <system_error>

namespace cp {

// The cause of a failed file operation as the user reads it, in Portuguese
// (UTF-8): "permissão negada", "não há espaço no disco". The one table for
// every reader and writer of files; a cause it lacks is given by its number.
std::string FileErrorCause(int errorNumber);
std::string FileErrorCause(const std::error_code& error);

}  // namespace cp
