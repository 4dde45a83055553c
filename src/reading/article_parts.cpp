#include "reading/article_parts.h"

#include "reading/part_labels.h"
#include "reading/part_notes.h"
#include "text/cp1252.h"
#include "text/heading_level.h"
#include "text/section_html.h"

#include <algorithm>

namespace cp {
namespace {

constexpr std::size_t kLongestRubrica = 200;

int Depth(PartKind kind) {
    switch (kind) {
        case PartKind::Caput:
        case PartKind::Paragraph: return 0;
        case PartKind::Inciso: return 1;
        case PartKind::Alinea: return 2;
        case PartKind::Item: return 3;
    }
    return 0;
}

bool IsCapital(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
}
bool HasLowerCase(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return UpperCaseByte(static_cast<unsigned char>(c)) != static_cast<unsigned char>(c);
    });
}

// "Pena - reclusão...", the penalty line of a caput or paragraph, is text;
// "Pena de multa" is a side heading.
bool IsPenaltyLine(std::string_view text) {
    if (!text.starts_with("Pena")) return false;
    std::size_t at = 4;
    while (at < text.size() && text[at] == ' ') ++at;
    return at < text.size() && (text[at] == '-' || text[at] == '\x96' || text[at] == '\x97' || text[at] == ':');
}

// A side heading reads as a short title: a capital first, not all capitals
// (that is a heading of the code's structure), not a heading keyword, no
// sentence end unless a note follows ("... de vulnerável. (Redação dada
// ...)"). Its notes do not count.
bool IsRubricaLike(const ShownParagraph& paragraph) {
    // Without its notes it begins as it does, or behind a note at its start.
    if (paragraph.text.empty() || (paragraph.text.front() != '(' && !IsCapital(paragraph.text.front()))) return false;
    const std::string text = TextWithoutNotes(paragraph.text);
    if (text.empty() || text.size() > kLongestRubrica || !IsCapital(text.front()) || !HasLowerCase(text)) return false;
    if (IsPenaltyLine(text) || HeadingLevel(text) != kLevelWithoutKeyword) return false;
    const bool noted = text.size() < paragraph.text.size();
    const char last = text.back();
    return last != ';' && last != ':' && last != ',' && (last != '.' || noted);
}

// A line of notes alone: "(Incluído pela Lei nº 13.964, de 2019) (Vigência)".
bool IsNotesOnly(const ShownParagraph& paragraph) {
    if (!paragraph.text.empty() && paragraph.text.front() != '(' && paragraph.text.front() != '.') return false;
    const std::string text = TextWithoutNotes(paragraph.text);
    return text.find_first_not_of(" .") == std::string::npos;
}

// Where the rubrica above the part at `at` begins: the side headings right
// above it, with the notes on lines of their own below them, never at or
// above `lower`.
std::size_t RubricaBegin(const std::vector<ShownParagraph>& paragraphs, std::size_t lower, std::size_t at) {
    std::size_t begin = at;
    while (begin > lower && (IsRubricaLike(paragraphs[begin - 1]) || IsNotesOnly(paragraphs[begin - 1]))) --begin;
    while (begin < at && IsNotesOnly(paragraphs[begin])) ++begin;  // notes of the part above
    return begin;
}

PartKind KindOf(PartLabel::Kind kind) {
    switch (kind) {
        case PartLabel::Kind::Article:
        case PartLabel::Kind::Caput: return PartKind::Caput;
        case PartLabel::Kind::Paragraph: return PartKind::Paragraph;
        case PartLabel::Kind::Inciso: return PartKind::Inciso;
        case PartLabel::Kind::Alinea: return PartKind::Alinea;
        case PartLabel::Kind::Item: return PartKind::Item;
    }
    return PartKind::Caput;
}

