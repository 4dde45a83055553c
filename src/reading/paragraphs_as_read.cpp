#include "reading/paragraphs_as_read.h"

#include "reading/shown_paragraphs.h"
#include "text/struck_text.h"

#include <cstddef>

namespace cp {
namespace {

// Walks sorted stretches of the document alongside characters met in
// document order: whether a character's first byte lies in one.
template <typename Stretch, typename SpanOf>
class StretchWalk {
public:
    StretchWalk(const std::vector<Stretch>& stretches, SpanOf spanOf) : stretches_(stretches), spanOf_(spanOf) {}

    // The stretch that holds byte `at`, none when none does; `at` never goes back.
    const Stretch* Holding(std::size_t at) {
        while (next_ < stretches_.size() && spanOf_(stretches_[next_]).end <= at) ++next_;
        if (next_ < stretches_.size() && spanOf_(stretches_[next_]).begin <= at) return &stretches_[next_];
        return nullptr;
    }

private:
    const std::vector<Stretch>& stretches_;
    SpanOf spanOf_;
    std::size_t next_ = 0;
};

}  // namespace

std::vector<std::string> ParagraphsAsRead(std::string_view document, const std::vector<LeftOutText>& notes,
                                          bool hideStruck) {
    const std::vector<ShownParagraph> paragraphs = ShownParagraphs(document, true);
    const std::vector<SourceSpan> struck = hideStruck ? StruckTextSpans(document) : std::vector<SourceSpan>{};
    StretchWalk struckWalk(struck, [](const SourceSpan& span) { return span; });
    StretchWalk noteWalk(notes, [](const LeftOutText& note) { return note.span; });
    const LeftOutText* standInWritten = nullptr;
    std::vector<std::string> read;
    read.reserve(paragraphs.size());
    for (const ShownParagraph& paragraph : paragraphs) {
        std::string& text = read.emplace_back();
        for (std::size_t i = 0; i < paragraph.text.size(); ++i) {
            const std::size_t at = paragraph.characters[i].begin;
            const bool isStruck = struckWalk.Holding(at) != nullptr;
            if (const LeftOutText* note = noteWalk.Holding(at)) {
                // The stand-in stands where the note's first character was,
                // and goes with it when that one is struck and hidden.
                if (note != standInWritten) {
                    standInWritten = note;
                    if (!isStruck) text += note->shownInstead;
                }
                continue;
            }
            if (!isStruck) text += paragraph.text[i];
        }
    }
    return read;
}

}  // namespace cp
