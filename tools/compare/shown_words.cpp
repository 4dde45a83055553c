#include "shown_words.h"

#include "page_text.h"

namespace cp {

std::vector<std::string> ShownWords(std::string_view html) {
    std::vector<std::string> words;
    for (const TextLine& line : ExtractTextLines(html)) {
        // Lines are trimmed and their blanks collapsed to single spaces.
        std::string_view text = line.text;
        for (std::size_t space = text.find(' '); space != std::string_view::npos; space = text.find(' ')) {
            words.emplace_back(text.substr(0, space));
            text.remove_prefix(space + 1);
        }
        words.emplace_back(text);
    }
    return words;
}

}  // namespace cp
