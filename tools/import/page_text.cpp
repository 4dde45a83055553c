#include "page_text.h"

#include "text/character_references.h"
#include "html_tags.h"

#include <algorithm>
#include <array>

namespace cp {
namespace {

// Tags after which a browser starts a new line.
constexpr std::array<std::string_view, 22> kBlockTags = {
    "p", "br", "div", "td", "th", "tr", "li", "ul", "ol", "table", "center", "blockquote",
    "h1", "h2", "h3", "h4", "h5", "h6", "hr", "title", "dd", "dt",
};
constexpr std::array<std::string_view, 3> kStrikeTags = {"strike", "s", "del"};

bool IsBlank(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 32 || byte == 0xA0;
}

bool IsOneOf(std::string_view name, auto const& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class LineCollector {
public:
    void Add(char c, std::size_t offset, bool struck) {
        if (IsBlank(c)) {
            pendingBlank_ = !line_.text.empty();
            return;
        }
        if (line_.text.empty()) {
            line_.start = offset;
            line_.struck = struck;
        } else if (pendingBlank_) {
            line_.text += ' ';
        }
        pendingBlank_ = false;
        line_.text += c;
    }
    void Break() {
        if (!line_.text.empty()) lines_.push_back(std::move(line_));
        line_ = {};
        pendingBlank_ = false;
    }
    std::vector<TextLine> Take() {
        Break();
        return std::move(lines_);
    }

private:
    std::vector<TextLine> lines_;
    TextLine line_;
    bool pendingBlank_ = false;
};

}  // namespace

std::vector<TextLine> ExtractTextLines(std::string_view page) {
    LineCollector lines;
    int strikeDepth = 0;
    std::size_t i = 0;
    while (i < page.size()) {
        const char c = page[i];
        if (c == '<') {
            if (const std::size_t end = CommentEnd(page, i)) {
                i = end;
                continue;
            }
            const HtmlTag tag = ReadTag(page, i);
            if (!tag.name.empty()) {
                if (IsOneOf(tag.name, kBlockTags)) lines.Break();
                if (IsOneOf(tag.name, kStrikeTags)) strikeDepth = std::max(0, strikeDepth + (tag.closing ? -1 : 1));
                i = tag.end;
                if (!tag.closing && IsRawTextElement(tag.name)) i = RawTextEnd(page, i, tag.name);
                continue;
            }
        }
        if (c == '&') {
            char decoded = 0;
            if (const std::size_t length = DecodeCharacterReference(page.substr(i), decoded)) {
                lines.Add(decoded, i, strikeDepth > 0);
                i += length;
                continue;
            }
        }
        lines.Add(c, i, strikeDepth > 0);
        ++i;
    }
    return lines.Take();
}

std::string PlainText(std::string_view page) {
    std::string text;
    for (const TextLine& line : ExtractTextLines(page)) {
        text += line.text;
        text += '\n';
    }
    return text;
}

}  // namespace cp
