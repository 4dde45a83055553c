#pragma once

#include "reading/article_number.h"
#include "text/code.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// The act a reference names around it: none (the code being read), "deste
// Código", one of the codes by its name or its decree ("do Código Penal",
// "do Decreto-Lei nº 3.689", "(Código Penal, art. …)"), or another act ("da
// Constituição", "da Lei nº 11.343", "desta Lei", any other Decreto-Lei).
class ReferredAct {
public:
    static constexpr ReferredAct Unnamed() { return ReferredAct(Kind::Unnamed); }
    static constexpr ReferredAct ThisCode() { return ReferredAct(Kind::ThisCode); }
    static constexpr ReferredAct Other() { return ReferredAct(Kind::Other); }
    static constexpr ReferredAct Named(Code code) { return ReferredAct(Kind::Named, code); }

    // The code named; none for no act, "deste Código" or another act.
    constexpr std::optional<Code> NamedCode() const { return code_; }
    constexpr bool IsOther() const { return kind_ == Kind::Other; }

    friend constexpr bool operator==(const ReferredAct&, const ReferredAct&) = default;

private:
    enum class Kind { Unnamed, ThisCode, Named, Other };
    constexpr explicit ReferredAct(Kind kind, std::optional<Code> code = std::nullopt) : kind_(kind), code_(code) {}
    Kind kind_;
    std::optional<Code> code_;
};

// One cited article or part, as the text writes it.
struct TextReference {
    // The bytes of the paragraph's text that stand for it: "art. 59",
    // "§ 1º do art. 121-A"; in a list, each member on its own ("arts. 38",
    // "39").
    std::size_t begin = 0;
    std::size_t end = 0;
    ArticleNumber article;
    // The cited part as the law cites it: "art. 121, § 1º", "art. 23, I",
    // "art. 122, parágrafo único", "art. 26, caput"; the article alone,
    // "art. 59", when no part is cited.
    std::string citation;
    ReferredAct act = ReferredAct::Unnamed();
};

// The references of one paragraph's shown text (Windows-1252, blanks as one
// blank, ordinals as "º"): "art. N", "arts. N e M", "arts. N a M", "art. N,
// § Mº", "§ Mº do art. N", "inciso II do art. N", "alínea a do inciso I do
// art. N", with "-A" and "º", several joined by "e", "ou" and "no(s)", and
// the act named behind them ("deste Código", "do Código Penal", "do
// Decreto-Lei nº 2.848, ...") or in front ("Código Penal, art. 25").
// A capitalised "Art." is an article's own label and cites nothing.
std::vector<TextReference> FindTextReferences(std::string_view text);

}  // namespace cp
