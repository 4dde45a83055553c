#pragma once

#include "data_problem.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// What the file may not hold, read as a browser reads it (see
// FindActiveContent), each as "conteúdo ativo".
std::vector<DataProblem> CheckActiveContent(std::string_view documentName, std::string_view document);

// One code's document and index against the data conventions: every index
// line names an anchor that the document holds, in index order; no text twice
// (letter case ignored); keyword headings spelt with the keyword as stored;
// no empty section; no blanks around a line, no double quote; no anchor in the
// document that the index does not list.
std::vector<DataProblem> CheckCodeFiles(std::string_view documentName, std::string_view document,
                                        std::string_view indexName, std::string_view index);

// The headings of `index` whose section in `document` shows no text, in
// index order.
std::vector<std::string> EmptySections(std::string_view document, std::string_view index);

// Whether the check counts articles missing from an index as problems.
enum class GapCheck { Report, Skip };

// The whole data directory: both codes' four files, and the articles each
// index lacks (see MissingArticles).
std::vector<DataProblem> CheckDataDirectory(const std::string& directory, GapCheck gaps = GapCheck::Report);

}  // namespace cp
