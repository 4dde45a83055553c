#include "search/occurrence_list.h"

#include "index/index_lines.h"
#include "reading/article_number.h"
#include "search/search_topics.h"
#include "text/cp1252.h"
#include "text/heading_level.h"
#include "text/occurrences.h"

#include <algorithm>
#include <unordered_set>

namespace cp {
namespace {

constexpr std::size_t kContextSide = 30;    // characters on each side of the occurrence
constexpr std::size_t kContextBytes = 600;  // of HTML on each side, enough for those characters
constexpr char kEllipsis = '\x85';

// "LIVRO I - DO PROCESSO EM GERAL" -> "Livro I"; "Seção II" stays.
std::string KeywordAndNumber(std::string_view heading) {
    std::string label;
    std::size_t at = 0;
    for (int word = 0; word < 2; ++word) {
        while (at < heading.size() && heading[at] == ' ') ++at;
        const std::size_t end = std::min(heading.find(' ', at), heading.size());
        std::string_view text = heading.substr(at, end - at);
        while (!text.empty() && (text.back() == '-' || text.back() == '.' || text.back() == ',' || text.back() == '\x96'))
            text.remove_suffix(1);
        if (text.empty()) break;
        if (word == 1) label += ' ';
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            label += static_cast<char>(word == 0 && i > 0 ? LowerCaseByte(c) : c);
        }
        at = end;
    }
    return label;
}

// The paragraph of the document whose text holds the byte `at`, or the one before it.
std::size_t ParagraphAt(const CodeParts& parts, std::size_t at) {
    const auto after = std::ranges::upper_bound(parts.paragraphs, at, {},
                                                [](const ShownParagraph& p) { return p.source.begin; });
    return after == parts.paragraphs.begin() ? 0 : static_cast<std::size_t>(after - parts.paragraphs.begin()) - 1;
}

bool InStruckText(const std::vector<SourceSpan>& struck, std::size_t at) {
    const auto after = std::ranges::upper_bound(struck, at, {}, [](const SourceSpan& s) { return s.begin; });
    return after != struck.begin() && at < std::prev(after)->end;
}

}  // namespace

std::string HeadingPath(std::span<const std::string_view> listed, std::size_t heading) {
    std::vector<std::string> path;
    int below = kLevelWithoutKeyword + 1;
    for (std::size_t h = heading + 1; h-- > 0;) {
        const int level = HeadingLevel(listed[h]);
        if (level >= below) continue;
        below = level;
        if (level < kLevelWithoutKeyword) path.push_back(KeywordAndNumber(listed[h]));
        if (level == 0) break;
    }
    if (path.empty()) return std::string(listed[heading]);
    std::string text;
    for (auto it = path.rbegin(); it != path.rend(); ++it) text += (text.empty() ? "" : ", ") + *it;
    return text;
}

OccurrenceList::OccurrenceList(ListedSections& sections, std::string_view document, const CodeParts& parts)
    : sections_(sections) {
    const bool hidden = sections.Text().data() != document.data();
    const StruckTextOffsets toDocument(hidden ? StruckTextSpans(document) : std::vector<SourceSpan>{});
    const std::vector<SourceSpan> struck = hidden ? std::vector<SourceSpan>{} : StruckTextSpans(document);

    std::vector<std::string_view> listed;
    std::vector<std::size_t> sectionBegins;
    for (std::size_t h = 0; h < sections.Size(); ++h) {
        listed.push_back(sections.Heading(h));
        sectionBegins.push_back(sections.Section(h).begin);
    }
    std::unordered_set<std::string_view> articles;
    for (const MarkStop& stop : AllStops(sections)) {
        const SourceSpan mark = sections.MarkAt(stop);
        Row row{stop, mark.begin, mark.end, {}, false};
        const std::size_t at = toDocument.InHtml(mark.begin);
        row.struck = InStruckText(struck, at);
        // The innermost listed heading: the last whose section begins before the occurrence.
        const auto after = std::ranges::upper_bound(sectionBegins, mark.begin);
        const std::size_t heading = after == sectionBegins.begin() ? stop.heading
                                                                    : static_cast<std::size_t>(after - sectionBegins.begin()) - 1;
        const bool underArticle = HeadingLevel(listed[heading]) == kLevelWithoutKeyword;
        const Article* article = underArticle ? parts.ArticleAt(at) : nullptr;
        if (article) {
            const std::size_t paragraph = ParagraphAt(parts, at);
            const std::optional<std::size_t> part = article->PartHolding(paragraph, paragraph + 1);
            row.citation = part ? PartCitation(*article, *part) : ArticleCitation(*article);
            articles.insert(article->id);
        } else {
            row.citation = HeadingPath(listed, heading);
            ++counts_.outside;
        }
        rows_.push_back(std::move(row));
    }
    counts_.occurrences = rows_.size();
    counts_.articles = articles.size();
}

OccurrenceContext OccurrenceList::Context(std::size_t row) const {
    const Row& r = rows_[row];
    const std::string_view text = sections_.Text();
    const SourceSpan section = sections_.Section(r.stop.heading);
    // The window begins at a tag, so that no tag is read from its middle.
    std::size_t from = r.begin > section.begin + kContextBytes ? r.begin - kContextBytes : section.begin;
    if (from > section.begin) {
        const std::size_t tag = text.rfind('<', from);
        from = tag == std::string_view::npos || tag < section.begin ? section.begin : tag;
    }
    const std::size_t to = std::min(section.end, r.end + kContextBytes);
    const ShownText shown = MapDisplayText(text.substr(from, to - from));
    const auto first = std::ranges::lower_bound(shown.characters, r.begin - from, {}, &SourceSpan::begin);
    const auto last = std::ranges::lower_bound(shown.characters, r.end - from, {}, &SourceSpan::end);
    const auto begin = static_cast<std::size_t>(first - shown.characters.begin());
    const std::size_t end = std::min(shown.text.size(), static_cast<std::size_t>(last - shown.characters.begin()) + 1);

    const std::size_t left = begin > kContextSide ? begin - kContextSide : 0;
    const std::size_t right = std::min(shown.text.size(), end + kContextSide);
    OccurrenceContext context;
    if (left > 0) context.text += kEllipsis;
    std::string_view before = std::string_view(shown.text).substr(left, begin - left);
    if (left == 0) while (!before.empty() && before.front() == ' ') before.remove_prefix(1);
    context.text += before;
    context.begin = context.text.size();
    context.text.append(shown.text, begin, end - begin);
    context.end = context.text.size();
    context.text.append(shown.text, end, right - end);
    if (right < shown.text.size()) context.text += kEllipsis;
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
    std::string text = plural(counts.occurrences, "ocorr\xEAncia", "ocorr\xEAncias") + " em " +
                       plural(counts.articles, "artigo", "artigos");
    if (counts.outside > 0) text += " e " + std::to_string(counts.outside) + " em t\xEDtulos";
    return text;
}

std::size_t CountOccurrences(std::string_view document, std::span<const std::string_view> indexLines,
                             std::string_view find, const MatchOptions& options) {
    const std::vector<std::string_view> found = CollectMatchingLines(document, indexLines, find, {}, options);
    ListedSections sections(document, found, find, options);
    return AllStops(sections).size();
}

}  // namespace cp
