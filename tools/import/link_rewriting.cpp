#include "link_rewriting.h"

#include "html_tags.h"
#include "text/cp1252.h"

namespace cp {
namespace {

constexpr std::string_view kCharsetMeta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";

bool HasScheme(std::string_view reference) {
    std::size_t i = 0;
    while (i < reference.size() && ((reference[i] >= 'a' && reference[i] <= 'z') ||
                                    (reference[i] >= 'A' && reference[i] <= 'Z') ||
                                    (i > 0 && ((reference[i] >= '0' && reference[i] <= '9') || reference[i] == '+' ||
                                               reference[i] == '-' || reference[i] == '.')))) {
        ++i;
    }
    return i > 0 && i < reference.size() && reference[i] == ':';
}

// "https://host" of an absolute directory address.
std::string_view Origin(std::string_view base) {
    const std::size_t scheme = base.find("://");
    const std::size_t path = scheme == std::string_view::npos ? std::string_view::npos : base.find('/', scheme + 3);
    return path == std::string_view::npos ? base : base.substr(0, path);
}

// Removes "." and ".." segments from a path that begins with '/'; ".." never
// climbs above the root.
std::string NormalisePath(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t from = 1;
    while (from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string_view segment = path.substr(from, slash - from);
        const bool last = slash == path.size();
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
            if (last) segments.push_back({});
        } else if (segment == ".") {
            if (last) segments.push_back({});
        } else {
            segments.push_back(segment);
        }
        from = slash + 1;
    }
    std::string result;
    for (std::string_view segment : segments) {
        result += '/';
        result += segment;
    }
    return result.empty() ? "/" : result;
}

}  // namespace

std::string AbsoluteAddress(std::string_view base, std::string_view reference) {
    if (reference.empty() || reference.front() == '#' || HasScheme(reference)) return std::string(reference);
    if (reference.substr(0, 2) == "//") return std::string(base.substr(0, base.find(':') + 1)) + std::string(reference);
    const std::string_view origin = Origin(base);
    const std::size_t tailAt = std::min(reference.find_first_of("?#"), reference.size());
    const std::string_view path = reference.substr(0, tailAt);
    const std::string joined =
        path.empty() || path.front() != '/' ? std::string(base.substr(origin.size())) + std::string(path) : std::string(path);
    return std::string(origin) + NormalisePath(joined) + std::string(reference.substr(tailAt));
}

std::vector<PageEdit> LinkEdits(std::string_view page, std::string_view base) {
    std::vector<PageEdit> edits;
    for (const HtmlTag& tag : ListTags(page)) {
        if (tag.closing) continue;
        for (const HtmlAttribute& attribute : ReadAttributes(page, tag)) {
            if (attribute.name != "href" && attribute.name != "src" && attribute.name != "background") continue;
            const std::string_view value = page.substr(attribute.valueBegin, attribute.valueEnd - attribute.valueBegin);
            const std::string absolute = AbsoluteAddress(base, value);
            if (absolute != value) edits.push_back({attribute.valueBegin, value.size(), absolute});
        }
    }
    return edits;
}

std::vector<PageEdit> CharsetEdits(std::string_view page) {
    std::vector<PageEdit> edits;
    const HtmlTag* head = nullptr;
    const HtmlTag* html = nullptr;
    const std::vector<HtmlTag> tags = ListTags(page);
    for (const HtmlTag& tag : tags) {
        if (tag.closing) continue;
        if (tag.name == "head" && !head) head = &tag;
        if (tag.name == "html" && !html) html = &tag;
        if (tag.name != "meta") continue;
        const std::string text = UpperCase(page.substr(tag.begin, tag.end - tag.begin));
        const std::size_t charset = text.find("CHARSET=");
        if (charset == std::string::npos) continue;
        std::size_t from = charset + 8;
        if (from < text.size() && (text[from] == '"' || text[from] == '\'')) ++from;
        std::size_t to = from;
        while (to < text.size() && text[to] != '"' && text[to] != '\'' && text[to] != ';' && text[to] != ' ' &&
               text[to] != '>' && text[to] != '/') {
            ++to;
        }
        edits.push_back({tag.begin + from, to - from, "windows-1252"});
    }
    if (!edits.empty()) return edits;
    const std::size_t at = head ? head->end : html ? html->end : 0;
    edits.push_back({at, 0, std::string(kCharsetMeta)});
    return edits;
}

}  // namespace cp
