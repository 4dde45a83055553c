/*
 * Produces a section for display by chaining the cutting, the removal of struck wording and the
 * marking.
 */
#include "text/shown_section.h"

#include "text/section_html.h"
#include "text/struck_text.h"

namespace cp {

std::string ShownSection(std::string_view document, std::string_view heading, std::string_view find,
                         bool hideStruck) {
    if (!hideStruck) return SectionHtml(document, heading, find);
    // The empty find text makes SectionHtml return the section unmarked.
    return MarkOccurrences(WithoutStruckText(SectionHtml(document, heading, {})), find);
}

bool HasMark(std::string_view html) {
    return html.find(kMarkOpen) != std::string_view::npos;
}

}  // namespace cp
