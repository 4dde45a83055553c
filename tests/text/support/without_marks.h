#pragma once

#include "text/mark_occurrences.h"

#include <string>

namespace cp::testing {

// The marked text with the marks' mark-up taken out: every open mark-up and
// the first close mark-up behind it. A mark holds no tag, so that close is
// its own, even where the text has the same close mark-up elsewhere.
inline std::string WithoutMarks(std::string marked) {
    for (std::size_t at = marked.find(kMarkOpen); at != std::string::npos; at = marked.find(kMarkOpen, at)) {
        marked.erase(at, kMarkOpen.size());
        const std::size_t close = marked.find(kMarkClose, at);
        if (close == std::string::npos) break;
        marked.erase(close, kMarkClose.size());
    }
    return marked;
}

}  // namespace cp::testing
