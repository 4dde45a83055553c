#include "wordings/text_on_date.h"

#include "reading/part_labels.h"
#include "text/cp1252.h"
#include "wordings/word_diff.h"

#include <algorithm>
#include <tuple>

namespace cp {
namespace {

void AddOnce(std::vector<std::string>& names, std::string name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

// What a doubtful wording's start turns on.
std::string DoubtName(const CodeWordings& wordings, const Wording& wording) {
    if (!wording.act) return "reda\xE7\xE3o sem ato indicado na nota";
    const std::string act = ActName(wordings.acts[*wording.act]);
    return wording.promulgated ? "promulga\xE7\xE3o das partes vetadas da " + act : act;
}

// The same words, punctuation and dashes aside: a later wording whose note
// names no act and that says what the one before said is the page's
// correction of it, not a change of the law.
bool SameWords(const Wording& a, const Wording& b) {
    const auto words = [](const Wording& w) {
        std::vector<std::string> keys = FormWords(SplitWords(w.text)).keys;
        std::erase_if(keys, [](const std::string& k) { return k.size() == 1 && std::string_view(".,;:()-").find(k[0]) != std::string_view::npos; });
        return keys;
    };
    return a.change != ChangeKind::Revocation && b.change != ChangeKind::Revocation && words(a) == words(b);
}

bool Masculine(std::string_view name) { return name.starts_with("Decreto"); }

bool AllMasculine(const std::vector<std::string>& doubts) {
    return std::all_of(doubts.begin(), doubts.end(), [](const std::string& d) { return Masculine(d); });
}

// Blanks, dashes and the punctuation that may close a label.
bool IsFiller(char c) {
    return c == ' ' || c == '\xA0' || c == '\t' || c == '\n' || c == '-' || c == '\x96' || c == '\x97' || c == ':' ||
           c == ';' || c == '.' || c == ',';
}

}  // namespace

CalendarDay CodeInForce(Code) { return {1942, 1, 1}; }

std::string CodeInForceSentence(Code code) {
    return "O " + std::string(code.Name()) + " entrou em vigor em " +
           FormatCalendarDay(CodeInForce(code)) + ".";
}

bool OfOldParteGeral(const CodeWordings& wordings, const PartChain& chain, std::size_t index) {
    // The article's number from the part's id: "art75_cpt", "art91a_par1".
    int number = 0;
    for (std::size_t at = 3; at < chain.id.size() && IsAsciiDigit(chain.id[at]); ++at) number = number * 10 + (chain.id[at] - '0');
    return wordings.code == Code::Penal() && chain.id.starts_with("art") && number >= 1 && number <= 120 &&
           WordingStart(wordings, chain, index).latest < kNewParteGeral;
}

std::string OldParteGeralLabel(const PartChain& chain) {
    std::string citation = chain.citation;
    if (citation.ends_with(", caput")) citation.resize(citation.size() - 7);
    return "Parte Geral de 1940 (substitu\xED" "da pela Lei n\xBA 7.209, de 1984): antigo " + citation;
}

WordingForce ForceOf(const Wording& wording) {
    if (wording.change == ChangeKind::Revocation) return WordingForce::Revoked;
    std::string_view text = wording.text;
    if (const std::optional<PartLabel> label = ReadPartLabel(text)) text.remove_prefix(std::min(label->textBegin, text.size()));
    std::string rest = UpperCase(text);
    bool revoked = false, vetoed = wording.vetoed;
    for (const std::string_view mark : {"(VETADO)", "(REVOGADO)", "(REVOGADA)"}) {
        for (std::size_t at = rest.find(mark); at != std::string::npos; at = rest.find(mark)) {
            (mark == "(VETADO)" ? vetoed : revoked) = true;
            rest.erase(at, mark.size());
        }
    }
    if (!std::all_of(rest.begin(), rest.end(), IsFiller)) return WordingForce::Law;
    return vetoed && !revoked ? WordingForce::Vetoed : WordingForce::Revoked;
}

DayWindow WordingStart(const CodeWordings& wordings, const PartChain& chain, std::size_t index) {
    const Wording& wording = chain.wordings[index];
    const CalendarDay codeStart = CodeInForce(wordings.code);
    if (wording.act) {
        const Act& act = wordings.acts[*wording.act];
        return wording.promulgated ? PromulgationEntry(act, codeStart) : EntryIntoForce(act, codeStart);
    }
    if (index == 0) return {codeStart, wording.change == ChangeKind::Original ? codeStart : kNoLaterBound};
    return {WordingStart(wordings, chain, index - 1).earliest, kNoLaterBound};
}

PartOnDate PartOn(const CodeWordings& wordings, const PartChain& chain, const CalendarDay& day) {
    PartOnDate result;
    std::vector<DayWindow> starts;
    starts.reserve(chain.wordings.size());
    for (std::size_t i = 0; i < chain.wordings.size(); ++i) {
        starts.push_back(WordingStart(wordings, chain, i));
        if (starts.back().latest <= day) result.before = i;
    }
    const auto correction = [&](std::size_t i) {
        return i > 0 && !chain.wordings[i].act && SameWords(chain.wordings[i - 1], chain.wordings[i]);
    };
    while (result.before && *result.before + 1 < chain.wordings.size() && correction(*result.before + 1) &&
           starts[*result.before + 1].earliest <= day)
        ++*result.before;
    for (std::size_t i = result.before ? *result.before + 1 : 0; i < chain.wordings.size(); ++i) {
        if (starts[i].earliest > day || correction(i)) continue;
        result.after = i;
        AddOnce(result.doubts, DoubtName(wordings, chain.wordings[i]));
    }
    return result;
}

std::optional<PartChange> ChangeSince(const CodeWordings& wordings, const std::vector<const PartChain*>& parts,
                                      const CalendarDay& day, bool later) {
    const WholeOnDate on = WholeOn(wordings, parts, day);
    PartChange change{later && on.Doubtful() ? on.after : on.before, WholeOn(wordings, parts, kNoLaterBound).before, {}};
    if (change.then == change.now) return std::nullopt;
    for (const PartChain* part : parts) {
        const PartOnDate then = PartOn(wordings, *part, day);
        const std::optional<std::size_t> from = later && then.after ? then.after : then.before;
        for (std::size_t i = from ? *from + 1 : 0; i < part->wordings.size(); ++i) {
            const std::optional<std::size_t> act = part->wordings[i].act;
            if (act && std::find(change.acts.begin(), change.acts.end(), *act) == change.acts.end()) change.acts.push_back(*act);
        }
    }
    std::stable_sort(change.acts.begin(), change.acts.end(), [&](std::size_t a, std::size_t b) {
        return EntryIntoForce(wordings.acts[a], {}).earliest < EntryIntoForce(wordings.acts[b], {}).earliest;
    });
    return change;
}

std::vector<const PartChain*> PartWithSubparts(const ArticleChains& article, const PartChain& part) {
    std::vector<const PartChain*> parts;
    for (const PartChain& chain : article.parts) {
        if (chain.id == part.id || (chain.id.starts_with(part.id) && chain.id[part.id.size()] == '_')) parts.push_back(&chain);
    }
    return parts;
}

WholeOnDate WholeOn(const CodeWordings& wordings, const std::vector<const PartChain*>& parts, const CalendarDay& day) {
    WholeOnDate result;
    std::vector<PartOnDate> on;
    for (const PartChain* part : parts) on.push_back(PartOn(wordings, *part, day));
    const auto compose = [&](bool later) {
        std::string text;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const std::optional<std::size_t> index = later && on[k].after ? on[k].after : on[k].before;
            const bool law = index && ForceOf(parts[k]->wordings[*index]) == WordingForce::Law;
            if (!law) {
                if (k == 0) return std::string();
                continue;
            }
            if (!text.empty()) text += '\n';
            text += parts[k]->wordings[*index].text;
            const std::pair<const PartChain*, std::size_t> shown{parts[k], *index};
            if (std::find(result.shown.begin(), result.shown.end(), shown) == result.shown.end()) result.shown.push_back(shown);
        }
        return text;
    };
    result.before = compose(false);
    const bool anyDoubt = std::any_of(on.begin(), on.end(), [](const PartOnDate& p) { return p.Doubtful(); });
    if (!anyDoubt) return result;
    result.after = compose(true);
    if (result.after == result.before) {
        result.after.clear();
        return result;
    }
    for (const PartOnDate& p : on) {
        for (const std::string& doubt : p.doubts) AddOnce(result.doubts, doubt);
    }
    return result;
}

std::vector<WholeWording> WholeWordings(const CodeWordings& wordings, const std::vector<const PartChain*>& parts) {
    struct Event {
        DayWindow start;
        std::size_t part, index;
    };
    std::vector<Event> events;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        for (std::size_t i = 0; i < parts[k]->wordings.size(); ++i) events.push_back({WordingStart(wordings, *parts[k], i), k, i});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::tie(a.start.earliest, a.start.latest) < std::tie(b.start.earliest, b.start.latest);
    });
    std::vector<std::optional<std::size_t>> current(parts.size());
    std::vector<WholeWording> result;
    const auto compose = [&] {
        std::string text;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (!current[k]) continue;
            const Wording& wording = parts[k]->wordings[*current[k]];
            const WordingForce force = ForceOf(wording);
            if (force != WordingForce::Law) {
                if (k == 0) return std::string(force == WordingForce::Vetoed ? "(VETADO)" : "(Revogado)");
                continue;
            }
            if (!text.empty()) text += '\n';
            text += wording.text;
        }
        return text;
    };
    for (std::size_t e = 0; e < events.size();) {
        const Event& first = events[e];
        const std::optional<std::size_t> act = parts[first.part]->wordings[first.index].act;
        // One act's changes to several parts at once are one wording of the whole.
        std::size_t end = e;
        while (end < events.size() && events[end].start.earliest == first.start.earliest &&
               events[end].start.latest == first.start.latest &&
               parts[events[end].part]->wordings[events[end].index].act == act && (act || first.start.Known() || end == e))
            ++end;
        for (; e < end; ++e) {
            if (!current[events[e].part] || *current[events[e].part] < events[e].index) current[events[e].part] = events[e].index;
        }
        std::string text = compose();
        if (text.empty() || (!result.empty() && result.back().text == text)) continue;
        result.push_back({parts[first.part], first.index, std::move(text)});
    }
    return result;
}

