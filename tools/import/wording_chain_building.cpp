#include "wording_chain_building.h"

#include "reading/citation.h"
#include "text/cp1252.h"
#include "text/heading_level.h"
#include "text/trim.h"
#include "wordings/text_on_date.h"
#include "wordings/word_diff.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace cp {
namespace {

bool NamesAChange(NoteKind kind) {
    return kind == NoteKind::NewWording || kind == NoteKind::Inclusion || kind == NoteKind::Revocation ||
           kind == NoteKind::Renumbering;
}

ChangeKind ChangeOf(NoteKind kind) {
    switch (kind) {
    case NoteKind::NewWording: return ChangeKind::NewWording;
    case NoteKind::Inclusion: return ChangeKind::Inclusion;
    case NoteKind::Revocation: return ChangeKind::Revocation;
    case NoteKind::Renumbering: return ChangeKind::Renumbering;
    default: return ChangeKind::Original;
    }
}

// A part's own paragraphs up to the first keyword heading: the page gives a
// heading that follows an article to its last part.
std::vector<std::size_t> OwnParagraphs(const CodeParts& parts, const ArticlePart& part) {
    std::vector<std::size_t> own;
    for (std::size_t p = part.firstParagraph; p < part.endParagraph; ++p) {
        if (p > part.firstParagraph && HeadingLevel(UpperCase(parts.paragraphs[p].text)) < 7) break;
        own.push_back(p);
    }
    return own;
}

// The paragraphs of the wording in force: a struck paragraph inside a part
// that is not struck (an old "Pena" line) is an earlier wording's.
std::vector<std::size_t> CurrentParagraphs(const CodeParts& parts, const ArticlePart& part) {
    std::vector<std::size_t> current;
    for (std::size_t p : OwnParagraphs(parts, part)) {
        if (part.struck || !parts.paragraphs[p].struck) current.push_back(p);
    }
    return current;
}

// The paragraphs of the wording before: each run of struck paragraphs in
// place of as many unstruck ones that follow it, which replaced them.
std::vector<std::size_t> EarlierParagraphs(const CodeParts& parts, const ArticlePart& part) {
    std::vector<std::size_t> earlier;
    std::size_t struckRun = 0;
    for (std::size_t p : OwnParagraphs(parts, part)) {
        if (parts.paragraphs[p].struck) {
            ++struckRun;
            earlier.push_back(p);
        } else if (struckRun > 0) {
            --struckRun;
        } else {
            earlier.push_back(p);
        }
    }
    return earlier;
}

std::string TextOf(const CodeParts& parts, const ArticlePart& part, const std::vector<std::size_t>& paragraphs) {
    std::string text;
    for (std::size_t p : paragraphs) {
        std::string paragraph = parts.paragraphs[p].text;
        // Notes cut from the back, so that the earlier spans stay valid.
        for (auto note = part.notes.rbegin(); note != part.notes.rend(); ++note) {
            if (note->paragraph == p && note->begin <= note->end && note->end <= paragraph.size())
                paragraph.erase(note->begin, note->end - note->begin);
        }
        const std::string_view trimmed = TrimControls(paragraph);
        if (trimmed.empty()) continue;
        if (!text.empty()) text += '\n';
        text += trimmed;
    }
    return text;
}

// The wordings that these paragraphs of a part show: their text, and the
// change their notes name. Of several such notes ("(Incluído pela ...)
// (Redação dada pela ...)") the latest act's counts: it gave the text. A
// struck part whose note revokes it shows two: its text, then the
// revocation.
std::vector<Wording> MakeWordings(const CodeParts& parts, const ArticlePart& part,
                                  const std::vector<std::size_t>& paragraphs, ActTable& acts) {
    Wording wording;
    wording.text = TextOf(parts, part, paragraphs);
    wording.struck = part.struck;
    std::optional<Wording> revocation;
    bool struck = true;
    for (std::size_t p : paragraphs) struck = struck && parts.paragraphs[p].struck;
    for (const PartNote& note : part.notes) {
        if (std::find(paragraphs.begin(), paragraphs.end(), note.paragraph) == paragraphs.end()) continue;
        if (note.kind == NoteKind::Veto) wording.vetoed = true;
        if (!NamesAChange(note.kind)) continue;
        const std::optional<std::size_t> act = acts.Add(note.act);
        if (note.kind == NoteKind::Revocation) {
            revocation = Wording{"(Revogado)", ChangeKind::Revocation, act, false, false, false};
            continue;
        }
        if (wording.change != ChangeKind::Original && act && wording.act && !ActLaterThan(acts[*act], acts[*wording.act]))
            continue;
        wording.change = ChangeOf(note.kind);
        if (act) wording.act = act;
    }
    // A revocation note after the text it revoked, struck or not, or after
    // the note of the act that gave that text: the text, then the revocation.
    // Alone, the note and what is left of the part are the revocation.
    if (revocation && !struck && wording.change == ChangeKind::Original) {
        revocation->text = std::move(wording.text);
        revocation->struck = part.struck;
        return {std::move(*revocation)};
    }
    std::vector<Wording> wordings{std::move(wording)};
    if (revocation) wordings.push_back(std::move(*revocation));
    return wordings;
}

// Every wording a part of the non-compiled page shows, oldest first.
std::vector<Wording> PageWordings(const CodeParts& parts, const ArticlePart& part, ActTable& acts) {
    const std::vector<std::size_t> current = CurrentParagraphs(parts, part);
    const std::vector<std::size_t> earlier = EarlierParagraphs(parts, part);
    std::vector<Wording> wordings;
    if (earlier != current) wordings = MakeWordings(parts, part, earlier, acts);
    for (Wording& wording : MakeWordings(parts, part, current, acts)) wordings.push_back(std::move(wording));
    return wordings;
}

// Today's wording of a part of the compiled page.
Wording TodaysWording(const CodeParts& parts, const ArticlePart& part, ActTable& acts) {
    return MakeWordings(parts, part, CurrentParagraphs(parts, part), acts).back();
}

enum class TextMatch { Same, SameNumbersInWords, Different };

bool IsPunctuationKey(const std::string& key) { return key.size() == 1 && std::string_view(".,;:()").find(key[0]) != std::string_view::npos; }

std::vector<std::string> WithoutPunctuation(std::vector<std::string> keys) {
    std::erase_if(keys, IsPunctuationKey);
    return keys;
}

bool IsNumberKey(const std::string& key) {
    return !key.empty() && key.find_first_not_of("0123456789") == std::string::npos;
}

// "6 (seis) meses" as "seis meses": the pages write the same quantity both ways.
std::vector<std::string> NumbersInWords(const std::vector<std::string>& keys) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (IsNumberKey(keys[i]) && i + 2 < keys.size() && keys[i + 1] == "(") {
            std::size_t close = i + 2;
            while (close < keys.size() && close < i + 8 && keys[close] != ")" && !IsPunctuationKey(keys[close])) ++close;
            if (close < keys.size() && keys[close] == ")" && close > i + 2) {
                words.insert(words.end(), keys.begin() + static_cast<std::ptrdiff_t>(i + 2),
                             keys.begin() + static_cast<std::ptrdiff_t>(close));
                i = close;
                continue;
            }
        }
        words.push_back(keys[i]);
    }
    return words;
}

