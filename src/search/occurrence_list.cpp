#include "search/occurrence_list.h"

#include "index/index_lines.h"
#include "reading/article_number.h"
#include "reading/citation.h"
#include "reading/heading_citation.h"
#include "search/search_topics.h"
#include "text/cp1252.h"
#include "text/heading_level.h"
#include "text/html_elements.h"
#include "text/occurrences.h"
#include "text/roman_numerals.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace cp {
namespace {

constexpr std::size_t kContextSide = 30;    // characters on each side of the occurrence
constexpr std::size_t kContextBytes = 600;  // of HTML on each side, enough for those characters
constexpr char kEllipsis = '\x85';

// A heading written inside an article's text that the index does not list:
// the struck former wording of a heading ("CAPÍTULO IV" and, on the next
// line, its name in capitals) left where the page had it. The paragraph of
// its keyword, none when `paragraph` is no such line.
std::optional<std::size_t> UnlistedHeadingAt(const CodeParts& parts, const Article& article, std::size_t paragraph) {
    const auto isHeading = [&](std::size_t p) {
        if (p <= article.firstParagraph || p >= article.endParagraph) return false;
        const std::string_view text = parts.paragraphs[p].text;
        if (HeadingLevel(text) >= kLevelWithoutKeyword) return false;
        const std::size_t blank = std::min(text.find(' '), text.size());
        const std::string_view rest = text.substr(std::min(blank + 1, text.size()));
        const std::string_view number = rest.substr(0, rest.find(' '));
        return !number.empty() && (IsRomanNumeral(number) || std::isdigit(static_cast<unsigned char>(number[0])) ||
                                   number == "\xDANICO");
    };
    const auto inCapitals = [&](std::size_t p) {
        return std::ranges::none_of(parts.paragraphs[p].text,
                                    [](char c) { return UpperCaseByte(static_cast<unsigned char>(c)) != static_cast<unsigned char>(c); });
    };
    if (isHeading(paragraph)) return paragraph;
    if (paragraph > 0 && isHeading(paragraph - 1) && inCapitals(paragraph)) return paragraph - 1;
    return std::nullopt;
}

// Whether mark-up between two characters breaks the line, so that a reader
// sees a blank between them: a paragraph, a line break, a cell, a heading.
bool MarkupBreaksLine(std::string_view markup) {
    for (std::size_t at = markup.find('<'); at != std::string_view::npos; at = markup.find('<', at + 1)) {
        std::size_t name = at + 1;
        if (name < markup.size() && markup[name] == '/') ++name;
        std::size_t end = name;
        while (end < markup.size() && std::isalnum(static_cast<unsigned char>(markup[end]))) ++end;
        if (BreaksLine(markup.substr(name, end - name))) return true;
    }
    return false;
}

// The paragraph of the document whose text holds the byte `at`, or the one before it.
std::size_t ParagraphAt(const CodeParts& parts, std::size_t at) {
    const auto after = std::ranges::upper_bound(parts.paragraphs, at, {},
                                                [](const ShownParagraph& p) { return p.source.begin; });
    return after == parts.paragraphs.begin() ? 0 : static_cast<std::size_t>(after - parts.paragraphs.begin()) - 1;
}

// The innermost listed heading whose section holds the mark: sections nest,
// so it is the last that begins at or before the mark and ends behind it.
std::optional<std::size_t> InnermostHeading(ListedSections& sections, const std::vector<std::size_t>& sectionBegins,
                                            const SourceSpan& mark) {
    for (auto h = static_cast<std::size_t>(std::ranges::upper_bound(sectionBegins, mark.begin) - sectionBegins.begin());
         h-- > 0;)
        if (sections.Section(h).end >= mark.end) return h;
    return std::nullopt;
}

// The same mark as one of the heading's own, so that a row shows the
// innermost heading that holds it rather than a whole part.
std::optional<MarkStop> MarkOfHeading(ListedSections& sections, std::size_t heading, const SourceSpan& mark) {
    const std::vector<SourceSpan>& marks = sections.Marks(heading);
    const auto found = std::ranges::lower_bound(marks, mark.begin, {}, &SourceSpan::begin);
    if (found == marks.end() || found->begin != mark.begin || found->end != mark.end) return std::nullopt;
    return MarkStop{heading, static_cast<std::size_t>(found - marks.begin())};
}

// StruckTextSpans of `document`, as the sections' cuts keep them when it is theirs.
std::vector<SourceSpan> StruckSpansOf(ListedSections& sections, std::string_view document) {
    SectionCuts& cuts = sections.Cuts();
    const bool theirs = cuts.Document().data() == document.data() && cuts.Document().size() == document.size();
    return theirs ? cuts.StruckSpans() : StruckTextSpans(document);
}

bool InStruckText(const std::vector<SourceSpan>& struck, std::size_t at) {
    const auto after = std::ranges::upper_bound(struck, at, {}, [](const SourceSpan& s) { return s.begin; });
    return after != struck.begin() && at < std::prev(after)->end;
}

}  // namespace

