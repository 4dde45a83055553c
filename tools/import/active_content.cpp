#include "active_content.h"

#include "html_tags.h"
#include "text/character_references.h"

#include <algorithm>
#include <array>

namespace cp {
namespace {

constexpr std::array<std::string_view, 2> kActiveElements = {"script", "noscript"};
constexpr std::array<std::string_view, 3> kActiveSchemes = {"javascript:", "vbscript:", "data:"};
constexpr std::array<std::string_view, 19> kAddressAttributes = {
    "href",   "src",    "action",  "formaction", "background", "lowsrc",   "dynsrc",
    "data",   "codebase", "poster", "xlink:href", "cite",      "longdesc", "usemap",
    "classid", "srcset", "ping",   "archive",    "manifest",
};

bool IsOneOf(std::string_view name, auto const& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The active scheme the address has, or nothing. The scheme is read as a
// browser reads it: character references decoded, tabs and line breaks
// dropped, leading blanks and controls skipped, case ignored.
std::string_view ActiveScheme(std::string_view value) {
    std::string scheme;
    for (std::size_t i = 0; i < value.size() && scheme.size() < 12;) {
        char c = value[i];
        std::size_t length = 1;
        if (c == '&') {
            char decoded = 0;
            if (const std::size_t reference = DecodeCharacterReference(value.substr(i), decoded)) {
                c = decoded;
                length = reference;
            }
        }
        i += length;
        if (c == '\t' || c == '\n' || c == '\r') continue;
        if (scheme.empty() && static_cast<unsigned char>(c) <= 32) continue;
        scheme += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        if (c == ':') break;
    }
    for (std::string_view active : kActiveSchemes) {
        if (scheme.starts_with(active)) return active;
    }
    return {};
}

}  // namespace

std::vector<ActiveContent> FindActiveContent(std::string_view page) {
    std::vector<ActiveContent> found;
    std::size_t skipUntil = 0;
    for (const HtmlTag& tag : ListTags(page)) {
        if (tag.begin < skipUntil || tag.closing) continue;
        if (IsOneOf(tag.name, kActiveElements)) {
            const std::size_t close = RawTextEnd(page, tag.end, tag.name);
            const std::size_t end = close < page.size() ? ReadTag(page, close).end : page.size();
            found.push_back({tag.begin, end - tag.begin, "<" + tag.name + ">"});
            skipUntil = end;
            continue;
        }
        for (const HtmlAttribute& attribute : ReadAttributes(page, tag)) {
            const std::size_t length = attribute.end - attribute.begin;
            if (attribute.name.size() > 2 && attribute.name.starts_with("on")) {
                found.push_back({attribute.begin, length, attribute.name});
                continue;
            }
            if (!IsOneOf(attribute.name, kAddressAttributes)) continue;
            const std::string_view value = page.substr(attribute.valueBegin, attribute.valueEnd - attribute.valueBegin);
            if (const std::string_view scheme = ActiveScheme(value); !scheme.empty()) {
                found.push_back({attribute.begin, length, attribute.name + "=\"" + std::string(scheme) + "\""});
            }
        }
    }
    return found;
}

std::vector<PageEdit> ActiveContentEdits(std::string_view page) {
    std::vector<PageEdit> edits;
    for (const ActiveContent& piece : FindActiveContent(page)) edits.push_back({piece.at, piece.length, {}});
    return edits;
}

}  // namespace cp