// Equal but for differences of form, as the word diff judges them. Of a
// part whose notes were all its text ("\xA7 1\xBA . . ." once "(Revogado)"
// and its act are cut) only the label counts.
TextMatch CompareText(std::string_view a, std::string_view b) {
    if (a == b) return TextMatch::Same;
    const std::vector<std::string> keysA = FormWords(SplitWords(a)).keys, keysB = FormWords(SplitWords(b)).keys;
    if (keysA == keysB) return TextMatch::Same;
    const std::vector<std::string> wordsA = WithoutPunctuation(keysA), wordsB = WithoutPunctuation(keysB);
    if (wordsA.size() <= 3 && wordsA == wordsB) return TextMatch::Same;
    if (NumbersInWords(keysA) == NumbersInWords(keysB)) return TextMatch::SameNumbersInWords;
    return TextMatch::Different;
}

// Two revocations are one whatever is left of the part's text.
TextMatch CompareWordings(const Wording& a, const Wording& b) {
    if (a.change == ChangeKind::Revocation && b.change == ChangeKind::Revocation && (!a.act || !b.act || *a.act == *b.act))
        return TextMatch::Same;
    return CompareText(a.text, b.text);
}

// The articles of a page by number, each with every article of the page
// that bears it (a page may hold a number twice: a struck old wording of
// the whole article, then today's), in page order.
std::map<std::pair<int, std::string>, std::vector<const Article*>> ByNumber(const CodeParts& parts) {
    std::map<std::pair<int, std::string>, std::vector<const Article*>> byNumber;
    for (const Article& article : parts.articles)
        byNumber[{article.number.number, article.number.letters}].push_back(&article);
    return byNumber;
}

