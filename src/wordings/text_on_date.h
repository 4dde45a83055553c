#pragma once

#include "wordings/calendar_day.h"
#include "wordings/wording_chains.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace cp {

// Both codes took effect on 01/01/1942 (CP art. 361, CPP art. 810).
CalendarDay CodeInForce(Code code);
// "O Código Penal entrou em vigor em 01/01/1942." Windows-1252.
std::string CodeInForceSentence(Code code);

// Lei nº 7.209/1984 replaced the CP's whole Parte Geral (arts. 1º to 120)
// with new articles under the old numbers, in force from this day.
inline constexpr CalendarDay kNewParteGeral{1985, 1, 13};
// A wording of the Parte Geral that Lei nº 7.209/1984 replaced: another
// provision under the same number, never an earlier wording of today's.
bool OfOldParteGeral(const CodeWordings& wordings, const PartChain& chain, std::size_t index);
// "Parte Geral de 1940 (substituída pela Lei nº 7.209, de 1984): antigo art. 75".
std::string OldParteGeralLabel(const PartChain& chain);

// Only law is a wording: a part whose text is only its label and
// "(VETADO)" or "(Revogado)" is no wording of its own.
enum class WordingForce { Law, Vetoed, Revoked };
WordingForce ForceOf(const Wording& wording);

// When a wording began to apply: its act's entry into force, or the
// promulgation of the act's overridden veto; the code's own for the
// original. A later wording whose note names no act began at an unknown day
// after the one before it.
DayWindow WordingStart(const CodeWordings& wordings, const PartChain& chain, std::size_t index);

// A part as it read on a day. Where the day falls within the window of a
// wording whose start is not known, both answers: the wording before it and
// the one after.
struct PartOnDate {
    std::optional<std::size_t> before;  // index into the chain; none: the part did not exist yet
    std::optional<std::size_t> after;   // set only when the answer is in doubt
    // What the doubt turns on, each once: "Lei nº 13.654, de 2018",
    // "promulgação das partes vetadas da Lei nº 13.964, de 24/12/2019",
    // "redação sem ato indicado na nota". Windows-1252.
    std::vector<std::string> doubts;

    bool Doubtful() const { return after.has_value(); }
};

PartOnDate PartOn(const CodeWordings& wordings, const PartChain& chain, const CalendarDay& day);

// A part with its sub-parts (a paragraph with its incisos, alíneas and
// items; or a whole article) as it read on a day: the text in force, one
// part a line, empty when the first part was not in force.
struct WholeOnDate {
    std::string before;
    std::string after;  // only when doubtful
    std::vector<std::string> doubts;  // as PartOnDate's; empty when both texts are one
    bool Doubtful() const { return !doubts.empty(); }
    // The wordings shown (part, index), for naming the acts that gave them.
    std::vector<std::pair<const PartChain*, std::size_t>> shown;
};

// `parts`: the part first, then its sub-parts in order.
WholeOnDate WholeOn(const CodeWordings& wordings, const std::vector<const PartChain*>& parts, const CalendarDay& day);

// The wordings of a part with its sub-parts, oldest first: one for each act
// that changed the part or any part below it, the whole text as it stood
// after that act. `parts` as for WholeOn.
struct WholeWording {
    // The wording whose act made this one (its source, its change, its start).
    const PartChain* chain = nullptr;
    std::size_t index = 0;
    std::string text;  // "(Revogado)" or "(VETADO)" when the part was no law
};
std::vector<WholeWording> WholeWordings(const CodeWordings& wordings, const std::vector<const PartChain*>& parts);

// A part with its sub-parts whose text on a day differs from today's: the
// text of then and of now (empty where it was or is no law), and the acts
// that changed it or a part below it in between, oldest first.
struct PartChange {
    std::string then;
    std::string now;
    std::vector<std::size_t> acts;
};
// `parts` as for WholeOn; `later`: where the day is in doubt, the text after
// the doubtful act. None when the text is today's.
std::optional<PartChange> ChangeSince(const CodeWordings& wordings, const std::vector<const PartChain*>& parts,
                                      const CalendarDay& day, bool later);

// The part named and every part below it, in article order.
std::vector<const PartChain*> PartWithSubparts(const ArticleChains& article, const PartChain& part);

// "Redação original (1940)", "Lei nº 8.072, de 25/07/1990 (vigência:
// 26/07/1990)"; for a wording whose note names no act, its change alone
// ("Redação sem ato indicado na nota").
std::string WordingSource(const CodeWordings& wordings, const Wording& wording);

// "Lei nº 13.654, de 23/04/2018, em vigor desde 24/04/2018": the act of a
// wording and its start. Windows-1252.
std::string WordingStartPhrase(const CodeWordings& wordings, const PartChain& chain, std::size_t index);

// "Em 01/06/2018, depende da vigência da Lei nº 13.654, de 2018, que o
// programa não conhece: antes dela, ", the text before to follow.
// Windows-1252.
std::string DoubtOpening(const std::vector<std::string>& doubts, const CalendarDay& day);
// "; depois dela, ", the text after to follow.
std::string DoubtMiddle(const std::vector<std::string>& doubts);
// "da vigência da Lei nº 13.654, de 2018, que o programa não conhece".
std::string DoubtSubject(const std::vector<std::string>& doubts);
// "dela", "delas", "dele", "deles".
std::string DoubtPronoun(const std::vector<std::string>& doubts);

}  // namespace cp
