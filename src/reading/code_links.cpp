#include "reading/code_links.h"

#include "reading/citation.h"
#include "reading/part_labels.h"
#include "reading/part_notes.h"
#include "reading/part_query.h"
#include "reading/text_references.h"
#include "text/cp1252.h"
#include "text/html_attributes.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace cp {
namespace {

// Lei nº 7.209, of 1984, gave the Código Penal its Parte Geral of today.
constexpr int kNewParteGeralYear = 1985;
constexpr int kLastParteGeralArticle = 120;
constexpr std::size_t kToolTipCharacters = 200;

std::size_t OffsetIn(std::string_view whole, std::string_view part) {
    return static_cast<std::size_t>(part.data() - whole.data());
}

// One <a> of the page with an href, and where its words lie.
struct PageLink {
    std::string_view href;
    std::size_t hrefBegin = 0;
    std::size_t textBegin = 0;
    std::size_t textEnd = 0;
};

struct PageMarkup {
    std::vector<PageLink> links;
    std::unordered_map<std::string_view, std::size_t> names;  // first place of each name
};

// Whether an <a> or </a> tag begins at `at` (a '<'); `closing` tells which.
bool AnchorTagAt(std::string_view document, std::size_t at, bool& closing) {
    std::size_t name = at + 1;
    closing = name < document.size() && document[name] == '/';
    if (closing) ++name;
    return name + 1 < document.size() && (document[name] == 'a' || document[name] == 'A') &&
           (IsHtmlSpace(document[name + 1]) || document[name + 1] == '>');
}

// Only the <a> tags matter here; going from '<' to '<' is several times
// quicker than tokenizing the whole page, whose comments and scripts hold none.
PageMarkup ReadPageMarkup(std::string_view document) {
    PageMarkup markup;
    std::optional<PageLink> open;
    for (std::size_t at = document.find('<'); at != std::string_view::npos; at = document.find('<', at + 1)) {
        bool closing = false;
        if (!AnchorTagAt(document, at, closing)) continue;
        if (closing) {
            if (open) {
                open->textEnd = at;
                markup.links.push_back(*open);
                open.reset();
            }
            continue;
        }
        const std::size_t tagBegin = at;
        std::optional<PageLink> link;
        const std::size_t tagEnd = ScanTagAttributes(document, at + 2, [&](const TagAttribute& attribute) {
            if (EqualIgnoringCase(attribute.name, "href")) {
                link = PageLink{attribute.value, OffsetIn(document, attribute.value)};
            } else if (EqualIgnoringCase(attribute.name, "name") || EqualIgnoringCase(attribute.name, "id")) {
                markup.names.try_emplace(attribute.value, tagBegin);
            }
        });
        if (tagEnd == kNoTagEnd) break;
        // An <a> left open ends at the next one, as in a browser.
        if (open) {
            open->textEnd = tagBegin;
            markup.links.push_back(*open);
            open.reset();
        }
        if (link) {
            link->textBegin = tagEnd;
            open = link;
        }
        at = tagEnd - 1;
    }
    return markup;
}

// The articles of a code by id, for the page's names.
using ArticleIds = std::unordered_map<std::string_view, std::size_t>;

ArticleIds ArticlesById(const CodeParts& parts) {
    ArticleIds ids;
    for (std::size_t i = 0; i < parts.articles.size(); ++i) ids.try_emplace(parts.articles[i].id, i);
    return ids;
}

// "art410." and "art492.." name Art. 410 and Art. 492; the Código Penal's
// page writes "art122p", "art23i", "art74iib" for parts, which are read as
// their article.
std::optional<std::size_t> ArticleNamed(std::string_view name, const ArticleIds& ids) {
    while (!name.empty() && name.back() == '.') name.remove_suffix(1);
    for (std::size_t length = name.size(); length > 3; --length)
        if (const auto found = ids.find(name.substr(0, length)); found != ids.end()) return found->second;
    return std::nullopt;
}

// The first paragraph whose words begin at or behind byte `at`.
std::size_t ParagraphFrom(const CodeParts& parts, std::size_t at) {
    return static_cast<std::size_t>(
        std::partition_point(parts.paragraphs.begin(), parts.paragraphs.end(),
                             [&](const ShownParagraph& p) { return p.source.begin < at; }) -
        parts.paragraphs.begin());
}

// The paragraph whose bytes hold `at`, or the last one before it.
std::size_t ParagraphHolding(const CodeParts& parts, std::size_t at) {
    const std::size_t from = ParagraphFrom(parts, at + 1);
    return from == 0 ? 0 : from - 1;
}

LinkTarget PartTarget(Code code, const CodeParts& parts, std::size_t article, std::optional<std::size_t> part) {
    const Article& a = parts.articles[article];
    LinkTarget target;
    target.code = code;
    target.article = article;
    target.part = part;
    // From its label; an article's from "Art. N", below its rubrica.
    std::size_t first = a.firstParagraph;
    if (part) first = a.parts[*part].firstParagraph;
    else if (!a.parts.empty()) first = a.parts.front().firstParagraph;
    target.begin = parts.paragraphs[first].source.begin;
    return target;
}

// The target of a citation in `code`, or none when the code lacks its article.
std::optional<LinkTarget> Resolve(std::string_view citation, Code code, const CodeParts& parts) {
    const std::optional<PartQuery> query = ParsePartQuery(citation);
    if (!query) return std::nullopt;
    const Article* article = parts.FindArticle(query->article);
    if (!article) return std::nullopt;
    const std::size_t index = static_cast<std::size_t>(article - parts.articles.data());
    if (query->id == article->id) return PartTarget(code, parts, index, std::nullopt);
    const ArticlePart* part = article->FindPart(query->id);
    if (!part) {
        LinkTarget target = PartTarget(code, parts, index, std::nullopt);
        target.citedPartMissing = true;
        return target;
    }
    return PartTarget(code, parts, index, static_cast<std::size_t>(part - article->parts.data()));
}

bool AmendsWording(const PartNote& note) {
    switch (note.kind) {
        case NoteKind::NewWording:
        case NoteKind::Inclusion:
        case NoteKind::Renumbering:
        case NoteKind::Revocation:
        case NoteKind::Other:
            return true;
        default:
            return false;  // "(Vide ...)", "(Vigência)", "(VETADO)" change no word
    }
}

// Wording of the Código de Processo Penal that no act of 1985 or later has
// touched still cites the Código Penal by its numbering of 1940.
bool CitesOldParteGeral(Code code, const CodeParts& parts, std::size_t paragraph, Code citedCode,
                        const ArticleNumber& cited) {
    if (code != Code::Procedure() || citedCode != Code::Penal() || cited.number < 1 || cited.number > kLastParteGeralArticle)
        return false;
    const Article* article = parts.ArticleAt(parts.paragraphs[paragraph].source.begin);
    if (!article) return false;
    const std::optional<std::size_t> part = article->PartHolding(paragraph, paragraph + 1);
    if (!part) return false;
    for (const PartNote& note : article->parts[*part].notes) {
        const std::optional<int> year = ActYear(note.act);
        if (AmendsWording(note) && year && *year >= kNewParteGeralYear) return false;
    }
    return true;
}

struct Finder {
    Code code;
    std::string_view document;
    const BothCodesParts& parts;
    const CodeParts& own;
    PageMarkup markup;
    std::array<std::optional<ArticleIds>, Code::kCount> ids;
    CodeLinks result;

