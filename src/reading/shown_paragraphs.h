#pragma once

#include "text/shown_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// One paragraph of an HTML fragment as a reader sees it, Windows-1252, case
// and accents kept: character references decoded, a combining mark composed
// with its letter, every run of blanks (no-break space included) one blank,
// no blank at either end, and an ordinal indicator written as "º" (or "ª")
// whatever the page wrote: "º", "°", or an "o" ("a") raised by `<sup>` with or
// without `<u>`. Paragraphs end where a browser breaks a line (BreaksLine:
// p, div, li, td, th, tr, table, blockquote, center, h1-h6, hr, br, ...).
// A paragraph with no shown character is not listed.
struct ShownParagraph {
    std::string text;
    // From the fragment's byte of the first shown character to behind the byte
    // of the last one.
    SourceSpan source;
    // Every shown character lies inside a struck element (strike, s, del).
    bool struck = false;
    // Where each byte of `text` comes from; filled only when asked for.
    std::vector<SourceSpan> characters;
};

// The paragraphs of `html`, in order: the walk of its shown text
// (text/shown_walker.h) as written, broken where the lines break. Linear in
// its size.
std::vector<ShownParagraph> ShownParagraphs(std::string_view html, bool mapCharacters = false);

// The lines of a whole page as the importer reads them: the same paragraphs
// in the page's own writing (ordinals as written, a combining mark that
// Windows-1252 lacks as "?", any control character a blank), the title read
// as a line, as the importer knows a page by it, and `struck` when the
// line's first character is.
std::vector<ShownParagraph> PageLines(std::string_view page);

}  // namespace cp