// The parts of the articles in page order, each id once, a new id placed
// behind the part it follows.
std::vector<std::string> MergedOrder(const std::vector<const Article*>& articles) {
    std::vector<std::string> order;
    std::unordered_set<std::string> seen;
    for (const Article* article : articles) {
        std::size_t insertAt = 0;
        for (const ArticlePart& part : article->parts) {
            if (seen.insert(part.id).second) {
                order.insert(order.begin() + static_cast<std::ptrdiff_t>(insertAt), part.id);
                ++insertAt;
            } else {
                insertAt = static_cast<std::size_t>(std::find(order.begin(), order.end(), part.id) - order.begin()) + 1;
            }
        }
    }
    return order;
}

struct ChainBuilder {
    Code code;
    const CodeParts& history;
    const CodeParts& today;
    CrossCheck* check;
    CodeWordings result;
    // Acts the non-compiled page names: a note of today's page naming
    // another one is younger than that page.
    std::unordered_set<std::size_t> historyActs;
    int newestHistoryYear = 0;

    void AddArticle(const std::vector<const cp::Article*>& old, const std::vector<const cp::Article*>& now) {
        const cp::Article& named = now.empty() ? *old.back() : *now.back();
        ArticleChains chains{named.number, named.id, named.label, {}};
        std::unordered_map<std::string, PartChain> byId;
        std::unordered_map<std::string, std::size_t> lastSeen;  // page position of a part's last wording
        std::vector<std::pair<std::size_t, std::size_t>> caputs;  // position, act
        std::optional<std::size_t> renumbering;  // an act that renumbered a part of the article
        std::size_t position = 0;
        for (const cp::Article* article : old) {
            for (std::size_t p = 0; p < article->parts.size(); ++p, ++position) {
                const ArticlePart& part = article->parts[p];
                PartChain& chain = byId[part.id];
                if (chain.id.empty()) chain = {part.id, PartCitation(*article, p), {}};
                for (Wording& wording : PageWordings(history, part, result.acts)) {
                    // A later wording with no note still replaced the one before.
                    if (!chain.wordings.empty() && wording.change == ChangeKind::Original)
                        wording.change = ChangeKind::NewWording;
                    if (part.kind == PartKind::Caput && wording.act) caputs.emplace_back(position, *wording.act);
                    if (wording.change == ChangeKind::Renumbering && wording.act) renumbering = wording.act;
                    chain.wordings.push_back(std::move(wording));
                }
                lastSeen[part.id] = position;
            }
        }
        // Today's wording closes each chain.
        std::unordered_set<std::string> todays;
        const cp::Article* current = nullptr;
        for (const cp::Article* article : now) {
            for (std::size_t p = 0; p < article->parts.size(); ++p) {
                if (!article->parts[p].struck) current = article;
            }
        }
        if (current) {
            // Of two unstruck parts of one label (a strike the page lost),
            // the later one is today's.
            std::unordered_map<std::string, std::size_t> latest;
            for (std::size_t p = 0; p < current->parts.size(); ++p) {
                if (!current->parts[p].struck) latest[current->parts[p].id] = p;
            }
            for (std::size_t p = 0; p < current->parts.size(); ++p) {
                const ArticlePart& part = current->parts[p];
                if (part.struck || latest[part.id] != p) continue;
                todays.insert(part.id);
                PartChain& chain = byId[part.id];
                const std::string citation = PartCitation(*current, p);
                if (chain.id.empty()) chain.id = part.id;
                chain.citation = citation;
                Wording wording = TodaysWording(today, part, result.acts);
                if (wording.change == ChangeKind::Renumbering && wording.act) renumbering = wording.act;
                Close(chain, std::move(wording));
            }
        }
        // A part that today's article lacks went with the wording of the
        // article that replaced it, unless its own last note revoked it.
        for (auto& [id, chain] : byId) {
            if (todays.contains(id) || chain.wordings.back().change == ChangeKind::Revocation) continue;
            Wording gone;
            gone.text = "(Revogado)";
            gone.change = ChangeKind::Revocation;
            for (const auto& [at, act] : caputs) {
                if (at > lastSeen[id]) {
                    gone.act = act;
                    break;
                }
            }
            // A label an act renumbered lives on under its new label.
            if (renumbering && (!gone.act || *gone.act == *renumbering)) {
                gone.act = renumbering;
                gone.change = ChangeKind::Renumbering;
                gone.text = "(Renumerado)";
            }
            chain.wordings.push_back(std::move(gone));
        }
        std::vector<std::string> order;
        if (current) {
            for (const ArticlePart& part : current->parts) {
                if (!part.struck && std::find(order.begin(), order.end(), part.id) == order.end()) order.push_back(part.id);
            }
        }
        const std::vector<std::string> historyOrder = MergedOrder(old);
        for (std::size_t i = 0; i < historyOrder.size(); ++i) {
            if (std::find(order.begin(), order.end(), historyOrder[i]) != order.end()) continue;
            auto at = order.begin();
            for (std::size_t j = i; j-- > 0;) {
                const auto found = std::find(order.begin(), order.end(), historyOrder[j]);
                if (found != order.end()) {
                    at = found + 1;
                    break;
                }
            }
            order.insert(at, historyOrder[i]);
        }
        // A part of an article that an act included came with it, whatever
        // its own note says.
        const auto caput = std::find_if(order.begin(), order.end(), [&](const std::string& id) { return id.ends_with("_cpt"); });
        if (caput != order.end() && !byId[*caput].wordings.empty()) {
            const Wording included = byId[*caput].wordings.front();
            for (auto& [id, chain] : byId) {
                Wording& first = chain.wordings.front();
                if (included.change == ChangeKind::Inclusion && included.act && first.change == ChangeKind::Original && !first.act) {
                    first.change = ChangeKind::Inclusion;
                    first.act = included.act;
                }
            }
        }
        for (const std::string& id : order) chains.parts.push_back(std::move(byId[id]));
        result.articles.push_back(std::move(chains));
    }

