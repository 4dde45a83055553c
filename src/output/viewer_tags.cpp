#include "output/viewer_tags.h"

#include "output/css_values.h"
#include "text/cp1252.h"
#include "text/html_attributes.h"
#include "text/struck_text.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace cp {
namespace {

constexpr std::array<int, 7> kBrowserPixels = {10, 13, 16, 18, 24, 32, 48};
constexpr double kPointsPerPixel = 72.0 / 96.0;
constexpr std::size_t kRootSize = 2;  // size="3"

// What a browser's own style sheet gives these elements: font-size in em.
struct SizeStep {
    std::string_view name;
    double factor;
};
constexpr SizeStep kSizeSteps[] = {
    {"small", 1.0 / kCssSizeStep}, {"big", kCssSizeStep}, {"h1", 2.0},  {"h2", 1.5},
    {"h3", 1.17},                  {"h4", 1.0},           {"h5", 0.83}, {"h6", 0.67},
};

// The lengths Qt reads in px only; in any other unit it takes them as 0.
constexpr std::string_view kLengthProperties[] = {"text-indent", "margin-left", "margin-right", "margin-top",
                                                  "margin-bottom"};

std::string Fixed(double value, int decimals) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals).ptr;
    std::string text(digits, end);
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Points(double points) {
    return Fixed(points, 2) + "pt";
}

bool EndsWithUnit(std::string_view value, std::string_view unit) {
    return value.size() >= unit.size() && EqualIgnoringCase(value.substr(value.size() - unit.size()), unit);
}

struct TagAttributes {
    std::optional<TagAttribute> size, style;
};

TagAttributes AttributesOf(std::string_view tag, std::size_t nameEnd, bool isFont) {
    TagAttributes found;
    ScanTagAttributes(tag, nameEnd, [&](const TagAttribute& attribute) {
        // Browsers take the first of attributes written twice.
        if (isFont && EqualIgnoringCase(attribute.name, "size") && !found.size) found.size = attribute;
        if (EqualIgnoringCase(attribute.name, "style") && !found.style) found.style = attribute;
    });
    return found;
}

std::string Joined(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return a + b;
    return a + "; " + b;
}

// The style attribute that puts `front` before the element's own style and
// `back` after it, or empty when no quote can hold them all.
std::string StyleWith(const std::string& front, const std::string& back, const std::optional<TagAttribute>& style) {
    if (!style || style->value.empty()) return "style=\"" + Joined(front, back) + "\"";
    std::string_view value = style->value;
    char quote = style->quote != 0 ? style->quote : '"';
    if (style->quote == 0 && value.find('"') != std::string_view::npos) quote = '\'';
    if (style->quote == 0 && value.find(quote) != std::string_view::npos) return {};
    std::string own(value);
    if (!back.empty()) {
        while (!own.empty() && (own.back() == ' ' || own.back() == ';')) own.pop_back();
    }
    return "style=" + std::string(1, quote) + Joined(Joined(front, own), back) + quote;
}

// What the element's style sets: its last font size that a browser takes,
// and the declarations Qt needs after it.
struct StyleSizes {
    std::optional<double> points;
    bool qtReadsSize = true;  // written in pt or px
    std::string back;
};

StyleSizes ReadStyle(const std::optional<TagAttribute>& style, double parentPoints, const FontSizeTable& sizes) {
    StyleSizes read;
    if (!style) return read;
    const CssKeywordSizes keywords = {sizes[kRootSize] * 9 / 16, sizes[0], sizes[1], sizes[2],
                                      sizes[3],                  sizes[4], sizes[5], sizes[6]};
    ForEachCssDeclaration(style->value, [&](const CssDeclaration& declaration) {
        if (!EqualIgnoringCase(declaration.name, "font-size")) return;
        const std::optional<double> points = CssFontSizePoints(declaration.value, parentPoints, keywords);
        if (!points) return;
        read.points = points;
        read.qtReadsSize = EndsWithUnit(declaration.value, "pt") || EndsWithUnit(declaration.value, "px");
    });
    return read;
}

// Each length's last declaration counts, as in a browser and in Qt.
std::string LengthsInPixels(const std::optional<TagAttribute>& style, double points) {
    std::string lengths;
    if (!style) return lengths;
    std::array<std::string_view, std::size(kLengthProperties)> last{};
    ForEachCssDeclaration(style->value, [&](const CssDeclaration& declaration) {
        for (std::size_t i = 0; i < last.size(); ++i) {
            if (EqualIgnoringCase(declaration.name, kLengthProperties[i])) last[i] = declaration.value;
        }
    });
    for (std::size_t i = 0; i < last.size(); ++i) {
        if (last[i].empty() || EndsWithUnit(last[i], "px")) continue;
        const std::optional<double> pixels = CssLengthPixels(last[i], points / kPointsPerPixel);
        if (pixels && *pixels != 0)
            lengths = Joined(lengths, std::string(kLengthProperties[i]) + ": " + Fixed(std::round(*pixels), 0) + "px");
    }
    return lengths;
}

