#pragma once

#include "text/match_options.h"
#include "text/shown_text.h"

#include <string_view>
#include <vector>

namespace cp {

// One occurrence of a find text in an HTML fragment.
struct TextOccurrence {
    SourceSpan source;  // the fragment's bytes, from its first character to behind its last
    SourceSpan shown;   // its characters in the shown text
};

// The occurrences of `key` (ComparableFindText) in `shown` (MapShownText),
// left to right, the character behind each one skipped; with whole words
// only those that cut no word or number.
std::vector<TextOccurrence> FindOccurrences(const ShownText& shown, std::string_view key, bool wholeWords);

// The same for a find text in a fragment: the occurrences the marking marks.
std::vector<TextOccurrence> FindOccurrences(std::string_view html, std::string_view find, const MatchOptions& options);

}  // namespace cp
