#pragma once

#include "search/section_cuts.h"
#include "text/match_options.h"
#include "text/shown_text.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

enum class WalkDirection { Next, Previous };

// One mark that the walk stops at: the `mark`-th mark of the section of the
// `heading`-th listed heading.
struct MarkStop {
    std::size_t heading = 0;
    std::size_t mark = 0;
    bool operator==(const MarkStop&) const = default;
};

// The sections of the headings a search lists, in the order of the tree,
// and their marks, each as bytes of one text: the document, or the document
// without its struck wording when that is hidden, as the viewer shows it
// (SectionCuts). Sections and marks are worked out when first asked for.
class ListedSections {
public:
    // `headings` as the tree holds them; the views and `cuts`, whose
    // struck wording is hidden as `options` say, must outlive this.
    ListedSections(SectionCuts& cuts, std::vector<std::string_view> headings, std::string_view find,
                   const MatchOptions& options);
    // The same with cuts of `document` of its own.
    ListedSections(std::string_view document, std::vector<std::string_view> headings, std::string_view find,
                   const MatchOptions& options);

    std::size_t Size() const { return headings_.size(); }
    std::string_view Heading(std::size_t heading) const { return headings_[heading]; }
    // The text the spans are bytes of.
    std::string_view Text() const { return cuts_.Text(); }
    SectionCuts& Cuts() const { return cuts_; }
    const SourceSpan& Section(std::size_t heading);
    // The marks of the section, as SectionHtml marks them, in order.
    const std::vector<SourceSpan>& Marks(std::size_t heading);
    const SourceSpan& MarkAt(const MarkStop& stop) { return Marks(stop.heading)[stop.mark]; }

private:
    std::unique_ptr<SectionCuts> ownCuts_;
    SectionCuts& cuts_;
    std::vector<std::string_view> headings_;
    std::string key_;
    MatchOptions options_;
    std::vector<std::optional<SourceSpan>> sections_;
    std::vector<std::optional<std::vector<SourceSpan>>> marks_;
};

// Where F3 (Next) or Shift+F3 (Previous) goes from `from`: the next mark of
// the same section; past its last, the first mark that begins behind it in
// the first later heading whose section has one, so that an occurrence that a
// title's section and its article's section share is visited once. Previous
// is the same backwards. Without `from`, the first (last) stop of all. None
// when there is no such mark.
std::optional<MarkStop> StopBeside(ListedSections& sections, std::optional<MarkStop> from, WalkDirection direction);

// The first stop in a heading after `heading` (Next) whose section has a mark
// that begins at or behind the byte `boundary`: that mark. Previous: in a
// heading before it, the last mark that ends at or before `boundary`.
std::optional<MarkStop> StopPast(ListedSections& sections, std::size_t heading, std::size_t boundary,
                                 WalkDirection direction);

// Every stop of the walk from the first, in the order of the code.
std::vector<MarkStop> AllStops(ListedSections& sections);

}  // namespace cp
