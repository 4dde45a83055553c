#include "code_pages.h"

#include "text/cp1252.h"

#include <array>

namespace cp {
namespace {

// The title and the header, where the page names its decree.
constexpr std::size_t kHeaderLines = 40;

// By the code's slot.
constexpr std::array<std::string_view, Code::kCount> kLastArticles = {"361", "811"};

// "2848" for "2.848": the page's header may write the number either way.
std::string WithoutDots(std::string_view text) {
    std::string bare;
    for (char c : text) {
        if (c != '.') bare += c;
    }
    return bare;
}

bool NamesDecree(const std::string& header, Code code) {
    const std::string number = WithoutDots(code.DecreeNumber());
    return header.find("DEL" + number) != std::string::npos ||
           header.find("DECRETO-LEI NO " + number) != std::string::npos ||
           header.find("DECRETO-LEI N\xBA " + number) != std::string::npos;
}

}  // namespace

std::optional<Code> IdentifyCode(const std::vector<TextLine>& lines) {
    std::string header;
    for (std::size_t i = 0; i < lines.size() && i < kHeaderLines; ++i) {
        header += WithoutDots(lines[i].text);
        header += '\n';
    }
    header = UpperCase(header);
    std::optional<Code> named;
    for (Code code : Code::All()) {
        if (!NamesDecree(header, code)) continue;
        if (named) return std::nullopt;
        named = code;
    }
    return named;
}

std::string_view LastArticle(Code code) { return kLastArticles[code.Slot()]; }

std::string MessageName(Code code) { return Cp1252ToUtf8(code.Name()); }

std::string EveryCodeNamed() {
    std::string named;
    for (Code code : Code::All()) {
        named += named.empty() ? "do " : " nem a do ";
        named += MessageName(code) + " (Decreto-Lei nº " + std::string(code.DecreeNumber()) + ")";
    }
    return named;
}

}  // namespace cp
