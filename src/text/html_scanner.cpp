#include "text/html_scanner.h"

#include "text/cp1252.h"
#include "text/html_attributes.h"

namespace cp {

std::size_t CommentEnd(std::string_view html, std::size_t at) {
    const std::string_view rest = html.substr(at);
    if (rest.starts_with("<!--")) {
        const std::size_t from = at + 4;
        if (html.substr(from, 1) == ">") return from + 1;
        if (html.substr(from, 2) == "->") return from + 2;
        for (std::size_t dashes = html.find("--", from); dashes != std::string_view::npos;
             dashes = html.find("--", dashes + 1)) {
            if (html.substr(dashes + 2, 1) == ">") return dashes + 3;
            if (html.substr(dashes + 2, 2) == "!>") return dashes + 4;
        }
        return html.size();
    }
    if (rest.starts_with("<!") || rest.starts_with("<?")) {
        const std::size_t close = html.find('>', at + 2);
        return close == std::string_view::npos ? html.size() : close + 1;
    }
    return 0;
}

HtmlToken HtmlScanner::Next() {
    const std::size_t start = at_;
    if (html_[start] == '<') {
        // Only a '!' or a '?' behind the '<' opens a comment or a declaration.
        const char second = start + 1 < html_.size() ? html_[start + 1] : '\0';
        if (second == '!' || second == '?') return Take(HtmlToken::Type::Verbatim, CommentEnd(html_, start));
        const bool endTag = second == '/';
        const std::size_t nameStart = start + (endTag ? 2 : 1);
        if (nameStart < html_.size() && IsAsciiLetter(html_[nameStart])) {
            std::size_t nameEnd = nameStart;
            while (nameEnd < html_.size() && !IsHtmlSpace(html_[nameEnd]) && html_[nameEnd] != '/' &&
                   html_[nameEnd] != '>')
                ++nameEnd;
            const std::size_t tagEnd = TagEnd(nameEnd);
            // A tag cut off by the end of the input stays as it is.
            if (tagEnd == kNoTagEnd) return Take(HtmlToken::Type::Text, html_.size());
            HtmlToken token = Take(endTag ? HtmlToken::Type::EndTag : HtmlToken::Type::StartTag, tagEnd);
            token.name = html_.substr(nameStart, nameEnd - nameStart);
            token.selfClosing = !endTag && tagEnd - 2 >= nameEnd && html_[tagEnd - 2] == '/';
            return token;
        }
    }
    // A '<' that opens no tag is text.
    return Take(HtmlToken::Type::Text, Behind(html_.find('<', start + 1), 0));
}

std::string_view HtmlScanner::RawTextThrough(std::string_view name) {
    for (std::size_t at = html_.find("</", at_); at != std::string_view::npos; at = html_.find("</", at + 2)) {
        const std::size_t nameEnd = at + 2 + name.size();
        if (!EqualIgnoringCase(html_.substr(at + 2, name.size()), name)) continue;
        if (nameEnd < html_.size() && !IsHtmlSpace(html_[nameEnd]) && html_[nameEnd] != '/' && html_[nameEnd] != '>')
            continue;
        const std::size_t tagEnd = TagEnd(nameEnd);
        return Take(HtmlToken::Type::Verbatim, tagEnd == kNoTagEnd ? html_.size() : tagEnd).bytes;
    }
    return Take(HtmlToken::Type::Verbatim, html_.size()).bytes;
}

// The offset behind the '>' that ends a tag whose attributes start at
// `from`; kNoTagEnd when the input ends first.
std::size_t HtmlScanner::TagEnd(std::size_t from) const {
    return ScanTagAttributes(html_, from, [](const TagAttribute&) {});
}

HtmlToken HtmlScanner::Take(HtmlToken::Type type, std::size_t end) {
    HtmlToken token;
    token.type = type;
    token.bytes = html_.substr(at_, end - at_);
    at_ = end;
    return token;
}

}  // namespace cp
