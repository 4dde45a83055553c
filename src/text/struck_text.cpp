/*
 * Finds the wording inside struck elements in one pass over the HTML and works from the resulting
 * spans. WithoutStruckText copies what lies between them, and StruckTextOffsets translates
 * positions in that shortened text back to the HTML. Both need the spans in ascending order and
 * without overlap, as StruckTextSpans delivers them.
 */
#include "text/struck_text.h"

#include "text/cp1252.h"
#include "text/html_scanner.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace cp {
namespace {

// A name's place here is its index in StruckDepth's counters, so the two arrays must have the same
// length.
constexpr std::array<std::string_view, 3> kStruckElements{"strike", "s", "del"};

// Open elements of each struck kind; an end tag closes only its own kind.
class StruckDepth {
public:
    void Open(std::string_view name) { ++depth_[Kind(name)]; }
    void Close(std::string_view name) {
        std::size_t& depth = depth_[Kind(name)];
        // A stray end tag is ignored; counting down from 0 would wrap around and strike the rest
        // of the page.
        if (depth > 0) --depth;
    }
    bool Struck() const { return depth_[0] + depth_[1] + depth_[2] > 0; }

private:
    static std::size_t Kind(std::string_view name) {
        for (std::size_t kind = 0; kind < kStruckElements.size(); ++kind) {
            if (EqualIgnoringCase(kStruckElements[kind], name)) return kind;
        }
        return 0;
    }
    std::array<std::size_t, 3> depth_{};
};

}  // namespace

bool IsStruckElement(std::string_view tagName) {
    for (std::string_view name : kStruckElements) {
        if (name.size() == tagName.size() && EqualIgnoringCase(name, tagName)) return true;
    }
    return false;
}

std::vector<SourceSpan> StruckTextSpans(std::string_view html) {
    std::vector<SourceSpan> spans;
    HtmlScanner scanner(html);
    StruckDepth depth;
    while (!scanner.AtEnd()) {
        const HtmlToken token = scanner.Next();
        switch (token.type) {
            case HtmlToken::Type::Text:
                if (depth.Struck()) {
                    // The token's bytes are a view into html, so the pointer difference is the
                    // offset.
                    const auto begin = static_cast<std::size_t>(token.bytes.data() - html.data());
                    // Text tokens that touch become one span. A tag between them keeps them apart,
                    // because tags are not cut out.
                    if (!spans.empty() && spans.back().end == begin)
                        spans.back().end += token.bytes.size();
                    else
                        spans.push_back({begin, begin + token.bytes.size()});
                }
                break;
            case HtmlToken::Type::StartTag:
                // A slash does not close a non-void element: "<s/>" opens one.
                if (IsStruckElement(token.name)) depth.Open(token.name);
                // Script and style contents are not markup: a "<s>" inside them must not open an
                // element.
                if (EqualIgnoringCase(token.name, "script") || EqualIgnoringCase(token.name, "style"))
                    scanner.RawTextThrough(token.name);
                break;
            case HtmlToken::Type::EndTag:
                if (IsStruckElement(token.name)) depth.Close(token.name);
                break;
            case HtmlToken::Type::Verbatim: break;
        }
    }
    return spans;
}

std::string WithoutStruckText(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    std::size_t kept = 0;
    for (const SourceSpan& struck : StruckTextSpans(html)) {
        // In "a<s>b</s>c" the span is 4 to 5: "a<s>" is copied here, then "</s>c" after the loop.
        out.append(html, kept, struck.begin - kept);
        kept = struck.end;
    }
    out.append(html, kept, std::string_view::npos);
    return out;
}

StruckTextOffsets::StruckTextOffsets(std::vector<SourceSpan> struck) : struck_(std::move(struck)) {
    std::size_t left = 0;
    for (const SourceSpan& span : struck_) {
        // Spans 4-5 and 10-13 give 4 and 10 - 1 = 9. The values do not decrease, which the binary
        // search in InHtml needs.
        keptBefore_.push_back(span.begin - left);
        left += span.end - span.begin;
    }
}

// With those spans, 3 stays 3, 4 becomes 4 + (5 - 4) = 5, and 9 becomes 9 + (13 - 9) = 13.
std::size_t StruckTextOffsets::InHtml(std::size_t at) const {
    // Every struck run that began at or before the byte pushes it on by its length.
    const auto runs =
        static_cast<std::size_t>(std::upper_bound(keptBefore_.begin(), keptBefore_.end(), at) - keptBefore_.begin());
    // The last of them ends as far behind its kept position as all of them are long.
    return runs == 0 ? at : at + (struck_[runs - 1].end - keptBefore_[runs - 1]);
}

}  // namespace cp
