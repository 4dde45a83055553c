/*
 * Writes places into HTML as empty named anchors and turns such names back into places.
 * WithPlaceAnchors inserts the anchors, and MovedByPlaces applies the same shift to stretches
 * measured before the insertion, so both must be given the same places. Search marks go another
 * way: WithMarkPlaces finds the occurrences first and hands their anchors over together with the
 * marks.
 */
#include "library/shown_places.h"

#include "text/mark_occurrences.h"
#include "text/occurrences.h"
#include "text/section_html.h"
#include "text/shown_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace cp {
namespace {

// Indexed by PlaceKind, so the order must follow the enum. No prefix may begin another, since
// PlaceNamed settles on the first that matches.
constexpr std::array<std::string_view, 3> kPrefixes = {"cp-paragrafo-", "cp-marca-", "cp-fim-da-marca-"};

std::string PlaceAnchor(const Place& place) {
    return "<a name=\"" + PlaceName(place) + "\"></a>";
}

}  // namespace

std::string PlaceName(const Place& place) {
    return std::string(kPrefixes[static_cast<std::size_t>(place.kind)]) + std::to_string(place.index);
}

std::optional<Place> PlaceNamed(std::string_view name) {
    for (std::size_t kind = 0; kind < kPrefixes.size(); ++kind) {
        const std::string_view prefix = kPrefixes[kind];
        if (!name.starts_with(prefix)) continue;
        const std::string_view number = name.substr(prefix.size());
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
        // The whole rest must be a number that fits: "cp-marca-", "cp-marca-3x" and an overflowing
        // index all name no place.
        if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
        return Place{static_cast<PlaceKind>(kind), index};
    }
    return std::nullopt;
}

std::string WithPlaceAnchors(std::string_view html, std::vector<PlaceAt> places) {
    // Stable, so that places at one byte keep the order given.
    std::ranges::stable_sort(places, {}, &PlaceAt::at);
    std::string out;
    out.reserve(html.size() + places.size() * 32);
    std::size_t copied = 0;
    for (const PlaceAt& place : places) {
        // A place beyond the end gets its anchor at the end of the text.
        const std::size_t at = std::min(place.at, html.size());
        out.append(html, copied, at - copied);
        copied = at;
        out += PlaceAnchor(place.place);
    }
    out.append(html, copied);
    return out;
}

std::vector<LeftOutText> MovedByPlaces(std::vector<LeftOutText> stretches, std::span<const PlaceAt> places) {
    // One running total and one cursor serve all stretches, so places and stretches must both be
    // in ascending order, the stretches without overlap. A 29-byte anchor at byte 5 moves the
    // stretch [5, 9) to [34, 38); an anchor at byte 9 stays outside it.
    std::size_t anchorBytes = 0;
    auto place = places.begin();
    // Bytes of the anchors in front of `at`, or in front of and at it.
    const auto before = [&](std::size_t at, bool atToo) {
        while (place != places.end() && (place->at < at || (atToo && place->at == at))) {
            anchorBytes += PlaceAnchor(place->place).size();
            ++place;
        }
        return anchorBytes;
    };
    for (LeftOutText& stretch : stretches) {
        stretch.span.begin += before(stretch.span.begin, true);
        stretch.span.end += before(stretch.span.end, false);
    }
    return stretches;
}

std::string ViewerSectionHtml(std::string_view document, std::string_view heading, std::string_view find,
                              const MatchOptions& options) {
    return WithMarkPlaces(SectionHtml(document, heading, {}, options), find, options);
}

std::string WithMarkPlaces(std::string section, std::string_view find, const MatchOptions& options) {
    const std::string key = find.empty() ? std::string() : ComparableFindText(find, options);
    // Text that has nothing left to compare also leaves the section unmarked.
    if (key.empty()) return section;
    const ShownText shown = MapShownText(section, options);
    const std::vector<TextOccurrence> found = FindOccurrences(shown, key, options.wholeWords);
    std::vector<MarkupAt> anchors;
    anchors.reserve(found.size() * 2);
    for (std::size_t mark = 0; mark < found.size(); ++mark) {
        anchors.push_back({found[mark].source.begin, PlaceAnchor({PlaceKind::MarkFirst, mark})});
        // The end is exclusive, so end - 1 is the last character; the characters table gives its
        // byte in the source.
        anchors.push_back({shown.characters[found[mark].shown.end - 1].begin, PlaceAnchor({PlaceKind::MarkLast, mark})});
    }
    // The anchors are mark-up: marked with them, the occurrences are those found without them.
    return MarkFoundOccurrences(section, shown, found, anchors);
}

}  // namespace cp
