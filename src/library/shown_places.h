#pragma once

// The model's places carried through the text view's layout. Qt's setHtml
// keeps no source offsets, but it keeps the name of an empty anchor on the
// character that follows it; so the HTML handed to the text view gets one in
// front of each paragraph's first shown character (the index of the
// paragraph in the code's parts) and of each search mark's first and last
// character (the index of the occurrence in the section). They show
// nothing and leave the text as it is. Plain C++.
#include "text/left_out_text.h"
#include "text/match_options.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

enum class PlaceKind { Paragraph, MarkFirst, MarkLast };

struct Place {
    PlaceKind kind;
    std::size_t index;
    friend bool operator==(const Place&, const Place&) = default;
};

// The anchor's name: "cp-paragrafo-12", "cp-marca-3", "cp-fim-da-marca-3",
// which no page uses.
std::string PlaceName(const Place& place);
// The place that an anchor's name names; none for any other name.
std::optional<Place> PlaceNamed(std::string_view name);

// A place to carry, in front of the byte `at` of an HTML text.
struct PlaceAt {
    std::size_t at;
    Place place;
};

// `html` with the empty anchor of each place in front of its byte; places at
// one byte in the order given.
std::string WithPlaceAnchors(std::string_view html, std::vector<PlaceAt> places);

// `stretches` of an HTML text moved as WithPlaceAnchors(html, places) moves
// their bytes: an anchor at a stretch's first byte comes before it.
std::vector<LeftOutText> MovedByPlaces(std::vector<LeftOutText> stretches, std::span<const PlaceAt> places);

// The section of `heading` in `document` as SectionHtml gives it, with each
// mark's first and last character carried (WithMarkPlaces).
std::string ViewerSectionHtml(std::string_view document, std::string_view heading, std::string_view find,
                              const MatchOptions& options);

// `section` with `find` marked as `options` compare it and each mark's first
// and last character carried; as it is when there is nothing to find.
std::string WithMarkPlaces(std::string section, std::string_view find, const MatchOptions& options);

}  // namespace cp
