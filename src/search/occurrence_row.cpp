/*
 * Builds one line of text for an occurrence: citation with the code's name, a tab, and the context
 * with the occurrence in quotation marks.
 */
#include "search/occurrence_row.h"

#include "reading/citation.h"

#include <string_view>

namespace cp {

std::string OccurrenceRowText(const OccurrenceList& list, std::size_t row, Code code) {
    // The code is named before what a struck heading's citation says of it.
    constexpr std::string_view kEarlierWording = " (reda\xE7\xE3o anterior)";
    // A view, so cutting the suffix off leaves the citation kept in the list unchanged; the suffix
    // is put back behind the code's name.
    std::string_view citation = list.Citation(row);
    const bool earlier = citation.ends_with(kEarlierWording);
    if (earlier) citation.remove_suffix(kEarlierWording.size());
    const OccurrenceContext context = list.Context(row);
    return WithCodeName(citation, code) + std::string(earlier ? kEarlierWording : std::string_view()) + '\t' +
           context.text.substr(0, context.begin) + "\xAB" +
           context.text.substr(context.begin, context.end - context.begin) + "\xBB" + context.text.substr(context.end);
}

}  // namespace cp