std::string LabelOf(const PartLabel& label) {
    switch (label.kind) {
        case PartLabel::Kind::Article:
        case PartLabel::Kind::Caput: return {};
        case PartLabel::Kind::Paragraph: return ParagraphLabel(label.number, label.letters, label.sole);
        case PartLabel::Kind::Inciso: return IncisoLabel(label.number, label.letters);
        case PartLabel::Kind::Alinea: return AlineaLabel(label.number);
        case PartLabel::Kind::Item: return ItemLabel(label.number);
    }
    return {};
}

std::string IdSegment(const PartLabel& label) {
    switch (label.kind) {
        case PartLabel::Kind::Article:
        case PartLabel::Kind::Caput: return "cpt";
        case PartLabel::Kind::Paragraph: return ParagraphId(label.number, label.letters, label.sole);
        case PartLabel::Kind::Inciso: return IncisoId(label.number, label.letters);
        case PartLabel::Kind::Alinea: return AlineaId(label.number);
        case PartLabel::Kind::Item: return ItemId(label.number);
    }
    return {};
}

// A paragraph where a part or an article begins, with its rubrica.
struct PartStart {
    std::size_t at = 0;
    std::size_t rubricaBegin = 0;
    PartLabel label;
};

std::vector<PartStart> PartStarts(const std::vector<ShownParagraph>& paragraphs, std::size_t begin, std::size_t end,
                                  bool sectionOfArticle) {
    std::vector<PartStart> starts;
    for (std::size_t i = begin; i < end; ++i) {
        std::optional<PartLabel> label = ReadPartLabel(paragraphs[i].text);
        if (!label) continue;
        // Never the label line of the part before. In an article's section
        // all that stands above the article is its own.
        const std::size_t lower = starts.empty() ? begin : starts.back().at + 1;
        const std::size_t rubricaBegin = starts.empty() && sectionOfArticle ? begin : RubricaBegin(paragraphs, lower, i);
        starts.push_back({i, rubricaBegin, std::move(*label)});
    }
    return starts;
}

void AddPart(Article& article, const std::vector<ShownParagraph>& paragraphs, const PartStart& start,
             std::size_t endParagraph, std::vector<std::size_t>& open) {
    ArticlePart part;
    part.kind = KindOf(start.label.kind);
    part.label = LabelOf(start.label);
    part.firstParagraph = start.at;
    part.endParagraph = endParagraph;
    part.rubricaBegin = start.rubricaBegin;
    const int depth = Depth(part.kind);
    while (!open.empty() && Depth(article.parts[open.back()].kind) >= depth) open.pop_back();
    if (!open.empty() && depth > 0) part.parent = open.back();
    const std::string& parentId = part.parent ? article.parts[*part.parent].id : article.id;
    // An inciso or alínea with nothing above it hangs from the caput, as the standard's ids do.
    part.id = (depth > 0 && !part.parent ? article.id + "_cpt" : parentId) + "_" + IdSegment(start.label);
    part.struck = true;
    for (std::size_t i = part.firstParagraph; i < part.endParagraph; ++i) {
        part.struck = part.struck && paragraphs[i].struck;
        AddNotesIn(paragraphs[i].text, i, part.notes);
    }
    open.push_back(article.parts.size());
    article.parts.push_back(std::move(part));
}

void CloseSubparts(Article& article) {
    for (std::size_t i = 0; i < article.parts.size(); ++i) {
        article.parts[i].subpartsEnd = std::max(article.parts[i].subpartsEnd, i + 1);
        for (std::optional<std::size_t> up = article.parts[i].parent; up; up = article.parts[*up].parent)
            article.parts[*up].subpartsEnd = i + 1;
    }
}

