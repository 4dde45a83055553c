#include "wordings/wordings_file.h"

#include "text/cp1252.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "text/tab_fields.h"

#include <filesystem>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace cp {
namespace {

constexpr std::string_view kChanges = "onir" "u";

int Number(std::string_view field, std::size_t line) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) {
        throw Failure("redações: linha " + std::to_string(line) + ": número inválido");
    }
    return value;
}

std::string DayField(const CalendarDay& day) { return day.year == 0 ? "-" : FormatCalendarDay(day); }

void Append(std::string& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) out += '\t';
        out += field;
        first = false;
    }
    out += '\n';
}

}  // namespace

std::string WriteWordingsFile(const CodeWordings& wordings, const CodeSource& page) {
    std::string out =
        "redacoes\t" + std::to_string(kWordingsFormatVersion) + "\t" + std::to_string(wordings.code.Item()) + "\n";
    Append(out, {"origem", page.file, std::to_string(page.size), page.sha256, page.date});
    for (const Act& act : wordings.acts.Acts()) {
        Append(out, {"ato", act.kind, act.number, act.writtenDate, std::to_string(act.date.year),
                     std::to_string(act.date.month), std::to_string(act.date.day), DayField(act.publication),
                     DayField(act.inForce), DayField(act.promulgation)});
    }
    // The reader looks articles up by number: their order is the format's.
    std::vector<const ArticleChains*> articles;
    for (const ArticleChains& article : wordings.articles) articles.push_back(&article);
    std::stable_sort(articles.begin(), articles.end(),
                     [](const ArticleChains* a, const ArticleChains* b) { return ArticleBefore(a->number, b->number); });
    for (const ArticleChains* article : articles) {
        Append(out, {"artigo", std::to_string(article->number.number), article->number.letters, article->id,
                     article->label});
        for (const PartChain& part : article->parts) {
            Append(out, {"parte", part.id, part.citation});
            for (const Wording& wording : part.wordings) {
                std::string flags =
                    std::string(wording.struck ? "s" : "") + (wording.vetoed ? "v" : "") + (wording.promulgated ? "p" : "");
                if (flags.empty()) flags = "-";
                std::string text = wording.text;
                for (char& c : text) c = c == '\n' ? '\t' : c;
                Append(out, {"redacao", kChanges.substr(static_cast<std::size_t>(wording.change), 1),
                             wording.act ? std::to_string(*wording.act) : "-", flags, text});
            }
        }
    }
    return out;
}

