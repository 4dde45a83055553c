/*
 * Finds a key in shown text and reports each hit both as source bytes and as shown characters.
 */
#include "text/occurrences.h"

namespace cp {

std::vector<TextOccurrence> FindOccurrences(const ShownText& shown, std::string_view key, bool wholeWords) {
    std::vector<TextOccurrence> found;
    if (key.empty()) return found;
    const std::string_view text = shown.text;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t at = text.find(key, from);
        if (at == std::string_view::npos) break;
        const std::size_t end = at + key.size();
        if (wholeWords && CutsWordAt(text, at, end)) {
            // A rejected hit advances the search by one character only, because an acceptable one
            // may overlap it.
            from = at + 1;
            continue;
        }
        // `characters` has one span per byte of `text`, so offsets in the text index it directly;
        // `end` is exclusive, hence `end - 1`.
        found.push_back({{shown.characters[at].begin, shown.characters[end - 1].end}, {at, end}});
        from = end + 1;  // the character behind an occurrence is never searched
    }
    return found;
}

std::vector<TextOccurrence> FindOccurrences(std::string_view html, std::string_view find, const MatchOptions& options) {
    const std::string key = ComparableFindText(find, options);
    if (key.empty()) return {};
    return FindOccurrences(MapShownText(html, options), key, options.wholeWords);
}

}  // namespace cp
