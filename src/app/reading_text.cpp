#include "app/reading_text.h"

#include "reading/amendment_notes.h"

namespace cp {

std::string_view ReadingText::Of(std::string_view document, bool hideNotes) {
    if (!hideNotes || document.empty()) return document;
    auto kept = withoutNotes_.find(document.data());
    if (kept == withoutNotes_.end()) kept = withoutNotes_.emplace(document.data(), WithoutAmendmentNotes(document)).first;
    return kept->second;
}

}  // namespace cp