std::string HeadingCitation(std::span<const std::string_view> listed, std::size_t heading, std::string_view unlisted) {
    // The heading's listed ancestors, then it, then the heading written in its section.
    std::vector<std::string_view> path;
    int below = kLevelWithoutKeyword + 1;
    for (std::size_t h = heading + 1; h-- > 0 && below > 0;) {
        const int level = HeadingLevel(listed[h]);
        if (level >= below) continue;
        below = level;
        path.push_back(listed[h]);
    }
    std::reverse(path.begin(), path.end());
    if (!unlisted.empty()) path.push_back(unlisted);
    const std::string text = HeadingPathCitation(path);
    return text.empty() ? std::string(listed[heading]) : text;
}

OccurrenceList::OccurrenceList(ListedSections& sections, std::string_view document, const CodeParts& parts,
                               Building building)
    : sections_(sections),
      parts_(parts),
      toDocument_(sections.Text().data() != document.data() ? StruckSpansOf(sections, document) : std::vector<SourceSpan>{}),
      struck_(sections.Text().data() != document.data() ? std::vector<SourceSpan>{} : StruckSpansOf(sections, document)) {
    for (std::size_t h = 0; h < sections.Size(); ++h) {
        listed_.push_back(sections.Heading(h));
        sectionBegins_.push_back(sections.Section(h).begin);
    }
    next_ = StopBeside(sections, std::nullopt, WalkDirection::Next);
    if (building == Building::AtOnce) Extend(static_cast<std::size_t>(-1));
}

bool OccurrenceList::Extend(std::size_t rows) {
    for (; next_ && rows > 0; --rows, next_ = StopBeside(sections_, *next_, WalkDirection::Next)) {
        const MarkStop stop = *next_;
        const SourceSpan mark = sections_.MarkAt(stop);
        Row row{stop, stop, mark.begin, mark.end, {}, false};
        const std::size_t at = toDocument_.InHtml(mark.begin);
        row.struck = InStruckText(struck_, at);
        const std::size_t heading = InnermostHeading(sections_, sectionBegins_, mark).value_or(stop.heading);
        row.shown = MarkOfHeading(sections_, heading, mark).value_or(stop);
        const bool underArticle = HeadingLevel(listed_[heading]) == kLevelWithoutKeyword;
        const Article* article = underArticle ? parts_.ArticleAt(at) : nullptr;
        const std::size_t paragraph = article ? ParagraphAt(parts_, at) : 0;
        const std::optional<std::size_t> unlisted = article ? UnlistedHeadingAt(parts_, *article, paragraph) : std::nullopt;
        if (unlisted) {
            // A heading, never a part; struck, it is an earlier wording, not a revocation.
            row.citation = HeadingCitation(listed_, heading, parts_.paragraphs[*unlisted].text);
            if (row.struck) row.citation += " (reda\xE7\xE3o anterior)";
            ++counts_.outside;
        } else if (article) {
            const std::optional<std::size_t> part = article->PartHolding(paragraph, paragraph + 1);
            row.citation = part ? PartCitation(*article, *part) : ArticleCitation(*article);
            articles_.insert(article->id);
            ++counts_.occurrences;
        } else {
            row.citation = HeadingCitation(listed_, heading);
            if (row.struck) row.citation += " (reda\xE7\xE3o anterior)";
            ++counts_.outside;
        }
        rows_.push_back(std::move(row));
    }
    counts_.articles = articles_.size();
    return Complete();
}