    const ArticleIds& Ids(Code of) {
        std::optional<ArticleIds>& found = ids[of.Slot()];
        if (!found) found = ArticlesById(parts(of));
        return *found;
    }

    // The page links whose words overlap [begin, end), in order.
    std::vector<const PageLink*> PageLinksOver(std::size_t begin, std::size_t end) const {
        std::vector<const PageLink*> over;
        auto link = std::upper_bound(markup.links.begin(), markup.links.end(), begin,
                                     [](std::size_t at, const PageLink& l) { return at < l.textEnd; });
        for (; link != markup.links.end() && link->textBegin < end; ++link) over.push_back(&*link);
        return over;
    }

    bool LinksToPenalPage(const PageLink& link) const {
        const std::size_t hash = link.href.find('#');
        const std::string_view page = link.href.substr(0, hash);
        const std::string_view file = page.substr(page.rfind('/') + 1);
        return code == Code::Procedure() && hash != std::string_view::npos && EqualIgnoringCase(file, Code::Penal().PageFile());
    }

    // The page's links to the Código Penal's page take the target of the
    // reference their words make; kept per link.
    std::unordered_map<const PageLink*, std::optional<LinkTarget>> penalPageTargets;
    std::unordered_set<const PageLink*> oldNumberingPageLinks;
    // The page's names in this code over words that cite the other ("arts. 51,
    // § 1º, 53 ... do Código Penal" linked to "#art51"): the words win.
    std::unordered_map<const PageLink*, std::optional<LinkTarget>> namesCitingOtherCode;

