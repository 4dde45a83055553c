#include "wordings_command.h"

#include "command_line.h"
#include "reading/part_query.h"
#include "text/cp1252.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "wordings/section_on_date.h"
#include "text/terminal_text.h"
#include "wordings/text_on_date.h"
#include "wordings/word_diff.h"
#include "wordings/wordings_file.h"

#include <algorithm>
#include <ostream>

namespace cp::texto {
namespace {

std::string_view ChangeName(ChangeKind change) {
    switch (change) {
    case ChangeKind::Original: return "reda\xE7\xE3o original";
    case ChangeKind::NewWording: return "nova reda\xE7\xE3o";
    case ChangeKind::Inclusion: return "inclus\xE3o";
    case ChangeKind::Revocation: return "revoga\xE7\xE3o";
    case ChangeKind::Renumbering: return "renumera\xE7\xE3o";
    }
    return {};
}

// The parts asked, each with its sub-parts: the one named, or each of the
// article's caput and paragraphs when the article is named alone.
std::vector<std::vector<const PartChain*>> AskedParts(const ArticleChains& article, const PartQuery& query) {
    std::vector<std::vector<const PartChain*>> asked;
    for (const PartChain& part : article.parts) {
        const bool topLevel = std::count(part.id.begin(), part.id.end(), '_') == 1;
        if (query.id == article.id ? topLevel : part.id == query.id) asked.push_back(PartWithSubparts(article, part));
    }
    return asked;
}

// "Redação da Lei nº 13.964, de 24/12/2019, em vigor desde 23/01/2020": the
// acts of the wordings shown that took effect in the years before the day.
std::vector<std::string> RecentActs(const CodeWordings& wordings, const WholeOnDate& whole, const CalendarDay& day) {
    std::vector<std::string> lines;
    for (const auto& [chain, index] : whole.shown) {
        const DayWindow start = WordingStart(wordings, *chain, index);
        if (!chain->wordings[index].act || !start.Known() || start.earliest > day ||
            start.earliest <= CalendarDay{day.year - kRecentYears, day.month, day.day})
            continue;
        const std::string line = "Reda\xE7\xE3o da " + WordingStartPhrase(wordings, *chain, index);
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    }
    return lines;
}

// Each part changed since the day, with its sub-parts: "== art. 157, § 3º:
// Lei nº 13.654, de 23/04/2018 ==", then its text with the words of then
// struck and those of now added ("[-old-]{+new+}"). Whether any changed.
template <typename Terminal>
bool PrintChanges(const CodeWordings& wordings, const std::vector<std::vector<const PartChain*>>& asked,
                  const CalendarDay& day, bool later, std::ostream& out, const Terminal& terminal) {
    constexpr std::size_t kWholeText = 1'000'000;
    bool any = false;
    for (const std::vector<const PartChain*>& parts : asked) {
        const std::optional<PartChange> change = ChangeSince(wordings, parts, day, later);
        if (!change) continue;
        const ComparableWords then = FormWords(SplitWords(change->then)), now = FormWords(SplitWords(change->now));
        const std::vector<DiffRun> runs = DiffWords(then.keys, now.keys);
        if (std::all_of(runs.begin(), runs.end(), [](const DiffRun& run) { return run.kind == DiffRun::Kind::Same; })) continue;
        std::string acts;
        for (std::size_t act : change->acts) acts += (acts.empty() ? ": " : "; ") + ActName(wordings.acts[act]);
        out << terminal("== " + parts.front()->citation + acts + " ==") << '\n';
        for (const std::string& text : FormatWordDiff(then.shown, now.shown, runs, kWholeText)) out << terminal(text) << '\n';
        any = true;
    }
    return any;
}

}  // namespace

int RunRedacoes(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const auto usage = [&](std::string_view why) {
        err << kProgramName << ": " << why << "\nUso: " << kProgramName
            << " [--dados DIR] redacoes [--em DD/MM/AAAA [--comparar]] CITA\xC3\x87\xC3\x83O\n";
        return kExitFailure;
    };
    try {
        const CommandLine line = ParseCommandLine(args);
        std::optional<CalendarDay> day;
        bool compare = false;
        std::vector<std::string> operands;
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            if (line.words[i] == "--em") {
                if (i + 1 == line.words.size()) return usage("falta a data depois de --em");
                day = ParseCalendarDay(line.words[++i]);
                if (!day) return usage("data inv\xC3\xA1lida: " + line.words[i] + " (use DD/MM/AAAA)");
            } else if (line.words[i] == "--comparar") {
                compare = true;
            } else {
                operands.push_back(line.words[i]);
            }
        }
        if (operands.empty()) return usage("falta a cita\xC3\xA7\xC3\xA3o do dispositivo");
        if (compare && !day) return usage("--comparar compara o texto de um dia (--em DD/MM/AAAA) com o atual");
        std::string joined;
        for (const std::string& word : operands) joined += (joined.empty() ? "" : " ") + word;
        const std::string citation = line.raw ? joined : Utf8ToCp1252(joined);
        const auto terminal = [&](std::string_view text) { return TerminalText(text, line.raw); };
        const std::optional<PartQuery> query = ParsePartQuery(citation);
        if (!query) return usage("cita\xC3\xA7\xC3\xA3o que n\xC3\xA3o se entende: " + joined);

        DocumentStore store(ProgramDirectory());
        if (line.dataDirectory) store.DataDirectory = *line.dataDirectory;
        const DataWordings data = LoadWordings(store.DataDirectoryPath());
        const Code code = query->code.value_or(Code::Penal());
        const CodeWordings* wordings = data.Of(code);
        if (!wordings) {
            err << kProgramName << ": nenhuma reda\xC3\xA7\xC3\xA3o foi importada (importar --redacoes)\n";
            return kExitFailure;
        }
        const ArticleChains* article = wordings->FindArticle(query->article);
        const std::vector<std::vector<const PartChain*>> asked =
            article ? AskedParts(*article, *query) : std::vector<std::vector<const PartChain*>>{};
        if (asked.empty()) {
            err << kProgramName << ": dispositivo n\xC3\xA3o encontrado: " << terminal(query->citation) << '\n';
            return kExitNothingFound;
        }
        if (day) {
            if (*day < CodeInForce(code)) {
                out << terminal(CodeInForceSentence(code)) << '\n';
                return kExitNothingFound;
            }
            std::vector<const PartChain*> parts;
            for (const auto& whole : asked) parts.insert(parts.end(), whole.begin(), whole.end());
            const WholeOnDate on = WholeOn(*wordings, parts, *day);
            if (compare) {
                if (on.Doubtful()) {
                    const std::string opening = DoubtOpening(on.doubts, *day);
                    out << terminal(opening.substr(0, opening.size() - 1)) << '\n';
                    PrintChanges(*wordings, asked, *day, false, out, terminal);
                    const std::string middle = DoubtMiddle(on.doubts);
                    out << terminal(middle.substr(2, middle.size() - 3)) << '\n';
                    PrintChanges(*wordings, asked, *day, true, out, terminal);
                    return kExitDoubtful;
                }
                if (!PrintChanges(*wordings, asked, *day, false, out, terminal))
                    out << terminal("Sem mudan\xE7" "a de " + FormatCalendarDay(*day) + " at\xE9 o texto atual: " + query->citation) << '\n';
                return kExitSuccess;
            }
            const auto text = [&](const std::string& t) {
                return t.empty() ? std::string("dispositivo n\xE3o vigente") : t;
            };
            if (on.Doubtful()) {
                out << terminal(DoubtOpening(on.doubts, *day) + text(on.before) + DoubtMiddle(on.doubts) + text(on.after)) << '\n';
                return kExitDoubtful;
            }
            if (on.before.empty()) {
                out << terminal("Dispositivo n\xE3o vigente em " + FormatCalendarDay(*day) + ": " + query->citation) << '\n';
                return kExitNothingFound;
            }
            out << terminal(on.before) << '\n';
            for (const std::string& line : RecentActs(*wordings, on, *day)) out << terminal(line) << '\n';
            return kExitSuccess;
        }
        for (const std::vector<const PartChain*>& parts : asked) {
            if (asked.size() > 1) out << "== " << terminal(parts.front()->citation) << " ==\n";
            for (const WholeWording& whole : WholeWordings(*wordings, parts)) {
                const Wording& wording = whole.chain->wordings[whole.index];
                std::string source;
                if (OfOldParteGeral(*wordings, *whole.chain, whole.index)) {
                    source = OldParteGeralLabel(*parts.front());
                } else {
                    source = WordingSource(*wordings, wording);
                    if (!wording.promulgated && (wording.change != ChangeKind::Original || wording.act)) source += " \x97 " + std::string(ChangeName(wording.change));
                }
                out << terminal(source) << '\n' << terminal(whole.text) << "\n\n";
            }
        }
        return kExitSuccess;
    } catch (const UsageError& error) {
        return usage(error.what());
    } catch (const Failure& failure) {
        err << kProgramName << ": " << TerminalMessage(failure.what()) << '\n';
    }
    return kExitFailure;
}

}  // namespace cp::texto
