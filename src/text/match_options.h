#pragma once

namespace cp {

// How the search and the marking compare a find text with the text shown.
struct MatchOptions {
    bool ignoreAccents = false;  // á, Ç, ü... compare as their bare letters
    bool hideStruck = false;     // struck wording is not part of the text
};

}  // namespace cp