    void Close(PartChain& chain, Wording now) {
        if (check) ++check->parts;
        const TextMatch match = chain.wordings.empty() ? TextMatch::Different : CompareWordings(chain.wordings.back(), now);
        if (match != TextMatch::Different) {
            if (check) ++check->agreeing;
            if (check && match == TextMatch::SameNumbersInWords) check->numbersInWords.push_back(Cp1252ToUtf8(chain.citation));
            // Today's page gives today's text, whatever form the older one had.
            Wording& last = chain.wordings.back();
            last.struck = false;
            last.text = std::move(now.text);
            last.vetoed = now.vetoed;
            if (!last.act && now.act) {
                last.act = now.act;
                last.change = now.change;
            }
            return;
        }
        if (check) check->disagreements.push_back(Disagreement(chain, now));
        now.struck = false;
        if (!chain.wordings.empty() && now.change == ChangeKind::Original) now.change = ChangeKind::NewWording;
        chain.wordings.push_back(std::move(now));
    }

    ChainDisagreement Disagreement(const PartChain& chain, const Wording& now) const {
        ChainDisagreement disagreement{chain.id, Cp1252ToUtf8(chain.citation), {}, false};
        if (now.act && !historyActs.contains(*now.act) && result.acts[*now.act].date.year >= newestHistoryYear) {
            disagreement.explainedByAge = true;
            disagreement.reason = "a página de redações é anterior a " + Cp1252ToUtf8(ActName(result.acts[*now.act]));
        } else if (chain.wordings.empty()) {
            disagreement.reason = "falta na página de redações";
        } else {
            disagreement.reason = "texto diferente: \"" + Cp1252ToUtf8(chain.wordings.back().text) + "\" / \"" +
                                  Cp1252ToUtf8(now.text) + "\"";
        }
        return disagreement;
    }
};

