#include "search/mark_walk.h"

#include "text/occurrences.h"

#include <algorithm>

namespace cp {

ListedSections::ListedSections(SectionCuts& cuts, std::vector<std::string_view> headings, std::string_view find,
                               const MatchOptions& options)
    : cuts_(cuts), headings_(std::move(headings)), key_(ComparableFindText(find, options)), options_(options) {
    sections_.resize(headings_.size());
    marks_.resize(headings_.size());
}

ListedSections::ListedSections(std::string_view document, std::vector<std::string_view> headings,
                               std::string_view find, const MatchOptions& options)
    : ownCuts_(std::make_unique<SectionCuts>(document, options.hideStruck)),
      cuts_(*ownCuts_),
      headings_(std::move(headings)),
      key_(ComparableFindText(find, options)),
      options_(options) {
    sections_.resize(headings_.size());
    marks_.resize(headings_.size());
}

const SourceSpan& ListedSections::Section(std::size_t heading) {
    std::optional<SourceSpan>& section = sections_[heading];
    if (!section) section = cuts_.Section(headings_[heading]);
    return *section;
}

const std::vector<SourceSpan>& ListedSections::Marks(std::size_t heading) {
    std::optional<std::vector<SourceSpan>>& marks = marks_[heading];
    if (!marks) {
        const SourceSpan section = Section(heading);
        const std::string_view html = Text().substr(section.begin, section.end - section.begin);
        marks.emplace();
        if (!key_.empty()) {
            for (const TextOccurrence& found : FindOccurrences(MapShownText(html, options_), key_, options_.wholeWords))
                marks->push_back({section.begin + found.source.begin, section.begin + found.source.end});
        }
    }
    return *marks;
}

std::optional<MarkStop> StopPast(ListedSections& sections, std::size_t heading, std::size_t boundary,
                                 WalkDirection direction) {
    if (direction == WalkDirection::Next) {
        for (std::size_t h = heading + 1; h < sections.Size(); ++h) {
            // A section that ends before the boundary has no mark behind it.
            if (sections.Section(h).end <= boundary) continue;
            const std::vector<SourceSpan>& marks = sections.Marks(h);
            const auto mark = std::ranges::find_if(marks, [&](const SourceSpan& m) { return m.begin >= boundary; });
            if (mark != marks.end()) return MarkStop{h, static_cast<std::size_t>(mark - marks.begin())};
        }
        return std::nullopt;
    }
    for (std::size_t h = std::min(heading, sections.Size()); h-- > 0;) {
        if (sections.Section(h).begin >= boundary) continue;
        const std::vector<SourceSpan>& marks = sections.Marks(h);
        const auto mark = std::find_if(marks.rbegin(), marks.rend(), [&](const SourceSpan& m) { return m.end <= boundary; });
        if (mark != marks.rend()) return MarkStop{h, static_cast<std::size_t>(marks.rend() - mark) - 1};
    }
    return std::nullopt;
}

std::optional<MarkStop> StopBeside(ListedSections& sections, std::optional<MarkStop> from, WalkDirection direction) {
    const bool next = direction == WalkDirection::Next;
    if (!from) {
        return next ? StopPast(sections, static_cast<std::size_t>(-1), 0, direction)
                    : StopPast(sections, sections.Size(), sections.Text().size(), direction);
    }
    const std::vector<SourceSpan>& marks = sections.Marks(from->heading);
    if (from->mark >= marks.size()) return std::nullopt;
    if (next && from->mark + 1 < marks.size()) return MarkStop{from->heading, from->mark + 1};
    if (!next && from->mark > 0) return MarkStop{from->heading, from->mark - 1};
    const SourceSpan& mark = marks[from->mark];
    return StopPast(sections, from->heading, next ? mark.end : mark.begin, direction);
}

std::vector<MarkStop> AllStops(ListedSections& sections) {
    std::vector<MarkStop> stops;
    for (std::optional<MarkStop> stop = StopBeside(sections, std::nullopt, WalkDirection::Next); stop;
         stop = StopBeside(sections, stop, WalkDirection::Next))
        stops.push_back(*stop);
    return stops;
}

}  // namespace cp
