// The citation of parts as Brazilian legal writing has it: "art. 155, § 4º,
// I", "art. 2º, parágrafo único", "art. 155, caput", "art. 121, §§ 1º e 2º".
#include "reading/citation.h"

#include "reading/part_labels.h"
#include "text/cp1252.h"

#include <algorithm>
#include <vector>

namespace cp {
namespace {

struct IdSegment {
    std::string_view kind;  // "art", "cpt", "par", "inc", "ali", "ite"
    int number = 0;
    std::string letters;    // upper-cased
};

// "par2a": par, 2, "A"; "cpt": cpt.
IdSegment ReadSegment(std::string_view segment) {
    constexpr std::size_t kKindLength = 3;
    IdSegment read{segment.substr(0, kKindLength), 0, {}};
    std::size_t at = kKindLength;
    while (at < segment.size() && IsAsciiDigit(segment[at])) read.number = read.number * 10 + (segment[at++] - '0');
    for (; at < segment.size(); ++at) read.letters += static_cast<char>(UpperCaseByte(static_cast<unsigned char>(segment[at])));
    return read;
}

// How a citation names the part one segment of an id stands for: "caput",
// "§ 4º", "parágrafo único" (par1u), "XIV-A", "a", "1".
std::string SegmentCitationName(std::string_view segment) {
    const IdSegment read = ReadSegment(segment);
    if (read.kind == "art") return ArticleCitationName({read.number, read.letters});
    if (read.kind == "cpt") return "caput";
    if (read.kind == "par")
        return segment == "par1u" ? ParagraphCitationName(1, {}, true) : ParagraphCitationName(read.number, read.letters, false);
    if (read.kind == "inc") return IncisoCitationName(read.number, read.letters);
    if (read.kind == "ali") return AlineaCitationName(read.number);
    if (read.kind == "ite") return ItemCitationName(read.number);
    return std::string(segment);
}

// The segments of an id: "art155", "par4", "inc1".
std::vector<std::string_view> Segments(std::string_view id) {
    std::vector<std::string_view> segments;
    for (std::size_t at = 0; at <= id.size();) {
        const std::size_t end = std::min(id.find('_', at), id.size());
        segments.push_back(id.substr(at, end - at));
        at = end + 1;
    }
    return segments;
}

// The citation of the first `count` segments; the caput is named only when
// it is the last one named and `namesCaput` ("art. 155, caput"), never above
// an inciso ("art. 155, I").
std::string SegmentsCitation(const std::vector<std::string_view>& segments, std::size_t count, bool namesCaput) {
    std::string citation = SegmentCitationName(segments.front());
    for (std::size_t i = 1; i < count; ++i) {
        if (segments[i] == "cpt" && (i + 1 < count || !namesCaput)) continue;
        citation += ", " + SegmentCitationName(segments[i]);
    }
    return citation;
}

std::string CitationName(const ArticlePart& part) { return SegmentCitationName(Segments(part.id).back()); }

// The names from the article down to the part, or to the level above it.
std::string PathCitation(const Article& article, std::size_t part, bool withPart) {
    const std::vector<std::string_view> segments = Segments(article.parts[part].id);
    return SegmentsCitation(segments, withPart ? segments.size() : segments.size() - 1, withPart);
}

std::size_t ExtentEnd(const Article& article, std::size_t part) {
    return article.parts[article.parts[part].subpartsEnd - 1].endParagraph;
}

// The part right below `parent` (a top one when none) whose extent holds the paragraph.
std::optional<std::size_t> ChildHolding(const Article& article, std::optional<std::size_t> parent, std::size_t paragraph) {
    const std::size_t from = parent ? *parent + 1 : 0;
    const std::size_t to = parent ? article.parts[*parent].subpartsEnd : article.parts.size();
    for (std::size_t i = from; i < to; i = article.parts[i].subpartsEnd) {
        if (article.parts[i].parent != parent) continue;
        if (article.parts[i].rubricaBegin <= paragraph && paragraph < ExtentEnd(article, i)) return i;
    }
    return std::nullopt;
}

}  // namespace

std::string IdCitation(std::string_view id) {
    const std::vector<std::string_view> segments = Segments(id);
    return SegmentsCitation(segments, segments.size(), true);
}

std::string ArticleCitation(const Article& article) { return ArticleCitationName(article.number); }

std::string PartCitation(const Article& article, std::size_t part) {
    if (part >= article.parts.size()) return ArticleCitation(article);
    return PathCitation(article, part, true);
}

std::string PartRangeCitation(const Article& article, std::size_t first, std::size_t last) {
    if (last >= article.parts.size() || first >= last) return PartCitation(article, first);
    const ArticlePart& from = article.parts[first];
    const ArticlePart& to = article.parts[last];
    // The parts named between them, each wording of a part counted once.
    std::vector<std::string> named;
    for (std::size_t i = first; i <= last; ++i) {
        const ArticlePart& part = article.parts[i];
        if (part.parent == from.parent && part.kind == from.kind && (named.empty() || named.back() != part.id))
            named.push_back(part.id);
    }
    std::string prefix = PathCitation(article, first, false);
    const bool pair = named.size() <= 2;
    if (from.kind == PartKind::Paragraph && from.label.starts_with("\xA7") && to.label.starts_with("\xA7"))
        return prefix + ", \xA7\xA7 " + CitationName(from).substr(2) + (pair ? " e " : " a ") + CitationName(to).substr(2);
    return prefix + ", " + CitationName(from) + (pair ? " e " : " a ") + CitationName(to);
}

std::string SelectionCitation(const Article& article, std::size_t first, std::size_t end) {
    if (end <= first) end = first + 1;
    const std::optional<std::size_t> holding = article.PartHolding(first, end);
    const std::optional<std::size_t> from = ChildHolding(article, holding, first);
    const std::optional<std::size_t> to = ChildHolding(article, holding, end - 1);
    // Several parts of one level under the holding one: a range or a pair.
    if (from && to && *from != *to && article.parts[*from].kind == article.parts[*to].kind &&
        article.parts[*from].kind != PartKind::Caput)
        return PartRangeCitation(article, *from, *to);
    return holding ? PartCitation(article, *holding) : ArticleCitation(article);
}

std::string WithCodeName(std::string_view citation, Code code) {
    const bool parts = citation.find(',') != std::string_view::npos;
    return std::string(citation) + (parts ? ", do " : " do ") + std::string(code.Name());
}

}  // namespace cp
