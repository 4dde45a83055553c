#pragma once

#include "reading/article_number.h"
#include "reading/part_note.h"
#include "reading/shown_paragraphs.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The parts of an article as the Brazilian legislative standard nests them:
// the caput holds incisos; a paragraph holds its own incisos; an inciso
// holds alíneas; an alínea holds items.
enum class PartKind { Caput, Paragraph, Inciso, Alinea, Item };

struct ArticlePart {
    PartKind kind = PartKind::Caput;
    // Normalised label: "§ 4º", "§ 2º-A", "§ 10", "Parágrafo único", "I",
    // "XLVII", "a)", "1."; the caput's is empty (its article label stands for
    // it).
    std::string label;
    // Path id of the legislative standard, built from the normalised labels:
    // "art155_cpt", "art155_cpt_inc1", "art155_par4_inc1", "art2_par1u",
    // "art121_par2a", "art155_par4_inc1_ali1_ite2". Unique within a code among the parts in
    // force; a struck earlier wording carries the id of the part it was.
    std::string id;
    // The part that holds it (an index into Article::parts), none for the
    // caput and the paragraphs.
    std::optional<std::size_t> parent;
    // Behind its last sub-part: parts [own index, subpartsEnd) are the part and
    // all it holds.
    std::size_t subpartsEnd = 0;
    // Its own paragraphs, [firstParagraph, endParagraph): from the paragraph
    // where its label is written (the caput: where "Art. N" is) to the next
    // part or rubrica. Lines that read as no part stay with the part before.
    std::size_t firstParagraph = 0;
    std::size_t endParagraph = 0;
    // The side heading written just before it ("Furto qualificado"), one or
    // more paragraphs [rubricaBegin, firstParagraph); empty range when none.
    std::size_t rubricaBegin = 0;
    // Its own text is all struck.
    bool struck = false;
    std::vector<PartNote> notes;

    bool HasRubrica() const { return rubricaBegin < firstParagraph; }
};

struct Article {
    ArticleNumber number;
    std::string id;      // "art155", "art121a"
    std::string label;   // normalised: "Art. 155", "Art. 121-A", "Art. 3º-B"
    // Paragraphs [firstParagraph, endParagraph), the caput's rubrica included.
    std::size_t firstParagraph = 0;
    std::size_t endParagraph = 0;
    // In page order, the caput first.
    std::vector<ArticlePart> parts;

    // The part with this id, none when the article has none such.
    const ArticlePart* FindPart(std::string_view id) const;
    // The deepest part whose paragraphs hold [first, end) of the paragraphs.
    std::optional<std::size_t> PartHolding(std::size_t first, std::size_t end) const;
};

// The articles that begin in `paragraphs` (a section or a whole document), in
// order; each runs to the next article or the end. Paragraphs before the first
// article (headings) belong to none. An article's struck wording that an
// amendment replaced (a struck "Art. N" followed by the one in force) stays
// with the article as a struck part.
std::vector<Article> SplitArticles(const std::vector<ShownParagraph>& paragraphs);

// The same for the section of an article's heading (SectionHtml), which
// begins at the article's anchor: all that stands above its "Art. N" line is
// its caput's rubrica, a heading the index does not list included.
std::vector<Article> SplitArticleSection(const std::vector<ShownParagraph>& paragraphs);

// Every article of a code document, with the document's paragraphs: built once
// when a code is loaded.
struct CodeParts {
    std::vector<ShownParagraph> paragraphs;
    std::vector<Article> articles;

    // The first article of that number, none when the code has none.
    const Article* FindArticle(const ArticleNumber& number) const;
    // The article whose paragraphs hold the byte `at` of the document.
    const Article* ArticleAt(std::size_t at) const;
};

CodeParts BuildCodeParts(std::string_view document);

// Their citations are in reading/citation.h.

}  // namespace cp
