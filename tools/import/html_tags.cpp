#include "html_tags.h"

#include <algorithm>
#include <array>

namespace cp {
namespace {

constexpr std::array<std::string_view, 6> kRawTextElements = {"script", "style", "noscript", "iframe", "noembed", "noframes"};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// The tokenizer's states after the tag name, as a browser has them: a quote
// opens a value only right after '=' (and blanks); anywhere else it is a
// byte of a name or of an unquoted value.
class TagScanner {
public:
    TagScanner(std::string_view page, std::size_t at) : page_(page), i_(at + 1) {}

    HtmlTag Scan(std::vector<HtmlAttribute>* attributes) {
        HtmlTag tag;
        tag.begin = i_ - 1;
        if (i_ < page_.size() && page_[i_] == '/') {
            tag.closing = true;
            ++i_;
        }
        if (i_ >= page_.size() || !IsLetter(page_[i_])) return tag;
        while (i_ < page_.size() && !IsSpace(page_[i_]) && page_[i_] != '/' && page_[i_] != '>') {
            tag.name += LowerAscii(page_[i_++]);
        }
        while (i_ < page_.size()) {
            const char c = page_[i_];
            if (c == '>') {
                ++i_;
                break;
            }
            if (IsSpace(c) || c == '/') {
                ++i_;
                continue;
            }
            HtmlAttribute attribute = Attribute();
            if (attributes) attributes->push_back(std::move(attribute));
        }
        tag.end = i_;
        return tag;
    }

private:
    HtmlAttribute Attribute() {
        HtmlAttribute attribute;
        attribute.begin = i_;
        // The first byte belongs to the name even when it is '=' or a quote.
        do {
            attribute.name += LowerAscii(page_[i_++]);
        } while (i_ < page_.size() && !IsSpace(page_[i_]) && page_[i_] != '/' && page_[i_] != '>' && page_[i_] != '=');
        std::size_t j = SkipSpaces(i_);
        attribute.valueBegin = attribute.valueEnd = attribute.end = i_;
        if (j >= page_.size() || page_[j] != '=') return attribute;
        j = SkipSpaces(j + 1);
        if (j < page_.size() && (page_[j] == '"' || page_[j] == '\'')) {
            const std::size_t close = page_.find(page_[j], j + 1);
            attribute.valueBegin = j + 1;
            attribute.valueEnd = close == std::string_view::npos ? page_.size() : close;
            i_ = std::min(page_.size(), attribute.valueEnd + 1);
        } else {
            attribute.valueBegin = j;
            while (j < page_.size() && !IsSpace(page_[j]) && page_[j] != '>') ++j;
            attribute.valueEnd = i_ = j;
        }
        attribute.end = i_;
        return attribute;
    }

    std::size_t SkipSpaces(std::size_t j) const {
        while (j < page_.size() && IsSpace(page_[j])) ++j;
        return j;
    }

    std::string_view page_;
    std::size_t i_;
};

}  // namespace

HtmlTag ReadTag(std::string_view page, std::size_t at) { return TagScanner(page, at).Scan(nullptr); }

std::vector<HtmlAttribute> ReadAttributes(std::string_view page, const HtmlTag& tag) {
    std::vector<HtmlAttribute> attributes;
    TagScanner(page, tag.begin).Scan(&attributes);
    return attributes;
}

std::size_t CommentEnd(std::string_view page, std::size_t at) {
    if (page.substr(at, 4) == "<!--") {
        const std::size_t close = page.find("-->", at + 4);
        return close == std::string_view::npos ? page.size() : close + 3;
    }
    if (page.substr(at, 2) == "<!" || page.substr(at, 2) == "<?") {
        const std::size_t close = page.find('>', at);
        return close == std::string_view::npos ? page.size() : close + 1;
    }
    return 0;
}

bool IsRawTextElement(std::string_view name) {
    return std::find(kRawTextElements.begin(), kRawTextElements.end(), name) != kRawTextElements.end();
}

std::size_t RawTextEnd(std::string_view page, std::size_t from, std::string_view name) {
    for (std::size_t i = page.find("</", from); i != std::string_view::npos; i = page.find("</", i + 2)) {
        std::size_t k = 0;
        while (k < name.size() && i + 2 + k < page.size() && LowerAscii(page[i + 2 + k]) == name[k]) ++k;
        const std::size_t after = i + 2 + k;
        if (k == name.size() && (after == page.size() || IsSpace(page[after]) || page[after] == '/' || page[after] == '>')) {
            return i;
        }
    }
    return page.size();
}

std::vector<HtmlTag> ListTags(std::string_view page) {
    std::vector<HtmlTag> tags;
    for (std::size_t i = page.find('<'); i != std::string_view::npos; i = page.find('<', i)) {
        if (const std::size_t end = CommentEnd(page, i)) {
            i = end;
            continue;
        }
        HtmlTag tag = ReadTag(page, i);
        if (tag.name.empty()) {
            ++i;
            continue;
        }
        i = tag.end;
        if (!tag.closing && IsRawTextElement(tag.name)) i = RawTextEnd(page, i, tag.name);
        tags.push_back(std::move(tag));
    }
    return tags;
}

}  // namespace cp
