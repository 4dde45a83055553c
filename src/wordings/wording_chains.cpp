#include "wordings/wording_chains.h"

#include "text/cp1252.h"
#include "word_diff.h"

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

// The wording a part of a page shows: its text, and the change its notes
// name. Of several such notes ("(Incluído pela ...) (Redação dada pela ...)")
// the one of the latest act counts: it gave the text.
Wording MakeWording(const CodeParts& parts, const ArticlePart& part, ActTable& acts) {
    Wording wording;
    wording.text = PartText(parts, part);
    wording.struck = part.struck;
    bool named = false;
    for (const PartNote& note : part.notes) {
        if (note.kind == NoteKind::Veto) wording.vetoed = true;
        if (!NamesAChange(note.kind)) continue;
        const std::optional<std::size_t> act = acts.Add(note.act);
        if (named && act && wording.act && !ActLaterThan(acts[*act], acts[*wording.act])) continue;
        named = true;
        wording.change = ChangeOf(note.kind);
        if (act) wording.act = act;
    }
    return wording;
}

std::vector<std::string> Blanked(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ' && text[i] != '\n') continue;
        if (i > start) words.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    return words;
}

// Equal but for differences of form, as the word diff judges them.
bool SameText(std::string_view a, std::string_view b) {
    return a == b || FormWords(Blanked(a)).keys == FormWords(Blanked(b)).keys;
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
    int code;
    const CodeParts& history;
    const CodeParts& today;
    CrossCheck* check;
    CodeWordings result;
    // Acts the non-compiled page names: a note of today's page naming
    // another one is younger than that page.
    std::unordered_set<std::size_t> historyActs;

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
                Wording wording = MakeWording(history, part, result.acts);
                if (wording.act) historyActs.insert(*wording.act);
                // A later wording with no note still replaced the one before.
                if (!chain.wordings.empty() && wording.change == ChangeKind::Original) wording.change = ChangeKind::NewWording;
                if (part.kind == PartKind::Caput && wording.act) caputs.emplace_back(position, *wording.act);
                if (wording.change == ChangeKind::Renumbering && wording.act) renumbering = wording.act;
                chain.wordings.push_back(std::move(wording));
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
            for (std::size_t p = 0; p < current->parts.size(); ++p) {
                const ArticlePart& part = current->parts[p];
                if (part.struck || !todays.insert(part.id).second) continue;
                PartChain& chain = byId[part.id];
                const std::string citation = PartCitation(*current, p);
                if (chain.id.empty()) chain.id = part.id;
                chain.citation = citation;
                Wording wording = MakeWording(today, part, result.acts);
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
        for (const std::string& id : order) chains.parts.push_back(std::move(byId[id]));
        result.articles.push_back(std::move(chains));
    }

    void Close(PartChain& chain, Wording now) {
        if (check) ++check->parts;
        if (!chain.wordings.empty() && SameText(chain.wordings.back().text, now.text)) {
            if (check) ++check->agreeing;
            Wording& last = chain.wordings.back();
            last.struck = false;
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
        if (now.act && !historyActs.contains(*now.act)) {
            disagreement.explainedByAge = true;
            disagreement.reason = "a página de redações é anterior a " + Cp1252ToUtf8(ActDisplay(result.acts[*now.act]));
        } else if (chain.wordings.empty()) {
            disagreement.reason = "falta na página de redações";
        } else {
            disagreement.reason = "texto diferente: \"" + Cp1252ToUtf8(chain.wordings.back().text) + "\" / \"" +
                                  Cp1252ToUtf8(now.text) + "\"";
        }
        return disagreement;
    }
};

}  // namespace

const PartChain* ArticleChains::FindPart(std::string_view id) const {
    for (const PartChain& part : parts) {
        if (part.id == id) return &part;
    }
    return nullptr;
}

const ArticleChains* CodeWordings::FindArticle(const ArticleNumber& number) const {
    const auto at = std::lower_bound(articles.begin(), articles.end(), number, [](const ArticleChains& a, const ArticleNumber& n) {
        return std::tie(a.number.number, a.number.letters) < std::tie(n.number, n.letters);
    });
    return at != articles.end() && at->number == number ? &*at : nullptr;
}

const PartChain* CodeWordings::FindPart(std::string_view id) const {
    for (const ArticleChains& article : articles) {
        if (!id.starts_with(article.id) || (id.size() > article.id.size() && id[article.id.size()] != '_')) continue;
        if (const PartChain* part = article.FindPart(id)) return part;
    }
    return nullptr;
}

int OriginalYear(int code) { return code == 0 ? 1940 : 1941; }

double CrossCheck::Agreement() const {
    std::size_t explained = 0;
    for (const ChainDisagreement& d : disagreements) explained += d.explainedByAge ? 1 : 0;
    const std::size_t counted = parts - explained;
    return counted == 0 ? 1.0 : static_cast<double>(agreeing) / static_cast<double>(counted);
}

std::string PartText(const CodeParts& parts, const ArticlePart& part) {
    std::string text;
    for (std::size_t p = part.firstParagraph; p < part.endParagraph; ++p) {
        std::string paragraph = parts.paragraphs[p].text;
        // Notes cut from the back, so that the earlier spans stay valid.
        for (auto note = part.notes.rbegin(); note != part.notes.rend(); ++note) {
            if (note->paragraph == p && note->end <= paragraph.size()) paragraph.erase(note->begin, note->end - note->begin);
        }
        std::size_t end = paragraph.size();
        while (end > 0 && (paragraph[end - 1] == ' ')) --end;
        paragraph.resize(end);
        std::size_t start = 0;
        while (start < paragraph.size() && paragraph[start] == ' ') ++start;
        if (start == paragraph.size()) continue;
        if (!text.empty()) text += '\n';
        text.append(paragraph, start);
    }
    return text;
}

CodeWordings BuildCodeWordings(int code, const CodeParts& history, const CodeParts& today, CrossCheck* check) {
    ChainBuilder builder{code, history, today, check, {}, {}};
    builder.result.code = code;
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
    return std::move(builder.result);
}

}  // namespace cp
