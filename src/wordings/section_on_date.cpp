#include "wordings/section_on_date.h"

#include "reading/article_parts.h"
#include "reading/citation.h"
#include "text/cp1252.h"
#include "wordings/day_reference.h"
#include "wordings/text_on_date.h"
#include "wordings/wording_diff_html.h"

#include <algorithm>
#include <span>
#include <utility>

namespace cp {
namespace {

void AppendParagraphs(std::string& html, std::string_view text, std::string_view open = "<p>",
                      std::string_view close = "</p>\n") {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        html += open;
        AppendEscapedHtml(html, text.substr(0, end));
        html += close;
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

bool SaysRevoked(std::string_view text) { return UpperCase(text).find("REVOGAD") != std::string::npos; }

std::string CitationOf(const Article& article, const PartChain& chain) {
    return chain.id.ends_with("_cpt") ? ArticleCitation(article) : chain.citation;
}

// The text a wording gives the day's section: nothing when it is no law but
// a revocation, which the page marks.
std::optional<std::string> ShownText(const Wording& wording) {
    switch (ForceOf(wording)) {
    case WordingForce::Law: return wording.text;
    case WordingForce::Vetoed: return std::nullopt;
    case WordingForce::Revoked:
        return SaysRevoked(wording.text) ? wording.text : wording.text + (wording.text.empty() ? "(Revogado)" : " (Revogado)");
    }
    return std::nullopt;
}

// "incluído pela Lei nº 14.994, de 09/10/2024": the first act after the day
// to give the part law.
std::optional<std::string> LaterInclusion(const CodeWordings& wordings, const PartChain& chain, std::size_t from) {
    for (std::size_t i = from; i < chain.wordings.size(); ++i) {
        const Wording& wording = chain.wordings[i];
        if (ForceOf(wording) != WordingForce::Law) continue;
        if (!wording.act) return std::nullopt;
        const Act& act = wordings.acts[*wording.act];
        if (!wording.promulgated) return "inclu\xED" "do pela " + ActName(act);
        return "vetado na " + ActName(act) + "; " +
               (act.promulgation.year ? "promulgado em " + FormatCalendarDay(act.promulgation) : "promulga\xE7\xE3o de data desconhecida");
    }
    return std::nullopt;
}

// The articles that begin among the section's paragraphs.
std::span<const Article> ArticlesOf(const SectionParts& section) {
    const std::vector<Article>& articles = section.parts.articles;
    const auto begin = std::partition_point(articles.begin(), articles.end(),
                                            [&](const Article& a) { return a.firstParagraph < section.first; });
    const auto end =
        std::partition_point(begin, articles.end(), [&](const Article& a) { return a.firstParagraph < section.end; });
    return {begin, end};
}

// The section's headings above its first article, as today.
void AppendHeadings(std::string& html, const SectionParts& section, std::span<const Article> articles) {
    const std::size_t firstArticle = articles.empty() ? section.end : articles.front().firstParagraph;
    for (std::size_t p = section.first; p < firstArticle; ++p)
        AppendParagraphs(html, section.parts.paragraphs[p].text, "<p align=\"center\"><b>", "</b></p>\n");
}

struct SectionBuilder {
    const CodeWordings& wordings;
    const CodeParts& today;
    const CalendarDay& day;
    SectionOnDate& result;

    bool Recent(const DayWindow& start) const {
        return start.Known() && start.earliest <= day && start.earliest > CalendarDay{day.year - kRecentYears, day.month, day.day};
    }

    void NoteRecent(const Article& article, const PartChain& chain, std::size_t index, std::vector<std::string>& acts) {
        const Wording& wording = chain.wordings[index];
        if (!wording.act || !Recent(WordingStart(wordings, chain, index))) return;
        const std::string phrase = ArticleCitation(article) + ": " + WordingStartPhrase(wordings, chain, index);
        if (std::find(acts.begin(), acts.end(), phrase) == acts.end()) acts.push_back(phrase);
    }

    // Today's side heading of a part in force ("Homicídio qualificado").
    void AppendRubrica(const Article& article, std::string_view id) {
        const ArticlePart* part = article.FindPart(id);
        if (!part) return;
        for (std::size_t p = part->rubricaBegin; p < part->firstParagraph; ++p)
            AppendParagraphs(result.html, today.paragraphs[p].text, "<p><b>", "</b></p>\n");
    }

    void AddArticle(const Article& article, const ArticleChains& chains) {
        std::vector<PartOnDate> on;
        for (const PartChain& chain : chains.parts) on.push_back(PartOn(wordings, chain, day));
        // The article is drawn when its caput (or, without one, any part) is
        // or may be in force.
        const auto drawn = [&](std::size_t k) {
            const PartChain& chain = chains.parts[k];
            const auto law = [&](std::optional<std::size_t> i) { return i && ShownText(chain.wordings[*i]); };
            return law(on[k].before) || law(on[k].after);
        };
        const std::size_t caput = chains.parts.empty() || !chains.parts[0].id.ends_with("_cpt") ? chains.parts.size() : 0;
        bool any = false;
        for (std::size_t k = 0; k < chains.parts.size(); ++k) any = any || drawn(k);
        if (caput == 0 ? !drawn(0) : !any) {
            if (!chains.parts.empty()) {
                const PartOnDate& first = on[0];
                if (const auto later = LaterInclusion(wordings, chains.parts[0], first.before ? *first.before + 1 : 0))
                    result.notYetInForce.push_back(ArticleCitation(article) + ": " + *later);
            }
            return;
        }
        // The Parte Geral of 1940 had its own rubricas, which the page lacks.
        const bool oldParteGeral = caput == 0 && on[0].before && OfOldParteGeral(wordings, chains.parts[0], *on[0].before);
        if (!article.parts.empty() && !oldParteGeral) {
            for (std::size_t p = article.parts[0].rubricaBegin; p < article.parts[0].firstParagraph; ++p)
                AppendParagraphs(result.html, today.paragraphs[p].text, "<p><b>", "</b></p>\n");
        }
        std::vector<std::string> recent;
        for (std::size_t k = 0; k < chains.parts.size(); ++k) {
            const PartChain& chain = chains.parts[k];
            const PartOnDate& part = on[k];
            const std::optional<std::string> before = part.before ? ShownText(chain.wordings[*part.before]) : std::nullopt;
            const std::optional<std::string> after = part.after ? ShownText(chain.wordings[*part.after]) : before;
            if (part.Doubtful() && before != after) {
                std::string names;
                for (const std::string& doubt : part.doubts) names += (names.empty() ? "" : "; ") + doubt;
                result.doubtfulParts.push_back(CitationOf(article, chain) + " (" + names + ")");
                const std::string pronoun = DoubtPronoun(part.doubts);
                AppendParagraphs(result.html, "Depende " + DoubtSubject(part.doubts) + ". Antes " + pronoun + ":", "<p><i>",
                                 "</i></p>\n");
                AppendParagraphs(result.html, before ? *before : "(n\xE3o vigente)");
                AppendParagraphs(result.html, "Depois " + pronoun + ":", "<p><i>", "</i></p>\n");
                AppendParagraphs(result.html, after ? *after : "(n\xE3o vigente)");
                continue;
            }
            if (!before) {
                if (k != caput) {
                    if (const auto later = LaterInclusion(wordings, chain, part.before ? *part.before + 1 : 0))
                        result.notYetInForce.push_back(CitationOf(article, chain) + ": " + *later);
                }
                continue;
            }
            if (k != caput && !oldParteGeral) AppendRubrica(article, chain.id);
            AppendParagraphs(result.html, *before);
            NoteRecent(article, chain, *part.before, recent);
        }
        for (std::string& phrase : recent) result.recentActs.push_back(std::move(phrase));
    }
};

}  // namespace

SectionOnDate BuildSectionOnDate(const CodeWordings& wordings, const SectionParts& section, const CalendarDay& day) {
    SectionOnDate result;
    if (day < CodeInForce(wordings.code)) {
        result.refusal = CodeInForceSentence(wordings.code);
        return result;
    }
    const CodeParts& today = section.parts;
    const std::span<const Article> articles = ArticlesOf(section);
    AppendHeadings(result.html, section, articles);
    SectionBuilder builder{wordings, today, day, result};
    for (const Article& article : articles) {
        if (const ArticleChains* chains = wordings.FindArticle(article.number)) {
            builder.AddArticle(article, *chains);
        } else {
            for (std::size_t p = article.firstParagraph; p < article.endParagraph; ++p)
                AppendParagraphs(result.html, today.paragraphs[p].text);
        }
    }
    return result;
}

std::string SectionComparisonHtml(const CodeWordings& wordings, const SectionParts& section, const CalendarDay& day) {
    std::string html;
    const CodeParts& today = section.parts;
    const std::span<const Article> articles = ArticlesOf(section);
    AppendHeadings(html, section, articles);
    for (const Article& article : articles) {
        const ArticleChains* chains = wordings.FindArticle(article.number);
        if (!article.parts.empty()) {
            for (std::size_t p = article.parts[0].rubricaBegin; p < article.parts[0].firstParagraph; ++p)
                AppendParagraphs(html, today.paragraphs[p].text, "<p><b>", "</b></p>\n");
        }
        if (!chains) continue;
        for (const PartChain& chain : chains->parts) {
            if (std::count(chain.id.begin(), chain.id.end(), '_') != 1) continue;
            const std::vector<const PartChain*> parts = PartWithSubparts(*chains, chain);
            const std::optional<PartChange> change = ChangeSince(wordings, parts, day, false);
            if (!change) {
                AppendParagraphs(html, WholeOn(wordings, parts, kNoLaterBound).before);
                continue;
            }
            std::string heading = CitationOf(article, chain);
            for (std::size_t i = 0; i < change->acts.size(); ++i)
                heading += (i ? "; " : ": ") + ActName(wordings.acts[change->acts[i]]);
            if (const WholeOnDate on = WholeOn(wordings, parts, day); on.Doubtful())
                heading += " (depende " + DoubtSubject(on.doubts) + "; comparado com o texto de antes " + DoubtPronoun(on.doubts) + ")";
            AppendParagraphs(html, heading, "<p><i>", "</i></p>\n");
            if (change->then.empty()) AppendParagraphs(html, "(n\xE3o vigente em " + FormatCalendarDay(day) + ")", "<p><i>", "</i></p>\n");
            html += WordingDiffHtml(change->then, change->now) + "\n";
        }
    }
    return html;
}

std::string SectionOnDateBanner(const SectionOnDate& section, const CalendarDay& day) {
    if (!section.refusal.empty()) return section.refusal;
    std::string banner = "Texto em " + FormatCalendarDay(day) +
                         ", " + std::string(kRebuiltByActs) + "; confira no DOU";
    const auto list = [&banner](std::string_view title, const std::vector<std::string>& items) {
        if (items.empty()) return;
        banner += ". ";
        banner += title;
        for (std::size_t i = 0; i < items.size(); ++i) banner += (i ? "; " : "") + items[i];
    };
    list("Reda\xE7\xF5" "es recentes: ", section.recentActs);
    list("Dependem de vig\xEAncia que o programa n\xE3o conhece, mostrados das duas formas: ", section.doubtfulParts);
    list("Ainda n\xE3o vigentes: ", section.notYetInForce);
    return banner;
}

}  // namespace cp
