#include "app/reading_text.h"

#include "reading/amendment_notes.h"
#include "reading/paragraphs_as_read.h"

namespace cp {

ReadingText::Kept& ReadingText::NotesOf(std::string_view document) {
    Kept& kept = kept_[document.data()];
    if (!kept.notesWorkedOut) {
        kept.notes = AmendmentNoteStretches(document);
        kept.withoutNotes = WithoutLeftOutText(document, kept.notes);
        kept.notesWorkedOut = true;
    }
    return kept;
}

std::string_view ReadingText::Of(std::string_view document, bool hideNotes) {
    if (!hideNotes || document.empty()) return document;
    return NotesOf(document).withoutNotes;
}

const std::vector<std::string>& ReadingText::ParagraphsOf(std::string_view document, bool hideNotes,
                                                          bool hideStruck) {
    Kept& kept = hideNotes ? NotesOf(document) : kept_[document.data()];
    auto paragraphs = kept.paragraphs.find(hideNotes * 2 + hideStruck);
    if (paragraphs == kept.paragraphs.end()) {
        static const std::vector<LeftOutText> kNone;
        paragraphs = kept.paragraphs
                         .emplace(hideNotes * 2 + hideStruck,
                                  ParagraphsAsRead(document, hideNotes ? kept.notes : kNone, hideStruck))
                         .first;
    }
    return paragraphs->second;
}

}  // namespace cp
