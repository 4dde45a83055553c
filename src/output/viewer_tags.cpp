#include "output/viewer_tags.h"

#include "text/cp1252.h"
#include "text/html_attributes.h"
#include "text/struck_text.h"

#include <charconv>
#include <optional>

namespace cp {
namespace {

constexpr std::array<int, 7> kBrowserPixels = {10, 13, 16, 18, 24, 32, 48};
constexpr double kPointsPerPixel = 72.0 / 96.0;

std::string Points(double points) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, points, std::chars_format::fixed, 2).ptr;
    std::string text(digits, end);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + "pt";
}

struct FontAttributes {
    std::optional<TagAttribute> size, style;
};

FontAttributes FontAttributesOf(std::string_view tag, std::size_t nameEnd) {
    FontAttributes found;
    ScanTagAttributes(tag, nameEnd, [&](const TagAttribute& attribute) {
        // Browsers take the first of attributes written twice.
        if (EqualIgnoringCase(attribute.name, "size") && !found.size) found.size = attribute;
        if (EqualIgnoringCase(attribute.name, "style") && !found.style) found.style = attribute;
    });
    return found;
}

// The style attribute that puts `declaration` in front of the font's own
// style, or empty when no quote can hold both.
std::string StyleWith(const std::string& declaration, const std::optional<TagAttribute>& style) {
    if (!style || style->value.empty()) return "style=\"" + declaration + "\"";
    const std::string_view value = style->value;
    char quote = style->quote != 0 ? style->quote : '"';
    if (style->quote == 0 && value.find('"') != std::string_view::npos) quote = '\'';
    if (style->quote == 0 && value.find(quote) != std::string_view::npos) return {};
    // A size in the style wins over the attribute, so it goes first.
    return "style=" + std::string(1, quote) + declaration + "; " + std::string(value) + quote;
}

std::string FontTag(std::string_view tag, std::size_t nameEnd, const FontSizeTable& sizes) {
    const FontAttributes found = FontAttributesOf(tag, nameEnd);
    if (!found.size) return {};
    const int size = LegacyFontSize(found.size->value);
    // Without a size of its own, the attribute is dropped: Qt would still
    // read something into it.
    const std::string style =
        size == 0 ? std::string()
                  : StyleWith("font-size: " + Points(sizes[static_cast<std::size_t>(size - 1)]), found.style);
    // The new style takes the place of the first of the two attributes.
    TagAttribute first = *found.size, second = *found.size;
    if (!style.empty() && found.style) {
        first = found.style->begin < found.size->begin ? *found.style : *found.size;
        second = found.style->begin < found.size->begin ? *found.size : *found.style;
    }
    std::string result(tag.substr(0, first.begin));
    result += style;
    if (second.begin != first.begin) {
        result.append(tag.substr(first.end, second.begin - first.end));
    }
    result.append(tag.substr(second.end));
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

std::string ViewerStartTag(std::string_view tag, std::string_view name, const std::optional<FontSizeTable>& sizes) {
    const std::size_t nameEnd = 1 + name.size();
    if (IsStruckElement(name) && name.size() > 1) return "<s" + std::string(tag.substr(nameEnd));
    if (sizes && EqualIgnoringCase(name, "font")) return FontTag(tag, nameEnd, *sizes);
    return {};
}

}  // namespace cp
