#pragma once

#include "reading/article_number.h"
#include "reading/article_parts.h"
#include "text/code.h"
#include "wordings/acts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// What an act did to a part.
enum class ChangeKind { Original, NewWording, Inclusion, Revocation, Renumbering };

// One wording of a part.
struct Wording {
    // Its paragraphs as shown, the notes left out, joined with LF.
    // Windows-1252.
    std::string text;
    ChangeKind change = ChangeKind::Original;
    // The act that gave it (an index into CodeWordings::acts); none for the
    // original and for a wording whose note names no act.
    std::optional<std::size_t> act;
    // The page strikes it.
    bool struck = false;
    // Its note names a veto: the part was never in force in this wording.
    bool vetoed = false;
    // Its text came after its act's veto of it was overridden: it began with
    // the promulgation of the vetoed parts, not with the act.
    bool promulgated = false;
};

// Every wording of one part, oldest first; the last one is today's.
struct PartChain {
    std::string id;        // "art157_par3", the parts model's id
    std::string citation;  // "art. 157, \xA7 3\xBA"
    std::vector<Wording> wordings;
};

// One article's parts in the order a reader meets them: today's parts in
// today's order, a part that only earlier wordings had after the part it
// followed.
struct ArticleChains {
    ArticleNumber number;
    std::string id;     // "art157"
    std::string label;  // "Art. 157"
    std::vector<PartChain> parts;

    const PartChain* FindPart(std::string_view id) const;
};

// The order of articles by their numbers: 121, 121-A, 121-B, 122.
bool ArticleBefore(const ArticleNumber& a, const ArticleNumber& b);

// The wordings of a whole code.
struct CodeWordings {
    Code code = Code::Penal();
    ActTable acts;
    std::vector<ArticleChains> articles;  // in code order, which ArticleBefore keeps

    const ArticleChains* FindArticle(const ArticleNumber& number) const;
    const PartChain* FindPart(std::string_view id) const;
};

}  // namespace cp
