#pragma once

#include <cstddef>
#include <string_view>

namespace cp {

// HTML's white space between a tag's parts.
constexpr bool IsHtmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// One attribute of a start tag, as offsets into the scanned text.
struct TagAttribute {
    std::size_t begin = 0;  // of its name
    std::size_t end = 0;    // behind its value, quotes included
    std::string_view name;
    std::string_view value;  // quotes excluded; empty when it has none
    char quote = 0;          // the value's quote, 0 when unquoted or without value
};

constexpr std::size_t kNoTagEnd = static_cast<std::size_t>(-1);

// Reads the attributes of a tag from `from` (behind its name) as browsers do,
// handing each to `onAttribute`; returns the offset behind the '>' that ends
// the tag, or kNoTagEnd when the text ends first. A quoted value may hold '>'.
template <typename OnAttribute>
std::size_t ScanTagAttributes(std::string_view html, std::size_t from, OnAttribute&& onAttribute) {
    const std::size_t size = html.size();
    std::size_t i = from;
    while (i < size) {
        while (i < size && (IsHtmlSpace(html[i]) || html[i] == '/')) ++i;
        if (i >= size) break;
        if (html[i] == '>') return i + 1;
        TagAttribute attribute;
        attribute.begin = i;
        ++i;  // the name's first character may be anything, a quote or '=' included
        while (i < size && !IsHtmlSpace(html[i]) && html[i] != '/' && html[i] != '>' && html[i] != '=') ++i;
        attribute.name = html.substr(attribute.begin, i - attribute.begin);
        attribute.end = i;
        while (i < size && IsHtmlSpace(html[i])) ++i;
        if (i >= size || html[i] != '=') {
            onAttribute(attribute);
            continue;
        }
        ++i;
        while (i < size && IsHtmlSpace(html[i])) ++i;
        if (i < size && (html[i] == '"' || html[i] == '\'')) {
            const std::size_t close = html.find(html[i], i + 1);
            if (close == std::string_view::npos) return kNoTagEnd;
            attribute.value = html.substr(i + 1, close - i - 1);
            attribute.quote = html[i];
            i = close + 1;
        } else {
            const std::size_t valueBegin = i;
            while (i < size && !IsHtmlSpace(html[i]) && html[i] != '>') ++i;
            attribute.value = html.substr(valueBegin, i - valueBegin);
        }
        attribute.end = i;
        onAttribute(attribute);
    }
    return kNoTagEnd;
}

}  // namespace cp
