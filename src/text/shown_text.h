#pragma once

#include "text/match_options.h"
#include "text/source_span.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The text of an HTML fragment as a reader sees it, in the form the search
// compares: tags, comments and the bodies of scripts and styles left out
// (a tag cut off by the end of the fragment too); character references
// decoded; a combining mark composed with the letter right before it where
// Windows-1252 has the composite (any other one goes with that letter); every
// run of blanks (space, tab, CR, LF, no-break space) one blank; an ordinal
// indicator after a digit as "º" or "ª" (text/ordinals.h); no blank right
// behind a "§"; upper-cased, "ü" read as "u" always, other accents folded on
// request.
struct ShownText {
    std::string text;
    std::vector<SourceSpan> characters;  // where each byte of `text` comes from
    std::vector<SourceSpan> hidden;      // the mark-up left out, in order, never two touching
};

// The comparable text alone, written into `buffer` (kept between calls so
// that it is not made afresh for every heading), for the search's
// containment test. For speed a run of blanks may stay longer than one
// blank here; ShownTextContains reads every run as one.
std::string_view ComparableShownText(std::string_view html, const MatchOptions& options, std::string& buffer);

// Whether `key` (ComparableFindText) occurs in `text` (ComparableShownText),
// every run of blanks in the text counting as one blank; with `wholeWords`
// only where it cuts no word or number (CutsWordAt).
bool ShownTextContains(std::string_view text, std::string_view key, bool wholeWords = false);

// Whether the stretch [begin, end) of a shown text cuts a word, a number or a
// label at either edge: the edge character and its neighbour outside both
// continue one (ContinuesWord), or the edge separates a number from the
// hyphen of its suffix or that hyphen from its letter ("121|-A", "4º-|A").
// An edge of the text cuts nothing.
bool CutsWordAt(std::string_view text, std::size_t begin, std::size_t end);

// The comparable text with its map back into `html`: the marking.
ShownText MapShownText(std::string_view html, const MatchOptions& options);

// The same text and map with letter case and accents as written (blank runs
// one blank, ordinals as "º"): what a reader reads around an occurrence.
ShownText MapDisplayText(std::string_view html);

// The find text in the same form: blank runs as one blank, none behind a
// "§", upper-cased, "ü" as "u", accents folded on request, and a "°", or an "o" that no letter follows,
// right after a digit read as the ordinal "º". It is plain text: nothing in
// it is decoded.
std::string ComparableFindText(std::string_view find, const MatchOptions& options);

}  // namespace cp
