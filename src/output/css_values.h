#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace cp {

// One declaration of a style attribute, with the blanks around its name and
// value taken off.
struct CssDeclaration {
    std::string_view name;
    std::string_view value;
};

// Hands each "name: value" of a style attribute's value to `onDeclaration`,
// in order; what has no colon is skipped, as browsers skip it.
template <typename OnDeclaration>
void ForEachCssDeclaration(std::string_view style, OnDeclaration&& onDeclaration);

// The pixels, at 96 per inch, of a length in px, pt, pc, cm, mm, q, in or em
// (`emPixels` each), or of a bare 0; nothing for any other value.
std::optional<double> CssLengthPixels(std::string_view value, double emPixels);

// The points of a font-size value as a browser computes it: keywords from
// `keywordPoints` (xx-small to xxx-large, medium in the middle), "smaller" and
// "larger" a step of 1.2 from `parentPoints`, and so em and %; lengths as they
// are. Nothing for a value a browser would ignore.
using CssKeywordSizes = std::array<double, 8>;
std::optional<double> CssFontSizePoints(std::string_view value, double parentPoints, const CssKeywordSizes& keywordPoints);

// The step between a font size and the next larger or smaller one.
inline constexpr double kCssSizeStep = 1.2;
inline constexpr double kPixelsPerPoint = 96.0 / 72.0;

std::string_view TrimCssBlanks(std::string_view text);

template <typename OnDeclaration>
void ForEachCssDeclaration(std::string_view style, OnDeclaration&& onDeclaration) {
    while (!style.empty()) {
        const std::size_t end = style.find(';');
        const std::string_view declaration = style.substr(0, end);
        style = end == std::string_view::npos ? std::string_view() : style.substr(end + 1);
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos) continue;
        onDeclaration(CssDeclaration{TrimCssBlanks(declaration.substr(0, colon)),
                                     TrimCssBlanks(declaration.substr(colon + 1))});
    }
}

}  // namespace cp
