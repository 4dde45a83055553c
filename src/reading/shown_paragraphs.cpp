/*
 * Walks the HTML once into a single text buffer, then cuts that buffer into paragraphs that own
 * their bytes. The walk's options are template arguments, so each public function only picks an
 * instantiation.
 */
#include "reading/shown_paragraphs.h"

#include "text/shown_walker.h"

namespace cp {
namespace {

constexpr ShownWalkOptions kShown = {.paragraphs = true};
constexpr ShownWalkOptions kShownMapped = {.paragraphs = true, .mapCharacters = true};
constexpr ShownWalkOptions kPage = {.form = ShownForm::OnPage, .paragraphs = true};

template <ShownWalkOptions kOptions>
std::vector<ShownParagraph> Paragraphs(std::string_view html) {
    ShownWalk walk;
    ShownWalker<kOptions>(html, walk).Walk();
    std::vector<ShownParagraph> paragraphs;
    paragraphs.reserve(walk.paragraphs.size());
    for (const WalkedParagraph& walked : walk.paragraphs) {
        ShownParagraph& paragraph = paragraphs.emplace_back();
        // Offsets into walk.text with `end` exclusive: 5 and 9 copy the four bytes 5 to 8.
        paragraph.text.assign(walk.text, walked.begin, walked.end - walked.begin);
        paragraph.source = walked.source;
        paragraph.struck = walked.struck;
        if constexpr (kOptions.mapCharacters) {
            // The same offsets index walk.characters, so it must hold one span per byte of
            // walk.text.
            const auto characters = walk.characters.begin();
            paragraph.characters.assign(characters + static_cast<std::ptrdiff_t>(walked.begin),
                                        characters + static_cast<std::ptrdiff_t>(walked.end));
        }
    }
    return paragraphs;
}

}  // namespace

// Turns the runtime flag into a template argument; when false, `characters` stays empty.
std::vector<ShownParagraph> ShownParagraphs(std::string_view html, bool mapCharacters) {
    return mapCharacters ? Paragraphs<kShownMapped>(html) : Paragraphs<kShown>(html);
}

std::vector<ShownParagraph> PageLines(std::string_view page) { return Paragraphs<kPage>(page); }

}  // namespace cp