// The articles whose "Art. N" lines lie in [begin, end) of the paragraphs.
void SplitArticlesIn(const std::vector<ShownParagraph>& paragraphs, std::size_t begin, std::size_t end,
                     bool sectionOfArticle, std::vector<Article>& articles) {
    const std::vector<PartStart> starts = PartStarts(paragraphs, begin, end, sectionOfArticle);
    Article* article = nullptr;
    std::vector<std::size_t> open;
    for (std::size_t s = 0; s < starts.size(); ++s) {
        const PartStart& start = starts[s];
        const std::size_t next = s + 1 < starts.size() ? starts[s + 1].rubricaBegin : end;
        if (start.label.kind == PartLabel::Kind::Article) {
            const ArticleNumber number{start.label.number, start.label.letters};
            // A struck "Art. N" and the wording in force that follows it are one article.
            if (!article || !(article->number == number)) {
                if (article) CloseSubparts(*article);
                Article& added = articles.emplace_back();
                added.number = number;
                added.id = ArticleId(number);
                added.label = ArticleLabel(number);
                added.firstParagraph = start.rubricaBegin;
                article = &added;
                open.clear();
            }
        }
        if (!article) continue;  // a part above every article: not one of theirs
        AddPart(*article, paragraphs, start, next, open);
        article->endParagraph = next;
    }
    if (article) CloseSubparts(*article);
}

}  // namespace

const ArticlePart* Article::FindPart(std::string_view id) const {
    const ArticlePart* found = nullptr;
    for (const ArticlePart& part : parts) {
        if (part.id != id) continue;
        if (!part.struck) return &part;  // the wording in force before any struck one
        if (!found) found = &part;
    }
    return found;
}

std::optional<std::size_t> Article::PartHolding(std::size_t first, std::size_t end) const {
    // The parts that hold a range nest, so the deepest is the last of them.
    for (std::size_t i = parts.size(); i-- > 0;) {
        const ArticlePart& part = parts[i];
        const std::size_t extentEnd = parts[part.subpartsEnd - 1].endParagraph;
        if (part.rubricaBegin <= first && end <= extentEnd) return i;
    }
    return std::nullopt;
}

std::vector<Article> SplitArticles(const std::vector<ShownParagraph>& paragraphs) {
    std::vector<Article> articles;
    SplitArticlesIn(paragraphs, 0, paragraphs.size(), false, articles);
    return articles;
}

std::vector<Article> SplitArticleSection(const std::vector<ShownParagraph>& paragraphs) {
    std::vector<Article> articles;
    SplitArticlesIn(paragraphs, 0, paragraphs.size(), true, articles);
    return articles;
}

const Article* CodeParts::FindArticle(const ArticleNumber& number) const {
    for (const Article& article : articles)
        if (article.number == number) return &article;
    return nullptr;
}

const Article* CodeParts::ArticleAt(std::size_t at) const {
    const auto after = std::upper_bound(articles.begin(), articles.end(), at, [&](std::size_t byte, const Article& article) {
        return byte < paragraphs[article.firstParagraph].source.begin;
    });
    if (after == articles.begin()) return nullptr;
    const Article& article = *(after - 1);
    return at < paragraphs[article.endParagraph - 1].source.end ? &article : nullptr;
}

CodeParts BuildCodeParts(std::string_view document) {
    CodeParts code;
    code.paragraphs = ShownParagraphs(document);
    const std::vector<ShownParagraph>& paragraphs = code.paragraphs;
    const std::vector<AnchorAt> anchors = AnchorsIn(document);
    // The first paragraph that begins at or behind byte `at`.
    const auto paragraphFrom = [&](std::size_t at) {
        return static_cast<std::size_t>(
            std::partition_point(paragraphs.begin(), paragraphs.end(),
                                 [&](const ShownParagraph& paragraph) { return paragraph.source.begin < at; }) -
            paragraphs.begin());
    };
    bool anyArticle = false;
    // An article's section runs from its anchor, above its rubrica, to the next anchor.
    for (std::size_t a = 0; a < anchors.size(); ++a) {
        if (!ParseArticleHeading(anchors[a].name)) continue;
        anyArticle = true;
        const std::size_t end = a + 1 < anchors.size() ? paragraphFrom(anchors[a + 1].at) : paragraphs.size();
        SplitArticlesIn(paragraphs, paragraphFrom(anchors[a].at), end, true, code.articles);
    }
    if (!anyArticle) code.articles = SplitArticles(paragraphs);
    return code;
}

}  // namespace cp