    void FindTextReferences() {
        for (std::size_t p = 0; p < own.paragraphs.size(); ++p) {
            const ShownParagraph& paragraph = own.paragraphs[p];
            if (paragraph.text.find("art") == std::string::npos) continue;
            const std::vector<TextReference> references = cp::FindTextReferences(paragraph.text);
            if (references.empty()) continue;
            // Mapped to the document only where it has references.
            const std::size_t from = paragraph.source.begin;
            const std::vector<ShownParagraph> mapped =
                ShownParagraphs(document.substr(from, paragraph.source.end - from), true);
            if (mapped.size() != 1 || mapped.front().text != paragraph.text) continue;
            for (const TextReference& reference : references) AddReference(p, reference, mapped.front(), from);
        }
    }

    void AddReference(std::size_t paragraph, const TextReference& reference, const ShownParagraph& mapped,
                      std::size_t from) {
        const std::size_t begin = from + mapped.characters[reference.begin].begin;
        const std::size_t end = from + mapped.characters[reference.end - 1].end;
        const std::vector<const PageLink*> pages = PageLinksOver(begin, end);
        if (reference.act.IsOther()) {
            if (pages.empty()) result.unlinked.push_back({UnlinkedReason::OtherAct, begin, end, reference.citation});
            return;
        }
        Code cited = reference.act.NamedCode().value_or(code);
        if (!pages.empty() && LinksToPenalPage(*pages.front())) cited = Code::Penal();
        const bool old = CitesOldParteGeral(code, own, paragraph, cited, reference.article);
        // Where the page links the words, its link stands; a link to the
        // Código Penal's page takes this reference's target.
        for (const PageLink* page : pages) {
            if (page->href.starts_with("#") && cited != code && !namesCitingOtherCode.contains(page)) {
                if (old) KeepOldNumberingPageLink(*page, reference.citation);
                namesCitingOtherCode[page] = old ? std::nullopt : Resolve(reference.citation, cited, parts(cited));
            }
            if (!LinksToPenalPage(*page) || penalPageTargets.contains(page)) continue;
            if (old) KeepOldNumberingPageLink(*page, reference.citation);
            penalPageTargets[page] = old ? std::nullopt : Resolve(reference.citation, Code::Penal(), parts(Code::Penal()));
        }
        if (!pages.empty()) return;
        if (old) {
            result.unlinked.push_back({UnlinkedReason::OldNumbering, begin, end, reference.citation});
            return;
        }
        std::optional<LinkTarget> target = Resolve(reference.citation, cited, parts(cited));
        if (!target) {
            result.unlinked.push_back({UnlinkedReason::NoSuchArticle, begin, end, reference.citation});
            return;
        }
        result.links.push_back({cited == code ? LinkKind::WithinCode : LinkKind::ToOtherCode, begin, end,
                                std::move(target), {}, 0, 0});
    }

    void AddPageLinks() {
        for (const PageLink& page : markup.links) {
            CodeLink link{LinkKind::Web, page.textBegin, page.textEnd, std::nullopt, std::string(page.href),
                          page.hrefBegin, page.hrefBegin + page.href.size()};
            if (page.href.starts_with("#")) {
                const std::string_view name = page.href.substr(1);
                if (const auto other = namesCitingOtherCode.find(&page); other != namesCitingOtherCode.end()) {
                    // Drawn as the page draws it; it goes to what its words cite, if anywhere.
                    link.kind = other->second ? LinkKind::PageToOtherCode : LinkKind::PageUnresolved;
                    link.target = other->second;
                } else if (const auto defined = markup.names.find(name); defined != markup.names.end()) {
                    link.kind = LinkKind::PageAnchor;
                    link.target = AnchorTarget(defined->second, name);
                } else if (const std::optional<std::size_t> article = ArticleNamed(name, Ids(code))) {
                    link.kind = LinkKind::PageResolved;
                    link.target = PartTarget(code, own, *article, std::nullopt);
                } else {
                    link.kind = LinkKind::PageUnresolved;
                }
            } else if (LinksToPenalPage(page) && !oldNumberingPageLinks.contains(&page)) {
                std::optional<LinkTarget> target;
                if (const auto found = penalPageTargets.find(&page); found != penalPageTargets.end()) target = found->second;
                if (!target && !oldNumberingPageLinks.contains(&page)) target = PenalPageNameTarget(page);
                if (target) {
                    link.kind = LinkKind::PageToOtherCode;
                    link.target = std::move(target);
                }
            }
            result.links.push_back(std::move(link));
        }
    }

    // The page's link stays as the page has it: its words cite the wording of 1940.
    void KeepOldNumberingPageLink(const PageLink& page, std::string_view citation) {
        if (oldNumberingPageLinks.insert(&page).second)
            result.unlinked.push_back({UnlinkedReason::OldNumbering, page.textBegin, page.textEnd, std::string(citation)});
    }

