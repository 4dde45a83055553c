#pragma once

#include "reading/article_parts.h"
#include "text/code.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one citation module: how a part, an article, a heading and a code are
// cited, and the reference that Copiar com referência adds
// (part_citation.cpp: the parts; citation.cpp: the rest).
namespace cp {

// "art. 155", "art. 155, caput", "art. 155, § 4º, I", "art. 2º, parágrafo
// único", "art. 155, § 4º, I, a": the article's label in citation form (an
// ordinal "º" for 1 to 9), then each level's label down to the part.
// The citation is read off the part's id (IdCitation).
std::string PartCitation(const Article& article, std::size_t part);
std::string ArticleCitation(const Article& article);  // "art. 155"

// The citation an id stands for: "art155_par4_inc1" is "art. 155, § 4º, I",
// "art155_cpt" "art. 155, caput", "art155_cpt_inc1" "art. 155, I",
// "art2_par1u" "art. 2º, parágrafo único", "art121a" "art. 121-A".
std::string IdCitation(std::string_view id);

// Several parts of one level under one parent: "art. 155, § 4º, I a IV",
// "art. 121, §§ 1º e 2º". `first` and `last` are indexes into article.parts.
std::string PartRangeCitation(const Article& article, std::size_t first, std::size_t last);

// What a selection of paragraphs [first, end) of the article cites: the
// deepest part that holds it all, or the parts of one level it runs over
// ("art. 155, § 4º, I a IV"), or the article.
std::string SelectionCitation(const Article& article, std::size_t first, std::size_t end);

// The citation followed by its code (Code::Name) as lawyers write it: "art.
// 155 do Código Penal", "art. 155, § 4º, I, do Código Penal".
std::string WithCodeName(std::string_view citation, Code code);

// "Título II" for "TÍTULO II - DOS CRIMES CONTRA O PATRIMÔNIO", "Parte
// Especial" for "PARTE ESPECIAL", "Capítulo Único": the keyword and the word
// that numbers or names it, in title case but for a number ("IX", "II-A",
// "4"), without the title that follows however it is set off (" - ", ". ",
// " – ", or a blank alone). How citations and the occurrence list name a
// heading.
std::string ShortHeadingName(std::string_view heading);

// The code's citation (Code::Citation), then ", art. 155" for an article (`path` ends with the
// shown heading), or the shortened path ", Parte Especial, Título II,
// Capítulo I" for any other heading.
std::string ReferenceLine(Code code, const std::vector<std::string>& path);

// The page's address (Code::PageAddress), with the article's own anchor as fragment where
// `document`, the imported page, keeps one (`<a name="art41">`).
std::string ReferenceAddress(Code code, std::string_view heading, std::string_view document);

// The day a reference says the page was read.
struct AccessDay {
    int day = 1;
    int month = 1;
    int year = 1970;
};

// An online source as ABNT NBR 6023 gives it: "Disponível em: https://....
// Acesso em: 31 dez. 2026.", the month abbreviated as the standard does
// ("maio" in full).
std::string AvailableAt(std::string_view address, const AccessDay& accessed);

// What Copiar com referência puts after the copied text and an empty line:
// the reference line and the address with the day of access
// (AvailableAt), each ending in CR LF.
std::string ReferenceBlock(Code code, const std::vector<std::string>& path, std::string_view document,
                           const AccessDay& accessed);

// The page's own anchor for the part, or for the nearest part above it that
// has one, or the article's ("art32§1", "art310i", "art318p", "art41"), as
// `document` names it; empty when it has none. None for the article itself.
std::string PartPageAnchor(const Article& article, std::optional<std::size_t> part, std::string_view document);

// The page's address with the anchor as its fragment, percent-encoded as
// UTF-8: "...Del3689Compilado.htm#art32%C2%A71".
std::string AnchoredAddress(Code code, std::string_view anchor);

// How the cited part's wording came, as its own note says and with the act
// as the note writes it: ", incluído pela Lei nº 13.654, de 2018" for
// "Incluído", ", na redação dada pela ..." for "Redação dada", ", renumerado
// pela ..." for a renumbering; the latest such note when there are several,
// none when there is none (a Vide, Vigência or Regulamento note says nothing
// of the wording). For the article as a whole (no part) only the caput's
// inclusion counts. `paragraphs` are those the article was split from.
std::string WordingOrigin(const Article& article, std::optional<std::size_t> part,
                          const std::vector<ShownParagraph>& paragraphs);

// What Copiar com referência puts after the copied text and an empty line
// when an article is shown: the citation with the code and its law, "art.
// 155, § 4º, I, do Código Penal (Decreto-Lei nº 2.848, de 7 de dezembro de
// 1940)", then `origin` (WordingOrigin), and the address with the day of
// access (AvailableAt), each ending in CR LF.
std::string PartReferenceBlock(Code code, std::string_view citation, std::string_view anchor,
                               const AccessDay& accessed, std::string_view origin = {});

// The heading as a file name: characters that file systems refuse become
// blanks, runs of blanks one, no dot or blank at either end.
std::string SafeFileName(std::string_view heading);

}  // namespace cp
