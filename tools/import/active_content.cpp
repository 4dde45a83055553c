#include "active_content.h"

#include "html_tags.h"
#include "text/character_references.h"

#include <algorithm>
#include <array>

namespace cp {
namespace {

// Dropped with all they hold: a program, or another document in raw text.
constexpr std::array<std::string_view, 3> kActiveElements = {"script", "noscript", "iframe"};
// Their tags are dropped, what they hold stays: they embed another document,
// send the reader's links or the reader elsewhere, or submit. The pages'
// own words never stand in them but in a form or an object's fallback.
constexpr std::array<std::string_view, 8> kDroppedTags = {"frame", "frameset", "object", "embed",
                                                         "applet", "base",     "form",   "link"};
constexpr std::array<std::string_view, 3> kActiveSchemes = {"javascript:", "vbscript:", "data:"};
constexpr std::array<std::string_view, 19> kAddressAttributes = {
    "href",   "src",    "action",  "formaction", "background", "lowsrc",   "dynsrc",
    "data",   "codebase", "poster", "xlink:href", "cite",      "longdesc", "usemap",
    "classid", "srcset", "ping",   "archive",    "manifest",
};

bool IsOneOf(std::string_view name, auto const& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Hands the characters of an attribute's value, as a browser reads them
// (character references decoded, in lower case), to `take` until it returns
// false.
void ReadDecoded(std::string_view value, auto&& take) {
    for (std::size_t i = 0; i < value.size();) {
        char c = value[i];
        std::size_t length = 1;
        if (c == '&') {
            char byte = 0;
            if (const std::size_t reference = DecodeCharacterReference(value.substr(i), byte)) {
                c = byte;
                length = reference;
            }
        }
        i += length;
        if (!take(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c)) return;
    }
}

// The active scheme the address has, or nothing. The scheme is read as a
// browser reads it: tabs and line breaks dropped, leading blanks and
// controls skipped.
std::string_view ActiveScheme(std::string_view value) {
    std::string scheme;
    ReadDecoded(value, [&](char c) {
        if (c == '\t' || c == '\n' || c == '\r') return true;
        if (scheme.empty() && static_cast<unsigned char>(c) <= 32) return true;
        scheme += c;
        return c != ':' && scheme.size() < 12;
    });
    for (std::string_view active : kActiveSchemes) {
        if (scheme.starts_with(active)) return active;
    }
    return {};
}

std::string_view Value(std::string_view page, const HtmlAttribute& attribute) {
    return page.substr(attribute.valueBegin, attribute.valueEnd - attribute.valueBegin);
}

// <meta http-equiv="refresh">: it reloads the page or goes elsewhere by itself.
bool IsRefresh(std::string_view page, const HtmlTag& tag, const std::vector<HtmlAttribute>& attributes) {
    if (tag.name != "meta") return false;
    return std::any_of(attributes.begin(), attributes.end(), [&](const HtmlAttribute& attribute) {
        if (attribute.name != "http-equiv") return false;
        std::string value;
        ReadDecoded(Value(page, attribute), [&](char c) {
            if (!IsHtmlSpace(c) || !value.empty()) value += c;
            return value.size() <= 16;
        });
        while (!value.empty() && IsHtmlSpace(value.back())) value.pop_back();
        return value == "refresh";
    });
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
        const std::vector<HtmlAttribute> attributes = ReadAttributes(page, tag);
        if (IsOneOf(tag.name, kDroppedTags) || IsRefresh(page, tag, attributes)) {
            const std::string what = tag.name == "meta" ? "meta http-equiv=\"refresh\"" : tag.name;
            found.push_back({tag.begin, tag.end - tag.begin, "<" + what + ">"});
            continue;
        }
        for (const HtmlAttribute& attribute : attributes) {
            const std::size_t length = attribute.end - attribute.begin;
            if ((attribute.name.size() > 2 && attribute.name.starts_with("on")) || attribute.name == "srcdoc") {
                found.push_back({attribute.begin, length, attribute.name});
                continue;
            }
            if (!IsOneOf(attribute.name, kAddressAttributes)) continue;
            if (const std::string_view scheme = ActiveScheme(Value(page, attribute)); !scheme.empty()) {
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
