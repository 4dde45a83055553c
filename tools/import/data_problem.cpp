#include "data_problem.h"

namespace cp {

std::string FormatProblem(const DataProblem& problem) {
    return problem.line == 0 ? problem.file + ": " + problem.message
                             : problem.file + ":" + std::to_string(problem.line) + ": " + problem.message;
}

}  // namespace cp
