#pragma once

#include "heading_recognition.h"
#include "page_edits.h"

#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The anchor the importer puts in front of a heading's block (`AnchorPlaces`).
// It is closed at once, so that it wraps nothing and changes nothing on screen.
std::string InsertedAnchor(std::string_view headingText);

// One insertion per heading, where `AnchorPlaces` puts it.
std::vector<PageEdit> AnchorEdits(std::string_view page, const std::vector<FoundHeading>& headings);

// The page's own anchors written exactly as `<A NAME="` would cut sections;
// their attribute name goes to lower case, which browsers read the same.
std::vector<PageEdit> NeutraliseAnchorEdits(std::string_view page);

// The page with every anchor that `InsertedAnchor` makes taken out again.
std::string WithoutInsertedAnchors(std::string_view document);

}  // namespace cp