CodeWordings ReadWordingsFile(std::string_view text, Code code, CodeSource* page) {
    CodeWordings wordings;
    std::size_t lineNumber = 0;
    ArticleChains* article = nullptr;
    PartChain* part = nullptr;
    int latestYear = 0;
    int version = kWordingsFormatVersion;
    const auto fail = [&](std::string_view why) {
        throw Failure("redações: linha " + std::to_string(lineNumber) + ": " + std::string(why));
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        const std::vector<std::string_view> fields = TabFields(line);
        const std::string_view kind = fields[0];
        if (lineNumber == 1) {
            if (kind != "redacoes" || fields.size() != 3) fail("não é um arquivo de redações");
            // The one place that knows the versions: a later version adds its own reading here.
            // The one place that knows the versions: version 2 lacks the acts'
            // days from the table, which version 3 adds.
            if (fields[1] == "2") {
                version = 2;
            } else if (fields[1] != std::to_string(kWordingsFormatVersion)) {
                fail("outra versão do formato (este programa lê a versão " +
                     std::to_string(kWordingsFormatVersion) + "): importe as redações de novo");
            }
            const std::optional<Code> named = Code::FromItem(Number(fields[2], lineNumber));
            if (!named) fail("código desconhecido");
            if (*named != code) throw Failure("redações do outro código");
            wordings.code = *named;
        } else if (lineNumber == 2) {
            const std::optional<int> latest = fields.size() == 5 ? LatestActYear(fields[4]) : std::nullopt;
            if (kind != "origem" || !latest) fail("falta a origem (a página e sua data)");
            latestYear = *latest;
            const int size = Number(fields[2], lineNumber);
            if (size < 0) fail("número inválido");
            if (page) {
                *page = {std::string(fields[1]), static_cast<std::uint64_t>(size), std::string(fields[3]),
                         std::string(fields[4]), {}, {}};
            }
        } else if (kind == "ato" && fields.size() == (version == 2 ? 7u : 10u)) {
            const auto day = [&](std::string_view field) {
                if (field == "-") return CalendarDay{};
                const std::optional<CalendarDay> read = ParseCalendarDay(field);
                if (!read) fail("data inválida");
                return *read;
            };
            Act act;
            act.kind = fields[1];
            act.number = fields[2];
            act.writtenDate = fields[3];
            act.date = {Number(fields[4], lineNumber), Number(fields[5], lineNumber), Number(fields[6], lineNumber)};
            if (version > 2) {
                act.publication = day(fields[7]);
                act.inForce = day(fields[8]);
                act.promulgation = day(fields[9]);
            }
            if (const std::optional<std::string> problem = ActOutOfBounds(act, latestYear))
                fail(Cp1252ToUtf8(act.kind + " n\xBA " + act.number) + ": " + *problem);
            if ((act.inForce.year && act.publication.year && act.inForce < act.publication) ||
                (act.publication.year && !act.Uncertain() && act.publication < act.date))
                fail("vigência antes da publicação, ou publicação antes do ato");
            wordings.acts.AddResolved(std::move(act));
        } else if (kind == "artigo" && fields.size() == 5) {
            const ArticleNumber number{Number(fields[1], lineNumber), std::string(fields[2])};
            const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
            if (number.number < 1 || !std::all_of(number.letters.begin(), number.letters.end(), capital))
                fail("número de artigo inválido");
            if (article && !ArticleBefore(article->number, number)) fail("artigo fora de ordem");
            wordings.articles.push_back({number, std::string(fields[3]), std::string(fields[4]), {}});
            article = &wordings.articles.back();
            part = nullptr;
        } else if (kind == "parte" && fields.size() == 3 && article) {
            article->parts.push_back({std::string(fields[1]), std::string(fields[2]), {}});
            part = &article->parts.back();
        } else if (kind == "redacao" && fields.size() >= 5 && part) {
            Wording wording;
            const std::size_t change = kChanges.find(fields[1]);
            if (fields[1].size() != 1 || change == std::string_view::npos) fail("tipo de mudança desconhecido");
            wording.change = static_cast<ChangeKind>(change);
            if (fields[2] != "-") {
                const int act = Number(fields[2], lineNumber);
                if (act < 0 || static_cast<std::size_t>(act) >= wordings.acts.Acts().size()) fail("ato desconhecido");
                wording.act = static_cast<std::size_t>(act);
            }
            wording.struck = fields[3].find('s') != std::string_view::npos;
            wording.vetoed = fields[3].find('v') != std::string_view::npos;
            wording.promulgated = fields[3].find('p') != std::string_view::npos;
            for (std::size_t f = 4; f < fields.size(); ++f) {
                if (f > 4) wording.text += '\n';
                wording.text += fields[f];
            }
            part->wordings.push_back(std::move(wording));
        } else if (!line.empty()) {
            fail("registro malformado");
        }
    }
    if (lineNumber == 0) throw Failure("redações: arquivo vazio");
    if (lineNumber == 1) fail("falta a origem (a página e sua data)");
    for (const ArticleChains& a : wordings.articles) {
        for (const PartChain& p : a.parts) {
            if (p.wordings.empty()) throw Failure("redações: " + p.id + " sem redação");
        }
    }
    return wordings;
}

DataWordings LoadWordings(const std::string& directory) {
    DataWordings wordings;
    for (const Code code : Code::All()) {
        const std::string path = (std::filesystem::path(directory) / code.WordingsFile()).string();
        std::error_code error;
        if (!std::filesystem::exists(path, error)) continue;
        std::string bytes, cause;
        if (!ReadFileBytes(path, bytes, cause)) throw Failure(path + ": " + cause);
        try {
            wordings.codes[code.Slot()] = ReadWordingsFile(bytes, code);
        } catch (const Failure& failure) {
            throw Failure(path + ": " + failure.what());
        }
    }
    return wordings;
}

}  // namespace cp