// The tag with `style` in place of the first of its size and style
// attributes, the other dropped; or after its name when it has neither.
std::string WithStyle(std::string_view tag, std::size_t nameEnd, const TagAttributes& found, const std::string& style) {
    if (!found.size && !found.style) return std::string(tag.substr(0, nameEnd)) + " " + style + std::string(tag.substr(nameEnd));
    TagAttribute first = found.size ? *found.size : *found.style, second = first;
    if (!style.empty() && found.size && found.style) {
        first = found.style->begin < found.size->begin ? *found.style : *found.size;
        second = found.style->begin < found.size->begin ? *found.size : *found.style;
    }
    std::string result(tag.substr(0, first.begin));
    result += style;
    if (second.begin != first.begin) result.append(tag.substr(first.end, second.begin - first.end));
    result.append(tag.substr(second.end));
    return result;
}

ViewerTag SizedTag(std::string_view tag, std::size_t nameEnd, std::string_view name, const FontSizeTable& sizes,
                   double parentPoints) {
    const bool isFont = EqualIgnoringCase(name, "font");
    const TagAttributes found = AttributesOf(tag, nameEnd, isFont);
    ViewerTag result;
    std::string front;
    if (found.size) {
        const int size = LegacyFontSize(found.size->value);
        // Without a size of its own, the attribute is dropped: Qt would still
        // read something into it.
        if (size != 0) {
            result.points = sizes[static_cast<std::size_t>(size - 1)];
            front = "font-size: " + Points(result.points);
        }
    } else {
        for (const SizeStep& step : kSizeSteps) {
            if (EqualIgnoringCase(step.name, name)) result.points = parentPoints * step.factor;
        }
    }
    const StyleSizes style = ReadStyle(found.style, parentPoints, sizes);
    std::string back;
    if (style.points) {
        // Qt takes the last of a property's declarations.
        result.points = *style.points;
        if (!style.qtReadsSize) back = "font-size: " + Points(result.points);
    } else if (!found.size && result.points != 0) {
        front = "font-size: " + Points(result.points);
    }
    back = Joined(back, LengthsInPixels(found.style, result.points != 0 ? result.points : parentPoints));
    // A font's size attribute always goes, taken into the style or dropped.
    if (front.empty() && back.empty() && !found.size) return result;
    const std::string styleAttribute = front.empty() && back.empty() ? std::string() : StyleWith(front, back, found.style);
    if (styleAttribute.empty() && !found.size) return result;
    result.tag = WithStyle(tag, nameEnd, found, styleAttribute);
    return result;
}

}  // namespace

FontSizeTable BrowserFontSizes(double zoom) {
    FontSizeTable sizes{};
    for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i] = kBrowserPixels[i] * kPointsPerPixel * zoom;
    return sizes;
}

int LegacyFontSize(std::string_view value) {
    std::size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t' || value[i] == '\n' || value[i] == '\r' ||
                                value[i] == '\f'))
        ++i;
    int sign = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) sign = value[i++] == '+' ? 1 : -1;
    int number = 0;
    const std::size_t digits = i;
    while (i < value.size() && value[i] >= '0' && value[i] <= '9' && number < 100) number = number * 10 + (value[i++] - '0');
    if (i == digits) return 0;
    const int size = sign == 0 ? number : 3 + sign * number;
    return size < 1 ? 1 : size > 7 ? 7 : size;
}

ViewerTag ViewerStartTag(std::string_view tag, std::string_view name, const std::optional<FontSizeTable>& sizes,
                         double parentPoints) {
    std::size_t nameEnd = 1 + name.size();
    std::string renamed;
    if (IsStruckElement(name) && name.size() > 1) {
        renamed = "<s" + std::string(tag.substr(nameEnd));
        tag = renamed;
        name = name.substr(0, 1);
        nameEnd = 2;
    }
    if (!sizes) return {renamed, 0};
    ViewerTag sized = SizedTag(tag, nameEnd, name, *sizes, parentPoints);
    if (sized.tag.empty()) sized.tag = renamed;
    return sized;
}

}  // namespace cp
