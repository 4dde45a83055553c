#pragma once

#include "search/occurrence_list.h"
#include "text/code.h"

#include <cstddef>
#include <string>

namespace cp {

// A row of the list of occurrences as Ctrl+C copies it and `busca
// --ocorrencias` prints it, so that rows pasted from both codes tell apart:
// the citation with its code's name ("art. 155, § 4º, do Código Penal"), a
// tab, the context with the occurrence between « and ». Windows-1252.
std::string OccurrenceRowText(const OccurrenceList& list, std::size_t row, Code code);

}  // namespace cp