// A part vetoed, then given text naming the same act: the veto was
// overridden and the part promulgated later. The veto itself was that act's.
void MarkOverriddenVetoes(CodeWordings& wordings) {
    for (ArticleChains& article : wordings.articles) {
        for (PartChain& chain : article.parts) {
            for (std::size_t i = 0; i + 1 < chain.wordings.size(); ++i) {
                Wording& veto = chain.wordings[i];
                Wording& text = chain.wordings[i + 1];
                if (ForceOf(veto) != WordingForce::Vetoed || !text.act || ForceOf(text) != WordingForce::Law) continue;
                if (veto.act && *veto.act != *text.act) continue;
                if (!veto.act) {
                    veto.act = text.act;
                    if (veto.change == ChangeKind::Original) veto.change = ChangeKind::Inclusion;
                }
                text.promulgated = true;
            }
        }
    }
}

}  // namespace

double CrossCheck::Agreement() const {
    std::size_t explained = 0;
    for (const ChainDisagreement& d : disagreements) explained += d.explainedByAge ? 1 : 0;
    const std::size_t counted = parts - explained;
    return counted == 0 ? 1.0 : static_cast<double>(agreeing) / static_cast<double>(counted);
}

CodeWordings BuildCodeWordings(Code code, const CodeParts& history, const CodeParts& today, CrossCheck* check) {
    ChainBuilder builder{code, history, today, check, {}, {}};
    builder.result.code = code;
    // Every act the non-compiled page names, before any chain is closed.
    for (const Article& article : history.articles) {
        for (const ArticlePart& part : article.parts) {
            for (const PartNote& note : part.notes) {
                if (!NamesAChange(note.kind)) continue;
                if (const std::optional<std::size_t> act = builder.result.acts.Add(note.act)) {
                    builder.historyActs.insert(*act);
                    builder.newestHistoryYear = std::max(builder.newestHistoryYear, builder.result.acts[*act].date.year);
                }
            }
        }
    }
    const auto old = ByNumber(history);
    const auto now = ByNumber(today);
    std::map<std::pair<int, std::string>, int> numbers;
    for (const auto& [number, articles] : old) numbers[number] = 0;
    for (const auto& [number, articles] : now) numbers[number] = 0;
    static const std::vector<const Article*> kNone;
    for (const auto& [number, unused] : numbers) {
        const auto o = old.find(number);
        const auto n = now.find(number);
        builder.AddArticle(o == old.end() ? kNone : o->second, n == now.end() ? kNone : n->second);
    }
    MarkOverriddenVetoes(builder.result);
    return std::move(builder.result);
}

}  // namespace cp
