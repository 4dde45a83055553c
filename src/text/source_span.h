#pragma once

#include <cstddef>

namespace cp {

// A stretch of an HTML fragment, as byte offsets [begin, end).
struct SourceSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

}  // namespace cp
