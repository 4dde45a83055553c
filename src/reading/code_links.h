#pragma once

#include "reading/article_parts.h"
#include "text/code.h"

#include <functional>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

enum class LinkKind {
    PageAnchor,       // the page's "#art16", to a name it defines
    PageResolved,     // the page's "#art410.", a name it lacks, read as the article it names
    PageUnresolved,   // the page's "#livroitituloix": goes nowhere
    PageToOtherCode,  // the page's link to the Código Penal's own page, now to that part here
    Web,              // any other link of the page, to its address
    WithinCode,       // a reference in the text to the code being read
    ToOtherCode,      // a reference in the text to the other code
};

// Where a link leads: a part of an article of either code, or one of the
// page's own names.
struct LinkTarget {
    Code code = Code::Penal();
    std::size_t article = 0;           // into CodeParts::articles
    std::optional<std::size_t> part;   // into Article::parts; none: the article
    bool citedPartMissing = false;     // the cited part is not in today's text
    // The document byte where its words begin: the part's label, or the
    // words a page's name stands in front of.
    std::size_t begin = 0;
    std::string anchor;  // the page's name, for PageAnchor
};

struct CodeLink {
    LinkKind kind = LinkKind::Web;
    // The linked words' bytes in the document.
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<LinkTarget> target;  // none for Web and PageUnresolved
    std::string address;               // the page's href, as written
    // A page link's href value in the document; empty for the text's references.
    std::size_t hrefBegin = 0;
    std::size_t hrefEnd = 0;
};

// A reference in the text that is no link, and why.
enum class UnlinkedReason {
    OtherAct,      // the words around it name another act
    OldNumbering,  // unamended wording citing the Parte Geral of 1940
    NoSuchArticle, // the code has no article of that number
};

struct UnlinkedReference {
    UnlinkedReason reason = UnlinkedReason::OtherAct;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string citation;
};

struct CodeLinks {
    std::vector<CodeLink> links;  // in document order
    std::vector<UnlinkedReference> unlinked;
};

// The parts of either code, asked for only when a link leads into that code, so that the
// parts of a code no link leads into need not be built.
using BothCodesParts = std::function<const CodeParts&(Code code)>;

// Every link of a code's document: the page's own and the references its
// text makes, found from the shown paragraphs and the parts of both codes.
CodeLinks FindCodeLinks(Code code, std::string_view document, const BothCodesParts& parts);

// "art. 121 do Código Penal", "art. 155, § 4º, I, do Código Penal".
std::string TargetCitation(const LinkTarget& target, const BothCodesParts& parts);

// The target's citation and its first 200 characters: "art. 121 do Código
// Penal: Matar alguem: Pena - reclusão, de seis a vinte anos."; a part the
// text no longer has is said so.
std::string TargetToolTip(const LinkTarget& target, const BothCodesParts& parts);

inline constexpr std::string_view kOldNumberingToolTip =
    "Remiss\xE3o \xE0 numera\xE7\xE3o original do C\xF3" "digo Penal, anterior \xE0 Lei n\xBA 7.209, de 1984";

// The year of an act as a note names it: 1984 for "Lei nº 7.209, de
// 11.7.1984", 2019 for "Lei nº 13.964, de 2019"; none without one.
std::optional<int> ActYear(std::string_view act);

}  // namespace cp
