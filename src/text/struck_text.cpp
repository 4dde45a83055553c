#include "text/struck_text.h"

#include "text/cp1252.h"
#include "text/html_scanner.h"

#include <array>
#include <cstddef>

namespace cp {
namespace {

constexpr std::array<std::string_view, 3> kStruckElements{"strike", "s", "del"};

// Open elements of each struck kind; an end tag closes only its own kind.
class StruckDepth {
public:
    void Open(std::string_view name) { ++depth_[Kind(name)]; }
    void Close(std::string_view name) {
        std::size_t& depth = depth_[Kind(name)];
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
        if (EqualIgnoringCase(name, tagName)) return true;
    }
    return false;
}

std::string WithoutStruckText(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    HtmlScanner scanner(html);
    StruckDepth depth;
    while (!scanner.AtEnd()) {
        const HtmlToken token = scanner.Next();
        switch (token.type) {
            case HtmlToken::Type::Text:
                if (!depth.Struck()) out += token.bytes;
                break;
            case HtmlToken::Type::StartTag:
                // A slash does not close a non-void element: "<s/>" opens one.
                if (IsStruckElement(token.name)) depth.Open(token.name);
                out += token.bytes;
                if (EqualIgnoringCase(token.name, "script") || EqualIgnoringCase(token.name, "style"))
                    out += scanner.RawTextThrough(token.name);
                break;
            case HtmlToken::Type::EndTag:
                if (IsStruckElement(token.name)) depth.Close(token.name);
                out += token.bytes;
                break;
            case HtmlToken::Type::Verbatim: out += token.bytes; break;
        }
    }
    return out;
}

}  // namespace cp
