#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace cp {

// The points that <font size="1"> to <font size="7"> take in the viewer.
using FontSizeTable = std::array<double, 7>;

// A browser's sizes, 10, 13, 16, 18, 24, 32 and 48 px at 96 px per inch, in
// points, times `zoom`. Points follow the screen's ratio as the pages' own
// point sizes do, so size="2" and "font-size: 10pt" come out alike. Size 3 is
// the browser's root size, which every relative size counts from.
FontSizeTable BrowserFontSizes(double zoom = 1.0);

// No table: font sizes stay as written, for Qt to scale from the document's
// default font, as the print layout has them.
inline constexpr std::optional<FontSizeTable> kSizesRelativeToDefault{};

// The size, 1 to 7, that a font's size attribute gives as browsers read it
// ("+1" and "-1" are relative to 3), or 0 when it gives none.
int LegacyFontSize(std::string_view value);

// A start tag as the viewer gets it.
struct ViewerTag {
    std::string tag;    // empty when Qt draws it as it stands
    double points = 0;  // the size of the element's text as a browser computes it; 0 when its parent's
};

// A start tag as Qt draws what a browser does: <strike> and <del> become <s>
// (Qt ignores them). Given `sizes`, every size the element sets or steps (a
// font's size attribute, <small>, <big>, h1 to h6, a style's font-size in %,
// em or keywords) becomes a style in points, counted from `parentPoints` as a
// browser does (Qt would count from its own default font); and the lengths of
// text-indent and of the margins in units Qt ignores (cm, mm, in, pt, em) are
// added in pixels after the element's own style. `name` is the tag's name as
// written in it.
ViewerTag ViewerStartTag(std::string_view tag, std::string_view name, const std::optional<FontSizeTable>& sizes,
                         double parentPoints);

}  // namespace cp