std::string WordingSource(const CodeWordings& wordings, const Wording& wording) {
    if (wording.act && wording.promulgated) {
        const Act& act = wordings.acts[*wording.act];
        return "Promulga\xE7\xE3o das partes vetadas da " + ActName(act) +
               (act.promulgation.year ? " (publica\xE7\xE3o: " + FormatCalendarDay(act.promulgation) + ")" : " (vig\xEAncia desconhecida)");
    }
    if (wording.act) return ActDisplay(wordings.acts[*wording.act]);
    if (wording.change == ChangeKind::Original) return "Reda\xE7\xE3o original (" + std::to_string(wordings.code.DecreeYear()) + ")";
    return "Reda\xE7\xE3o sem ato indicado na nota";
}

std::string WordingStartPhrase(const CodeWordings& wordings, const PartChain& chain, std::size_t index) {
    const Wording& wording = chain.wordings[index];
    const std::string name = wording.act ? DoubtName(wordings, wording) : WordingSource(wordings, wording);
    const DayWindow start = WordingStart(wordings, chain, index);
    if (!start.Known()) return name + ", de vig\xEAncia desconhecida";
    return name + ", em vigor desde " + FormatCalendarDay(start.earliest);
}

std::string DoubtSubject(const std::vector<std::string>& doubts) {
    std::string names;
    for (std::size_t i = 0; i < doubts.size(); ++i) {
        if (i > 0) names += i + 1 == doubts.size() ? " e " : ", ";
        names += (Masculine(doubts[i]) ? "do " : "da ") + doubts[i];
    }
    return "da vig\xEAncia " + names + ", que o programa n\xE3o conhece";
}

std::string DoubtPronoun(const std::vector<std::string>& doubts) {
    const bool masculine = AllMasculine(doubts);
    return doubts.size() > 1 ? (masculine ? "deles" : "delas") : (masculine ? "dele" : "dela");
}

std::string DoubtOpening(const std::vector<std::string>& doubts, const CalendarDay& day) {
    return "Em " + FormatCalendarDay(day) + ", depende " + DoubtSubject(doubts) + ": antes " + DoubtPronoun(doubts) + ", ";
}

std::string DoubtMiddle(const std::vector<std::string>& doubts) { return "; depois " + DoubtPronoun(doubts) + ", "; }

}  // namespace cp