    // A link to the Código Penal's page whose words make no reference read
    // here: its name says the article.
    std::optional<LinkTarget> PenalPageNameTarget(const PageLink& page) {
        const std::string_view name = page.href.substr(page.href.find('#') + 1);
        const std::optional<std::size_t> article = ArticleNamed(name, Ids(Code::Penal()));
        if (!article) return std::nullopt;
        const Article& cited = parts(Code::Penal()).articles[*article];
        if (CitesOldParteGeral(code, own, ParagraphHolding(own, page.textBegin), Code::Penal(), cited.number)) {
            KeepOldNumberingPageLink(page, ArticleCitation(cited));
            return std::nullopt;
        }
        return PartTarget(Code::Penal(), parts(Code::Penal()), *article, std::nullopt);
    }

    LinkTarget AnchorTarget(std::size_t at, std::string_view name) const {
        LinkTarget target;
        target.code = code;
        target.anchor = std::string(name);
        // A name stands in front of the words it names, which may lie behind
        // the anchor of their heading.
        const std::size_t paragraph = ParagraphFrom(own, at);
        target.begin = paragraph < own.paragraphs.size() ? own.paragraphs[paragraph].source.begin : at;
        const Article* article =
            paragraph < own.paragraphs.size() ? own.ArticleAt(own.paragraphs[paragraph].source.begin) : nullptr;
        if (article) {
            target.article = static_cast<std::size_t>(article - own.articles.data());
            // A name at the article's own line stands for the article.
            target.part = article->PartHolding(paragraph, paragraph + 1);
            if (target.part == 0u) target.part.reset();
        } else {
            target.article = own.articles.size();  // before any article: no citation
        }
        return target;
    }
};

}  // namespace

std::optional<int> ActYear(std::string_view act) {
    // The last run of four digits: "de 11.7.1984", "de 2019".
    for (std::size_t end = act.size(); end >= 4; --end) {
        std::size_t begin = end - 4;
        bool digits = true;
        for (std::size_t i = begin; i < end; ++i) digits = digits && IsAsciiDigit(act[i]);
        const bool whole = (begin == 0 || !IsAsciiDigit(act[begin - 1])) && (end == act.size() || !IsAsciiDigit(act[end]));
        if (digits && whole) return std::stoi(std::string(act.substr(begin, 4)));
    }
    return std::nullopt;
}

CodeLinks FindCodeLinks(Code code, std::string_view document, const BothCodesParts& parts) {
    Finder finder{code, document, parts, parts(code), ReadPageMarkup(document), {}, {}, {}, {}, {}};
    finder.FindTextReferences();
    const std::size_t references = finder.result.links.size();
    finder.AddPageLinks();
    // Both runs are in document order already.
    std::vector<CodeLink>& links = finder.result.links;
    std::inplace_merge(links.begin(), links.begin() + static_cast<std::ptrdiff_t>(references), links.end(),
                       [](const CodeLink& a, const CodeLink& b) { return a.begin < b.begin; });
    return std::move(finder.result);
}

std::string TargetCitation(const LinkTarget& target, const BothCodesParts& parts) {
    const CodeParts& code = parts(target.code);
    if (target.article >= code.articles.size()) return std::string(target.code.Name());
    const Article& article = code.articles[target.article];
    return WithCodeName(target.part ? PartCitation(article, *target.part) : ArticleCitation(article), target.code);
}

std::string TargetToolTip(const LinkTarget& target, const BothCodesParts& parts) {
    std::string tip = TargetCitation(target, parts);
    const CodeParts& code = parts(target.code);
    if (target.article < code.articles.size()) {
        const Article& article = code.articles[target.article];
        const ArticlePart* part = target.part ? &article.parts[*target.part] : article.parts.empty() ? nullptr : &article.parts.front();
        std::string words;
        if (part) {
            for (std::size_t p = part->firstParagraph; p < part->endParagraph && words.size() < kToolTipCharacters; ++p) {
                std::string text = TextWithoutNotes(code.paragraphs[p].text);
                if (p == part->firstParagraph)
                    if (const std::optional<PartLabel> label = ReadPartLabel(text)) text.erase(0, label->textBegin);
                if (text.empty()) continue;
                if (!words.empty()) words += ' ';
                words += text;
            }
        }
        if (words.size() > kToolTipCharacters) words = words.substr(0, kToolTipCharacters) + "\x85";
        if (!words.empty()) tip += ": " + words;
    }
    if (target.citedPartMissing) tip += " \x96 o dispositivo citado n\xE3o existe no texto atual";
    return tip;
}

}  // namespace cp
