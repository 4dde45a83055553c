#pragma once

#include "reading/part_note.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace cp {

// The notes in a shown paragraph's text, in order: each parenthesis that
// records what an act did ("(Redação dada pela Lei nº 7.209, de 1984)",
// "(Vide ADPF 779)", "(VETADO)"); a parenthesis of the law's own words
// ("(dois)") is none. `paragraph` is recorded in each note.
std::vector<PartNote> NotesIn(std::string_view text, std::size_t paragraph);
// The same, added to `notes`.
void AddNotesIn(std::string_view text, std::size_t paragraph, std::vector<PartNote>& notes);

// The text without its notes and the blanks they leave at the end.
std::string TextWithoutNotes(std::string_view text);

}  // namespace cp
