#include "heading_level.h"

#include "cp1252.h"

#include <string>

namespace cp {
namespace {

struct UpperKeywords {
    std::array<std::string, HeadingKeywords.size()> words;
    UpperKeywords() {
        for (std::size_t i = 0; i < words.size(); ++i) words[i] = UpperCase(HeadingKeywords[i]);
    }
};

const UpperKeywords& Keywords() {
    static const UpperKeywords keywords;
    return keywords;
}

}  // namespace

int HeadingLevel(std::string_view text) {
    const auto& upper = Keywords().words;
    for (std::size_t level = 0; level < upper.size(); ++level) {
        const std::string& keyword = upper[level];
        if (text.size() < keyword.size()) continue;
        bool match = true;
        for (std::size_t i = 0; i < keyword.size(); ++i) {
            if (UpperCaseByte(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(keyword[i])) {
                match = false;
                break;
            }
        }
        if (match) return static_cast<int>(level);
    }
    return kLevelWithoutKeyword;
}

}  // namespace cp
