#include "html_tags.h"

#include <algorithm>

namespace cp {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ':' ||
           c == '_';
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

}  // namespace

HtmlTag ReadTag(std::string_view page, std::size_t at) {
    HtmlTag tag;
    tag.begin = at;
    std::size_t i = at + 1;
    if (i < page.size() && page[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const bool letterFirst = i < page.size() && ((page[i] >= 'a' && page[i] <= 'z') || (page[i] >= 'A' && page[i] <= 'Z'));
    if (!letterFirst) return tag;
    while (i < page.size() && IsNameChar(page[i])) tag.name += LowerAscii(page[i++]);
    char quote = 0;
    for (; i < page.size(); ++i) {
        if (quote) {
            if (page[i] == quote) quote = 0;
        } else if (page[i] == '"' || page[i] == '\'') {
            quote = page[i];
        } else if (page[i] == '>') {
            break;
        }
    }
    tag.end = std::min(i + 1, page.size());
    return tag;
}

std::vector<HtmlAttribute> ReadAttributes(std::string_view page, const HtmlTag& tag) {
    std::vector<HtmlAttribute> attributes;
    std::size_t i = tag.begin + 1 + (tag.closing ? 1 : 0) + tag.name.size();
    const std::size_t end = tag.end > tag.begin && page[tag.end - 1] == '>' ? tag.end - 1 : tag.end;
    while (i < end) {
        while (i < end && (IsSpace(page[i]) || page[i] == '/')) ++i;
        HtmlAttribute attribute;
        while (i < end && !IsSpace(page[i]) && page[i] != '=' && page[i] != '>') attribute.name += LowerAscii(page[i++]);
        if (attribute.name.empty()) {
            ++i;
            continue;
        }
        while (i < end && IsSpace(page[i])) ++i;
        if (i < end && page[i] == '=') {
            ++i;
            while (i < end && IsSpace(page[i])) ++i;
            if (i < end && (page[i] == '"' || page[i] == '\'')) {
                const char quote = page[i++];
                attribute.valueBegin = i;
                while (i < end && page[i] != quote) ++i;
                attribute.valueEnd = i;
                if (i < end) ++i;
            } else {
                attribute.valueBegin = i;
                while (i < end && !IsSpace(page[i])) ++i;
                attribute.valueEnd = i;
            }
        } else {
            attribute.valueBegin = attribute.valueEnd = i;
        }
        attributes.push_back(std::move(attribute));
    }
    return attributes;
}

std::vector<HtmlTag> ListTags(std::string_view page) {
    std::vector<HtmlTag> tags;
    for (std::size_t i = page.find('<'); i != std::string_view::npos; i = page.find('<', i)) {
        if (page.substr(i, 4) == "<!--") {
            const std::size_t close = page.find("-->", i + 4);
            if (close == std::string_view::npos) break;
            i = close + 3;
            continue;
        }
        HtmlTag tag = ReadTag(page, i);
        if (tag.name.empty()) {
            ++i;
            continue;
        }
        i = tag.end;
        const bool raw = !tag.closing && (tag.name == "script" || tag.name == "style");
        const std::string name = tag.name;
        tags.push_back(std::move(tag));
        if (raw) {
            for (std::size_t j = page.find("</", i); j != std::string_view::npos; j = page.find("</", j + 2)) {
                HtmlTag close = ReadTag(page, j);
                if (close.closing && close.name == name) {
                    i = close.begin;
                    break;
                }
            }
        }
    }
    return tags;
}

}  // namespace cp
