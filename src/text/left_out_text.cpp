#include "text/left_out_text.h"

#include "text/cp1252.h"
#include "text/html_scanner.h"

#include <algorithm>
#include <cstddef>

namespace cp {

std::string WithoutLeftOutText(std::string_view html, const std::vector<LeftOutText>& stretches) {
    std::string out;
    out.reserve(html.size());
    auto next = stretches.begin();
    // Whether the stand-in of the stretch `next` points at is written yet.
    bool standInWritten = false;
    HtmlScanner scanner(html);
    while (!scanner.AtEnd()) {
        const HtmlToken token = scanner.Next();
        if (token.type != HtmlToken::Type::Text) {
            out += token.bytes;
            if (token.type == HtmlToken::Type::StartTag &&
                (EqualIgnoringCase(token.name, "script") || EqualIgnoringCase(token.name, "style")))
                out += scanner.RawTextThrough(token.name);
            continue;
        }
        std::size_t at = static_cast<std::size_t>(token.bytes.data() - html.data());
        const std::size_t end = at + token.bytes.size();
        while (at < end) {
            while (next != stretches.end() && next->span.end <= at) {
                ++next;
                standInWritten = false;
            }
            if (next == stretches.end() || next->span.begin >= end) {
                out += html.substr(at, end - at);
                break;
            }
            if (at < next->span.begin) {
                out += html.substr(at, next->span.begin - at);
                at = next->span.begin;
            }
            if (!standInWritten) {
                out += next->shownInstead;
                standInWritten = true;
            }
            at = std::min(end, next->span.end);
        }
    }
    return out;
}

}  // namespace cp
