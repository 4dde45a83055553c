#include "shown_words.h"

#include "page_text.h"
#include "text/tab_fields.h"

namespace cp {

std::vector<std::string> ShownWords(std::string_view html) {
    std::vector<std::string> words;
    for (const TextLine& line : ExtractTextLines(html)) {
        // Lines are trimmed and their blanks collapsed to single spaces.
        for (const std::string_view word : SplitFields(line.text, ' ')) words.emplace_back(word);
    }
    return words;
}

}  // namespace cp
