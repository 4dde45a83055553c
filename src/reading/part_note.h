#pragma once

#include <cstddef>
#include <string>

namespace cp {

// A parenthesised note that follows a part's text and records what an act did
// to it: "(Redação dada pela Lei nº 13.964, de 2019)", "(Incluído pela ...)",
// "(Revogado pela ...)", "(Vide ...)", "(Vigência)", "(VETADO)".
enum class NoteKind { NewWording, Inclusion, Revocation, Renumbering, Reference, InForce, Veto, Other };

struct PartNote {
    NoteKind kind = NoteKind::Other;
    // The act it names as the page writes it, "Lei nº 13.964, de 2019"; empty
    // when it names none ("(Vigência)", "(VETADO)").
    std::string act;
    // Where the note lies, parentheses included: the paragraph (an index into
    // the paragraphs the article was split from) and bytes of its text.
    std::size_t paragraph = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

}  // namespace cp
