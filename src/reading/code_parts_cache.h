#pragma once

#include "reading/article_parts.h"

#include <array>
#include <optional>
#include <string_view>

namespace cp {

// The parts of both codes, each built once from its document when first
// asked for, and again only if its document is another.
class CodePartsCache {
public:
    // Code 0 or 1; `document` is that code's imported page.
    const CodeParts& Of(int code, std::string_view document);

private:
    struct Built {
        const char* data = nullptr;
        std::size_t size = 0;
        CodeParts parts;
    };
    std::array<std::optional<Built>, 2> codes_;
};

}  // namespace cp
