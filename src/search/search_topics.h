#pragma once

#include "index/structure_tree.h"
#include "text/document_store.h"
#include "text/match_options.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace cp {

// Lets the window system process pending messages; called once per index line.
using YieldToEvents = std::function<void()>;

// The scan: every line (as read) whose own text, the document between its
// anchor and the next line's anchor as a reader sees it (ShownText, struck
// wording left out on request), holds `find` (untrimmed, compared the same
// way), with the ancestors not yet collected, in collection order. The views
// point into `lines`' storage.
std::vector<std::string_view> CollectMatchingLines(std::string_view document,
                                                   std::span<const std::string_view> lines,
                                                   std::string_view find,
                                                   const YieldToEvents& yield = {},
                                                   const MatchOptions& options = {});

// Empties `result`, reads the code's index file again, searches the current
// document, or `document` when given (the current one as a reading option
// has it), and builds the result tree. Returns whether anything was found.
// Throws Failure "Cannot open file <path>".
bool SearchTopics(const DocumentStore& store, Code code, std::string_view find, StructureTree& result,
                  const YieldToEvents& yield = {}, const MatchOptions& options = {},
                  std::optional<std::string_view> document = std::nullopt);

}  // namespace cp
