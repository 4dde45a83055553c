#pragma once

#include <string>
#include <string_view>

namespace cp {

// The HTML with its tags rewritten so that Qt nests it as a browser does.
// Qt ends a paragraph at an end tag whose element was opened before the
// paragraph (the codes' pages are full of "<font><p></font>..."), and the rest
// of the paragraph's text falls into blocks of its own. Here, as in a
// browser, formatting elements open when a block starts are closed before it
// and opened again, with the same start-tag bytes, inside it and after it, so
// that such an end tag ends them inside the block; formatting left open when a
// block ends goes on after it; end tags that match no open element, or would
// still end a block, are dropped. Anchors are never moved or repeated.
//
// Only tags change: text, attribute values, comments, and the content of
// scripts and styles are copied byte for byte. Mark-up that closes what it
// opens, in order, and keeps formatting elements inside blocks comes out
// unchanged. Windows-1252 in and out; linear in the size of the input.
std::string RepairNestingForViewer(std::string_view html);

}  // namespace cp
