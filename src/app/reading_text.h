#pragma once

#include "text/left_out_text.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// A code's document as the reading options have it: as read, or without its
// amendment notes, worked out once per document the first time it is asked
// for and kept for the run (the documents never change).
class ReadingText {
public:
    std::string_view Of(std::string_view document, bool hideNotes);
    // The document's paragraphs, one for one with those of its parts
    // (BuildCodeParts), as the options leave their text
    // (reading/paragraphs_as_read.h): what the viewer shows of each.
    const std::vector<std::string>& ParagraphsOf(std::string_view document, bool hideNotes, bool hideStruck);

private:
    struct Kept {
        bool notesWorkedOut = false;
        std::vector<LeftOutText> notes;
        std::string withoutNotes;
        // By hideNotes * 2 + hideStruck.
        std::map<int, std::vector<std::string>> paragraphs;
    };
    // The document's kept forms, its notes worked out.
    Kept& NotesOf(std::string_view document);

    std::map<const char*, Kept> kept_;
};

}  // namespace cp
