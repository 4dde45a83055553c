#include "synthetic/synthetic_code.h"

#include "text/cp1252.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "text/heading_level.h"

#include <array>
#include <cctype>
#include <fstream>
#include <initializer_list>
#include <system_error>
#include <tuple>
#include <utility>

namespace cp::synthetic {
namespace {

constexpr std::size_t kFallbackProcedureCodeSize = 879'599;

// The texts are written here in UTF-8 to be readable, and turned into
// Windows-1252 once.
std::vector<std::string> Cp1252(std::initializer_list<std::string_view> utf8) {
    std::vector<std::string> texts;
    for (const std::string_view text : utf8) texts.push_back(Utf8ToCp1252(text));
    return texts;
}

// No entry holds "xyz", so kAbsentWord stands nowhere; "pena" stands in
// several, and in every "penal".
struct Vocabulary {
    std::vector<std::string> subjects = Cp1252({
        "O juiz", "A autoridade policial", "O Ministério Público", "O querelante", "O réu",
        "O ofendido ou seu representante legal", "O defensor", "A testemunha", "O perito oficial",
        "O escrivão", "O tribunal",
    });
    std::vector<std::string> actions = Cp1252({
        "poderá requerer", "deverá comunicar ao juiz competente", "determinará", "ouvirá",
        "mandará juntar aos autos", "dará ciência às partes sobre", "examinará",
        "não poderá recusar", "fará constar do termo",
    });
    std::vector<std::string> objects = Cp1252({
        "as diligências necessárias ao esclarecimento da verdade", "o auto de prisão em flagrante",
        "a certidão de antecedentes do acusado", "o laudo pericial", "a representação do ofendido",
        "o termo de compromisso", "a execução da pena imposta", "o inquérito policial",
        "os objetos que tiverem relação com o fato", "o chamado &quot;juiz das garantias&quot;",
        "a ação penal pública", "a fiança arbitrada",
    });
    std::vector<std::string> tails = Cp1252({
        ", no prazo de cinco dias", ", sob pena de nulidade", ", salvo disposição em contrário",
        " mediante despacho fundamentado", ", ressalvados os casos previstos em lei",
        ", observado o disposto no art.&nbsp;28", " no curso do processo penal",
    });
    std::vector<std::string> penalties = Cp1252({
        "reclusão, de um a quatro anos, e multa.", "detenção, de seis meses a dois anos.",
        "reclusão, de dois a oito anos.", "detenção, de um a três meses, ou multa.",
        "reclusão, de doze a trinta anos.",
    });
    std::vector<std::string> topics = Cp1252({
        "Disposições Preliminares", "Do Inquérito Policial", "Da Ação Penal", "Da Competência",
        "Das Questões e Processos Incidentes", "Da Prova", "Do Juiz, do Ministério Público e do Acusado",
        "Da Prisão e da Liberdade Provisória", "Das Citações e Intimações", "Da Sentença",
        "Do Processo Comum", "Das Nulidades e dos Recursos em Geral", "Da Aplicação da Pena",
        "Das Medidas de Segurança", "Da Execução", "Das Relações Jurisdicionais com Autoridade Estrangeira",
    });
    std::vector<std::string> notes = Cp1252({"Redação dada pela", "Incluído pela", "Revogado pela", "Vide"});
    std::vector<std::pair<std::string, std::string>> laws = {
        {"13.964", "2019"}, {"11.719", "2008"}, {"12.403", "2011"}, {"11.690", "2008"},
        {"10.792", "2003"}, {"9.271", "1996"},  {"8.862", "1994"},  {"14.994", "2024"},
    };
    std::string lawNumber = Utf8ToCp1252("Lei nº ");
    std::string ordinal = Utf8ToCp1252("º");
    std::string section = Utf8ToCp1252("§");
    std::string singleParagraph = Utf8ToCp1252("Parágrafo único.");
    std::string header = Utf8ToCp1252(
        "<html>\r\n\r\n<head>\r\n<meta name=\"GENERATOR\" content=\"Microsoft FrontPage 6.0\">\r\n"
        "<title>Codigo sintetico</title>\r\n</head>\r\n\r\n<body bgcolor=\"#FFFFFF\">\r\n\r\n"
        "<p ALIGN=\"CENTER\"><font face=\"Arial\" color=\"#000080\"><small><strong>DECRETO-LEI Nº 9.999, "
        "DE 1º DE JANEIRO DE 1941.</strong></small></font></p>\r\n\r\n"
        "<p ALIGN=\"JUSTIFY\" style=\"text-indent: 35px\"><small><font face=\"Arial\"><strong>O</strong> "
        "<strong>PRESIDENTE DA REPÚBLICA</strong>, usando da atribuição que lhe confere o art. 180 da\r\n"
        "Constituição, decreta a seguinte Lei:</font></small></p>\r\n\r\n");
    std::string footer = Utf8ToCp1252(
        "<p ALIGN=\"CENTER\"><small><font face=\"Arial\">Este texto não substitui o publicado no "
        "DOU.</font></small></p>\r\n\r\n</body>\r\n\r\n</html>\r\n");
};

const Vocabulary& Words() {
    static const Vocabulary words;
    return words;
}

std::string Roman(unsigned n) {
    static constexpr std::array<std::pair<unsigned, std::string_view>, 13> kDigits = {{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
    }};
    std::string out;
    for (const auto& [value, digits] : kDigits) {
        for (; n >= value; n -= value) out += digits;
    }
    return out;
}

// Item anchors of the official pages, which the program does not recognise: "art12iv".
std::string RomanLower(unsigned n) {
    std::string out = Roman(n);
    for (char& c : out) c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Breaks a run of plain text into lines of about 80 bytes, as the official pages are.
std::string Wrapped(std::string_view text) {
    std::string out;
    std::size_t column = 0;
    for (const char c : text) {
        if (c == ' ' && column >= 80) {
            out += "\r\n";
            column = 0;
        } else {
            out += c;
            ++column;
        }
    }
    return out;
}

constexpr std::string_view kJustified = "<p ALIGN=\"JUSTIFY\" style=\"text-indent: 35px\"><small><font face=\"Arial\">";
constexpr std::string_view kCentered = "<p ALIGN=\"CENTER\"><small><font face=\"Arial\">";
constexpr std::string_view kParagraphEnd = "</font></small></p>\r\n\r\n";

class Generator {
public:
    Generator(std::size_t targetBytes, std::uint64_t seed) : target_(targetBytes), state_(seed) {}

    SyntheticCode Run() {
        std::string& html = code_.html;
        html = Words().header;
        OpenHeadings(0, true);  // the first article sits below all seven keyword levels
        Article();
        while (html.size() + Words().footer.size() < target_) {
            ChooseHeadings();
            Article();
        }
        CloseTitle();
        html += Words().footer;
        for (const std::string& heading : code_.headings) code_.index += heading + "\r\n";
        return std::move(code_);
    }

private:
    // SplitMix64: the same numbers with every compiler, unlike <random>'s distributions.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    std::size_t Pick(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    bool OneIn(std::size_t n) { return Pick(n) == 0; }
    template <typename T>
    const T& Any(const std::vector<T>& items) { return items[Pick(items.size())]; }

    // Rates close to the Código de Processo Penal's: a chapter every eleven
    // articles, a title every forty, a book every hundred and fifty; with
    // parts, subtitles and subsections, which it lacks, now and then.
    void ChooseHeadings() {
        if (OneIn(700)) OpenHeadings(0, false);
        else if (OneIn(150)) OpenHeadings(1, false);
        else if (OneIn(40)) OpenHeadings(2, false);
        else if (OneIn(11)) OpenHeadings(4, false);
        else if (OneIn(30)) OpenHeadings(5, false);
        else if (sectionOpen_ && OneIn(10)) OpenHeadings(6, false);
    }

    // Opens a heading of `level` and the headings below it down to a chapter;
    // subtitles, sections and subsections only now and then.
    void OpenHeadings(int level, bool everyLevel) {
        bool sectionNow = false;
        for (int l = level; l <= 6; ++l) {
            bool open = everyLevel || l == level;
            if (!open && l == 3) open = OneIn(4);
            else if (!open && l == 5) open = OneIn(5);
            else if (!open && l == 6) open = sectionNow && OneIn(3);
            else if (!open) open = l <= 4;
            if (!open) continue;
            Heading(l);
            sectionNow = sectionNow || l == 5;
        }
    }

    void Heading(int level) {
        const std::string number = Roman(++counts_[static_cast<std::size_t>(level)]);
        const std::string label = std::string(HeadingKeywords[static_cast<std::size_t>(level)]) + " " + number;
        const std::string& topic = Any(Words().topics);
        const std::string subject = level <= 4 ? UpperCase(topic) : topic;
        if (level <= 2) CloseTitle();
        if (level == 2) {
            title_ = label + " - " + subject;
            titleStart_ = code_.html.size();
        }
        code_.html += kCentered;
        Anchor(label + " - " + subject);
        code_.html += label + "</A>";
        code_.html += kParagraphEnd;
        code_.html += kCentered;
        code_.html += subject;
        code_.html += kParagraphEnd;
        sectionOpen_ = level == 5 || (level == 6 && sectionOpen_);
    }

    // A title's section runs to the next title, book or part anchor.
    void CloseTitle() {
        if (title_.empty()) return;
        const std::size_t length = code_.html.size() - titleStart_;
        if (length > largestTitleLength_) {
            largestTitleLength_ = length;
            code_.largestTitle = title_;
        }
        title_.clear();
    }

    void Anchor(const std::string& heading) {
        code_.headings.push_back(heading);
        code_.html += "<A NAME=\"" + heading + "\">";
    }

    void Article() {
        const Vocabulary& words = Words();
        std::string& html = code_.html;
        if (article_ > 0 && letter_ < 'Z' && OneIn(12)) {
            ++letter_;
        } else {
            ++article_;
            letter_ = 0;
        }
        std::string number = std::to_string(article_);
        if (letter_ != 0) number += std::string("-") + letter_;
        const bool ordinal = article_ < 10 && letter_ == 0;
        std::string id = "art" + number;
        for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

        html += kJustified;
        html += "\r\n";
        Anchor("Art. " + number + (ordinal ? words.ordinal : ""));
        html += "Art.&nbsp;" + number + (ordinal ? "<sup>o</sup>" : ".") + "</A>&nbsp;&nbsp;" + Sentence();
        Note();
        html += kParagraphEnd;

        if (OneIn(8)) {  // the wording before an amendment, struck out
            html += "<p ALIGN=\"JUSTIFY\" style=\"text-indent: 35px\"><strike><small><font face=\"Arial\">";
            html += "Art.&nbsp;" + number + ".&nbsp;&nbsp;" + Sentence() + "</font></small></strike></p>\r\n\r\n";
        }
        if (OneIn(3)) {
            const unsigned items = 2 + static_cast<unsigned>(Pick(4));
            for (unsigned i = 1; i <= items; ++i) {
                html += kJustified;
                html += "\r\n<a name=\"" + id + RomanLower(i) + "\"></a>" + Roman(i) + "&nbsp;&#150;&nbsp;";
                html += Wrapped(Any(words.objects) + (i == items ? "." : ";"));
                html += kParagraphEnd;
            }
        }
        if (OneIn(3)) {
            html += kJustified;
            html += "Pena&nbsp;&#150;&nbsp;" + Any(words.penalties);
            html += kParagraphEnd;
        }
        const std::size_t paragraphs = Pick(4);
        for (std::size_t i = 1; i <= paragraphs; ++i) {
            html += kJustified;
            if (paragraphs == 1) html += words.singleParagraph + "&nbsp;";
            else html += words.section + "&nbsp;" + std::to_string(i) + words.ordinal + "&nbsp;&nbsp;";
            html += Sentence();
            Note();
            html += kParagraphEnd;
        }
    }

    std::string Sentence() {
        const Vocabulary& words = Words();
        std::string text = Any(words.subjects) + " " + Any(words.actions) + " " + Any(words.objects);
        if (OneIn(2)) text += Any(words.tails);
        return Wrapped(text + ".");
    }

    // Now and then, the law that gave or took a wording, in a small font and linked.
    void Note() {
        if (!OneIn(4)) return;
        const Vocabulary& words = Words();
        const auto& [number, year] = Any(words.laws);
        std::string digits;
        for (const char c : number) {
            if (c != '.') digits += c;
        }
        code_.html += "\r\n<font size=\"2\"><a href=\"../LEIS/L" + digits + ".htm#art" + std::to_string(1 + Pick(9)) +
                      "\">(" + Any(words.notes) + " " + words.lawNumber + number + ", de " + year + ")</a></font>";
    }

    std::size_t target_;
    std::uint64_t state_;
    SyntheticCode code_;
    std::array<unsigned, 7> counts_{};  // headings made so far, per level
    unsigned article_ = 0;
    char letter_ = 0;  // 'A' for "Art. 12-A"
    bool sectionOpen_ = false;
    std::string title_;  // the open title, empty when none
    std::size_t titleStart_ = 0;
    std::size_t largestTitleLength_ = 0;
};

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw Failure(path.string() + ": cannot be written");
}

}  // namespace

std::size_t FullProcedureCodeSize() {
    std::error_code ec;
    const auto size = std::filesystem::file_size(
        std::filesystem::path(CODIGO_PENAL_CORPUS_DIR) / "codigo-processo-penal" / "del3689compilado.htm", ec);
    return ec ? kFallbackProcedureCodeSize : static_cast<std::size_t>(size);
}

SyntheticCode MakeSyntheticCode(std::size_t targetBytes, std::uint64_t seed) {
    return Generator(targetBytes, seed).Run();
}

void WriteDataDirectory(const std::filesystem::path& directory, std::size_t documentBytes) {
    const std::filesystem::path data = directory / kDataDirectory;
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (ec) throw Failure(data.string() + ": " + ec.message());
    const std::array<std::tuple<std::uint64_t, std::string_view, std::string_view>, 2> codes = {{
        {kPenalSeed, Code::Penal().DocumentFile(), Code::Penal().IndexFile()},
        {kProcedureSeed, Code::Procedure().DocumentFile(), Code::Procedure().IndexFile()},
    }};
    for (const auto& [seed, document, index] : codes) {
        const SyntheticCode code = MakeSyntheticCode(documentBytes, seed);
        WriteFile(data / document, code.html);
        WriteFile(data / index, code.index);
    }
}

}  // namespace cp::synthetic
