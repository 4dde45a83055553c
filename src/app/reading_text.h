#pragma once

#include <map>
#include <string>
#include <string_view>

namespace cp {

// A code's document as the reading options have it: as read, or without its
// amendment notes, worked out once per document the first time it is asked
// for and kept for the run (the documents never change).
class ReadingText {
public:
    std::string_view Of(std::string_view document, bool hideNotes);

private:
    std::map<const char*, std::string> withoutNotes_;
};

}  // namespace cp
