#pragma once

#include "reading/article_parts.h"
#include "wordings/wording_chains.h"

#include <cstddef>
#include <string>
#include <vector>

namespace cp {

// A part of today's page whose wording rebuilt from the non-compiled page
// differs from today's text.
struct ChainDisagreement {
    std::string id;
    std::string citation;
    std::string reason;  // UTF-8, for the report
    // The non-compiled page is older: today's note names an act it lacks.
    bool explainedByAge = false;
};

// How far the wordings in force rebuilt from the non-compiled page agree
// with the compiled page, part by part.
struct CrossCheck {
    std::size_t parts = 0;     // today's parts
    std::size_t agreeing = 0;
    // Agreeing parts where one page writes a number "6 (seis)" and the
    // other "seis": the same quantity.
    std::vector<std::string> numbersInWords;
    std::vector<ChainDisagreement> disagreements;

    // Agreement among the parts the copy's age does not explain.
    double Agreement() const;
};

// Builds the chains of every part. `history` is the non-compiled page's
// parts; `today` the compiled page's. Chains follow the page's order and the
// parts' labels, never its anchors. Each chain ends with today's wording:
// where the non-compiled page's last wording differs from it, today's is
// added with the act its note names. `check`, when given, receives the
// comparison of the two before that closing.
CodeWordings BuildCodeWordings(Code code, const CodeParts& history, const CodeParts& today, CrossCheck* check = nullptr);

}  // namespace cp
