#pragma once

namespace cp {

// How the search and the marking compare a find text with the text shown.
struct MatchOptions {
    bool ignoreAccents = false;  // á, Ç, ü... compare as their bare letters
    bool hideStruck = false;     // struck wording is not part of the text
    // An occurrence counts only where it cuts no word or number: the
    // character on each side of it does not continue one (ContinuesWord).
    bool wholeWords = false;
};

}  // namespace cp
