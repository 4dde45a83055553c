// Each paragraph's text as the reading options leave it, one for one with the
// document's paragraphs.
#include "reading/amendment_notes.h"
#include "reading/paragraphs_as_read.h"
#include "reading/shown_paragraphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cp {
namespace {

// One row of the table: the page's html goes in, and `read` holds one string for each paragraph
// expected back. Literals are cut after \xED because a hex escape takes in each hex digit that
// follows it, and the "d" of "do" is one.
struct AsReadCase {
    const char* name;
    const char* html;
    bool hideNotes;
    bool hideStruck;
    std::vector<std::string> read;
};

TEST(ParagraphsAsReadTest, DropsWhatTheOptionsLeaveOutAndKeepsEveryParagraphsPlace) {
    const AsReadCase cases[] = {
        {"nothing hidden", "<p>Art. 1\xBA - Texto. (Inclu\xED" "do pela Lei n\xBA 1, de 2000)</p>", false, false,
         {"Art. 1\xBA - Texto. (Inclu\xED" "do pela Lei n\xBA 1, de 2000)"}},
        {"a note", "<p>Art. 1\xBA - Texto. <a href=\"x\">(Inclu\xED" "do pela Lei n\xBA 1, de 2000)</a></p><p>Art. 2\xBA - Mais.</p>",
         true, false, {"Art. 1\xBA - Texto. ", "Art. 2\xBA - Mais."}},
        {"a revocation shortened", "<p>Art. 1\xBA - (Revogado pela Lei n\xBA 1, de 2000)</p>", true, false,
         {"Art. 1\xBA - (Revogado)"}},
        {"struck words inside a paragraph",
         "<p>Art. 1\xBA - Diz <strike>o antigo</strike> o novo.</p>", false, true, {"Art. 1\xBA - Diz  o novo."}},
        {"a struck paragraph reads as nothing",
         "<p><strike>Art. 1\xBA - Velho.</strike></p><p>Art. 1\xBA - Novo.</p>", false, true, {"", "Art. 1\xBA - Novo."}},
        {"a struck revocation and its stand-in both go",
         "<p>Art. 1\xBA - <strike>(Revogado pela Lei n\xBA 1, de 2000)</strike></p>", true, true, {"Art. 1\xBA - "}},
    };
    for (const AsReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Notes are looked up only when they are to be hidden; an empty list leaves them in the
        // text. Struck words need no such list, since ParagraphsAsRead takes a flag for them.
        const std::vector<LeftOutText> notes = c.hideNotes ? AmendmentNoteStretches(c.html) : std::vector<LeftOutText>{};
        const std::vector<std::string> read = ParagraphsAsRead(c.html, notes, c.hideStruck);
        EXPECT_EQ(read, c.read);
        // The count must match even where a paragraph is wholly struck: that row gives {"", "Art.
        // 1º - Novo."}, two entries, so index i means the same paragraph in both lists.
        EXPECT_EQ(read.size(), ShownParagraphs(c.html).size());
    }
}

}  // namespace
}  // namespace cp
