#include "output/viewer_tags.h"

#include "output/html_attributes.h"
#include "text/cp1252.h"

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

std::string FontTag(std::string_view tag, std::size_t nameEnd, const FontSizeTable& sizes) {
    const FontAttributes found = FontAttributesOf(tag, nameEnd);
    if (!found.size) return {};
    const int size = LegacyFontSize(found.size->value);
    if (size == 0) {
        // Qt would still read something into it.
        std::string result(tag.substr(0, found.size->begin));
        result.append(tag.substr(found.size->end));
        return result;
    }
    const std::string declaration = "font-size: " + Points(sizes[static_cast<std::size_t>(size - 1)]);
    std::string result;
    if (!found.style) {
        result.append(tag.substr(0, found.size->begin));
        result += "style=\"" + declaration + "\"";
        result.append(tag.substr(found.size->end));
        return result;
    }
    // A size in the style wins over the attribute, so it goes first.
    const std::size_t valueAt = static_cast<std::size_t>(found.style->value.data() - tag.data());
    const auto insertAt = [&](std::size_t at) { return at > valueAt ? at + declaration.size() + 2 : at; };
    result = std::string(tag);
    result.insert(valueAt, declaration + "; ");
    result.erase(insertAt(found.size->begin), found.size->end - found.size->begin);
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

bool IsStruckElement(std::string_view name) {
    return EqualIgnoringCase(name, "s") || EqualIgnoringCase(name, "strike") || EqualIgnoringCase(name, "del");
}

std::string ViewerStartTag(std::string_view tag, std::string_view name, const std::optional<FontSizeTable>& sizes) {
    const std::size_t nameEnd = 1 + name.size();
    if (IsStruckElement(name) && name.size() > 1) return "<s" + std::string(tag.substr(nameEnd));
    if (sizes && EqualIgnoringCase(name, "font")) return FontTag(tag, nameEnd, *sizes);
    return {};
}

}  // namespace cp