OccurrenceContext OccurrenceList::Context(std::size_t row) const {
    const Row& r = rows_[row];
    const std::string_view text = sections_.Text();
    // The innermost section's text only: no words of the next article.
    const SourceSpan section = sections_.Section(r.shown.heading);
    // The window begins at a tag, so that no tag is read from its middle.
    std::size_t from = r.begin > section.begin + kContextBytes ? r.begin - kContextBytes : section.begin;
    if (from > section.begin) {
        const std::size_t tag = text.rfind('<', from);
        from = tag == std::string_view::npos || tag < section.begin ? section.begin : tag;
    }
    const std::size_t to = std::min(section.end, r.end + kContextBytes);
    const std::string_view html = text.substr(from, to - from);
    const ShownText display = MapDisplayText(html);
    const auto first = std::ranges::lower_bound(display.characters, r.begin - from, {}, &SourceSpan::begin);
    const auto last = std::ranges::lower_bound(display.characters, r.end - from, {}, &SourceSpan::end);
    const auto firstShown = static_cast<std::size_t>(first - display.characters.begin());
    const std::size_t lastShown = static_cast<std::size_t>(last - display.characters.begin());

    // Paragraphs that touch in the page read apart.
    std::string shown;
    std::size_t begin = 0, end = 0;
    for (std::size_t i = 0; i < display.text.size(); ++i) {
        if (i > 0 && display.text[i - 1] != ' ' && display.text[i] != ' ' &&
            display.characters[i - 1].end < display.characters[i].begin &&
            MarkupBreaksLine(html.substr(display.characters[i - 1].end,
                                   display.characters[i].begin - display.characters[i - 1].end)))
            shown += ' ';
        if (i == firstShown) begin = shown.size();
        shown += display.text[i];
        if (i == lastShown) end = shown.size();
    }
    if (firstShown >= display.text.size()) begin = shown.size();
    if (lastShown >= display.text.size() || end < begin) end = shown.size();

    // Cut between words, never inside the occurrence's own first or last word.
    const auto blank = [&](std::size_t i) { return shown[i] == ' '; };
    std::size_t wordStart = begin;
    while (wordStart > 0 && !blank(wordStart - 1)) --wordStart;
    std::size_t wordEnd = end;
    while (wordEnd < shown.size() && !blank(wordEnd)) ++wordEnd;
    std::size_t left = begin > kContextSide ? begin - kContextSide : 0;
    if (left > 0 && !blank(left - 1))
        while (left < wordStart && !blank(left)) ++left;
    left = std::min(left, wordStart);
    std::size_t right = std::min(shown.size(), end + kContextSide);
    while (right > wordEnd && right < shown.size() && !blank(right) && !blank(right - 1)) --right;
    right = std::max(right, wordEnd);

    // "…" only where words were left out.
    const auto hasWords = [](std::string_view text) { return text.find_first_not_of(' ') != std::string_view::npos; };
    const std::string_view all(shown);
    OccurrenceContext context;
    if (hasWords(all.substr(0, left))) context.text += kEllipsis;
    std::string_view before = all.substr(left, begin - left);
    while (!before.empty() && before.front() == ' ') before.remove_prefix(1);
    context.text += before;
    context.begin = context.text.size();
    context.text.append(shown, begin, end - begin);
    context.end = context.text.size();
    std::string_view after = all.substr(end, right - end);
    while (!after.empty() && after.back() == ' ') after.remove_suffix(1);
    context.text += after;
    if (hasWords(all.substr(right))) context.text += kEllipsis;
    return context;
}

std::optional<std::size_t> OccurrenceList::RowOf(const MarkStop& stop) const {
    if (stop.heading >= sections_.Size() || stop.mark >= sections_.Marks(stop.heading).size()) return std::nullopt;
    const std::size_t begin = sections_.MarkAt(stop).begin;
    const auto row = std::ranges::lower_bound(rows_, begin, {}, &Row::begin);
    if (row == rows_.end() || row->begin != begin) return std::nullopt;
    return static_cast<std::size_t>(row - rows_.begin());
}

std::string CountsText(const OccurrenceCounts& counts) {
    auto plural = [](std::size_t n, std::string_view one, std::string_view many) {
        return std::to_string(n) + ' ' + std::string(n == 1 ? one : many);
    };
    const auto occurrences = [&](std::size_t n) { return plural(n, "ocorr\xEAncia", "ocorr\xEAncias"); };
    const std::string inArticles = " em " + plural(counts.articles, "artigo", "artigos");
    if (counts.outside == 0) return occurrences(counts.occurrences) + inArticles;
    if (counts.occurrences == 0) return occurrences(counts.outside) + " em t\xEDtulos";
    // Both: the total first, so that it need not be added up.
    return occurrences(counts.occurrences + counts.outside) + ": " + std::to_string(counts.occurrences) + inArticles +
           " e " + std::to_string(counts.outside) + " em t\xEDtulos";
}

std::size_t CountOccurrences(SectionCuts& cuts, std::span<const std::string_view> indexLines, std::string_view find,
                             const MatchOptions& options) {
    const std::vector<std::string_view> found = CollectMatchingLines(cuts.Document(), indexLines, find, {}, options);
    ListedSections sections(cuts, found, find, options);
    return AllStops(sections).size();
}

}  // namespace cp
