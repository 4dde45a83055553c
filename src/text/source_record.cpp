#include "source_record.h"

#include "cp1252.h"
#include "document_store.h"
#include "failure.h"
#include "percent_encoding.h"
#include "trim.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <map>
#include <filesystem>

namespace cp {
namespace {

// Each code's page in the record, in the order of the codes.
constexpr std::array<std::optional<CodeSource> SourceRecord::*, Code::kCount> kSources = {&SourceRecord::penal,
                                                                                        &SourceRecord::procedure};
// A code's keys begin with its document's name: "cpenal.sha256".
std::string_view KeyPrefix(Code code) {
    const std::string_view document = code.DocumentFile();
    return document.substr(0, document.find('.') + 1);
}

constexpr std::string_view kSampleText = "texto de demonstra\xE7\xE3o, n\xE3o \xE9 o texto oficial da lei";

bool AllOf(std::string_view text, auto predicate) {
    return !text.empty() && std::all_of(text.begin(), text.end(), predicate);
}


int Number(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// "2025-10-27", a day that exists.
bool IsIsoDate(std::string_view date) {
    if (!(date.size() == 10 && date[4] == '-' && date[7] == '-' && AllOf(date.substr(0, 4), IsAsciiDigit) &&
          AllOf(date.substr(5, 2), IsAsciiDigit) && AllOf(date.substr(8, 2), IsAsciiDigit)))
        return false;
    const std::chrono::year_month_day day{std::chrono::year(Number(date.substr(0, 4))),
                                          std::chrono::month(static_cast<unsigned>(Number(date.substr(5, 2)))),
                                          std::chrono::day(static_cast<unsigned>(Number(date.substr(8, 2))))};
    return day.ok();
}

bool HasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

// "15.229/2025": the number as the page writes it (at most six digits, as
// an act's), a slash, the year.
bool IsLaw(std::string_view law) {
    const std::size_t slash = law.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view number = law.substr(0, slash);
    return AllOf(number, [](char c) { return IsAsciiDigit(c) || c == '.'; }) && IsAsciiDigit(number.front()) &&
           std::count_if(number.begin(), number.end(), IsAsciiDigit) <= 6 &&
           law.size() - slash - 1 == 4 && AllOf(law.substr(slash + 1), IsAsciiDigit);
}

void AppendCode(std::string& text, std::string_view prefix, const CodeSource& source) {
    const auto line = [&](std::string_view key, std::string_view value) {
        text.append(prefix).append(key).append("=").append(value).append("\n");
    };
    line("arquivo", source.file);
    line("tamanho", std::to_string(source.size));
    line("sha256", source.sha256);
    line("data", source.date);
    if (!source.law.empty()) line("lei", source.law);
    if (!source.lawDate.empty()) line("lei_data", source.lawDate);
}

[[noreturn]] void Reject(std::size_t lineNumber, std::string_view why) {
    throw Failure("linha " + std::to_string(lineNumber) + ": " + std::string(why));
}

void SetField(CodeSource& source, std::string_view key, std::string_view value, std::size_t lineNumber) {
    if (key == "arquivo") {
        if (value.empty() || value.find_first_of("/\\") != std::string_view::npos) Reject(lineNumber, "nome de arquivo inválido");
        source.file = value;
    } else if (key == "tamanho") {
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), source.size);
        if (error != std::errc() || end != value.data() + value.size()) Reject(lineNumber, "tamanho inválido");
    } else if (key == "sha256") {
        if (value.size() != 64 || !AllOf(value, [](char c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f'); }))
            Reject(lineNumber, "sha256 inválido");
        source.sha256 = value;
    } else if (key == "data") {
        if (!IsIsoDate(value)) Reject(lineNumber, "data inválida (use AAAA-MM-DD)");
        source.date = value;
    } else if (key == "lei") {
        if (!IsLaw(value)) Reject(lineNumber, "lei inválida (use NÚMERO/ANO)");
        source.law = value;
    } else if (key == "lei_data") {
        if (!IsIsoDate(value)) Reject(lineNumber, "data da lei inválida (use AAAA-MM-DD)");
        source.lawDate = value;
    } else {
        Reject(lineNumber, "chave desconhecida");
    }
}

CodeSource& Slot(std::optional<CodeSource>& source) {
    if (!source) source.emplace();
    return *source;
}

void RequireComplete(const std::optional<CodeSource>& source, std::string_view document) {
    if (source && (source->file.empty() || source->sha256.empty() || source->date.empty()))
        throw Failure("faltam arquivo, sha256 ou data de " + std::string(document));
}

// "2025-10-27" -> "27/10/2025".
std::string ShownDate(std::string_view iso) {
    return std::string(iso.substr(8, 2)) + "/" + std::string(iso.substr(5, 2)) + "/" + std::string(iso.substr(0, 4));
}

// "; última alteração: Lei nº 15.229, de 2025", the law's day where known.
std::string LatestChange(const CodeSource& source) {
    const std::size_t slash = source.law.find('/');
    if (slash == std::string::npos) return {};
    return "; \xFAltima altera\xE7\xE3o: Lei n\xBA " + source.law.substr(0, slash) + ", de " +
           (source.lawDate.empty() ? source.law.substr(slash + 1) : ShownDate(source.lawDate));
}

std::string CodeLine(const CodeSource& source) {
    return "texto compilado: p\xE1gina de " + ShownDate(source.date) + LatestChange(source);
}

// The data directory's origem.txt; none when it is missing, unreadable or
// malformed.
std::optional<SourceRecord> ReadSourceRecord(const std::string& dataDirectory) {
    std::string text, cause;
    if (!ReadFileBytes((std::filesystem::path(dataDirectory) / kSourceRecordFile).string(), text, cause))
        return std::nullopt;
    try {
        return ParseSourceRecord(text);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace

std::string RecordedFileName(std::string_view name) { return PercentEncoded(name, "\\"); }

std::string FormatSourceRecord(const SourceRecord& record) {
    std::string text = "# Origem dos textos: codigo-penal-texto origem mostra este arquivo.\n";
    if (record.sample) text += "amostra=sim\n";
    for (const Code code : Code::All())
        if (const std::optional<CodeSource>& source = record.Of(code)) AppendCode(text, KeyPrefix(code), *source);
    return text;
}

SourceRecord ParseSourceRecord(std::string_view text) {
    SourceRecord record;
    std::size_t lineNumber = 0;
    std::map<std::string_view, std::size_t> firstLineOf;  // key -> line
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = TrimControls(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) Reject(lineNumber, "falta \"=\"");
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (HasControl(value)) Reject(lineNumber, "caractere de controle no valor");
        if (key == "amostra") {
            if (value != "sim") Reject(lineNumber, "amostra só pode ser \"sim\"");
            record.sample = true;
        } else {
            const auto codes = Code::All();
            const auto keyed = std::find_if(codes.begin(), codes.end(),
                                            [&](Code code) { return key.starts_with(KeyPrefix(code)); });
            if (keyed == codes.end()) Reject(lineNumber, "chave desconhecida");
            SetField(Slot(record.Of(*keyed)), key.substr(KeyPrefix(*keyed).size()), value, lineNumber);
        }
        // A second value would silently win over the first.
        if (const auto [first, isFirst] = firstLineOf.emplace(key, lineNumber); !isFirst)
            Reject(lineNumber, "chave repetida (já na linha " + std::to_string(first->second) + ")");
    }
    for (const Code code : Code::All()) RequireComplete(record.Of(code), code.DocumentFile());
    return record;
}

const std::optional<CodeSource>& SourceRecord::Of(Code code) const {
    return this->*kSources[code.Slot()];
}

std::optional<CodeSource>& SourceRecord::Of(Code code) {
    return this->*kSources[code.Slot()];
}

std::vector<std::string> SourceLines(const SourceRecord& record) {
    std::vector<std::string> lines;
    for (const Code code : Code::All()) {
        const std::string_view name = code.Name();
        const std::optional<CodeSource>& source = record.Of(code);
        if (source) lines.push_back(std::string(name) + ": " + CodeLine(*source));
        else if (record.sample) lines.push_back(std::string(name) + ": amostra: " + std::string(kSampleText));
    }
    return lines;
}

std::vector<std::string> ReadSourceLines(const std::string& dataDirectory) {
    const std::optional<SourceRecord> record = ReadSourceRecord(dataDirectory);
    return record ? SourceLines(*record) : std::vector<std::string>();
}

std::string PageSourceLine(const SourceRecord& record, Code code) {
    const std::optional<CodeSource>& source = record.Of(code);
    if (source)
        return "Texto compilado de " + ShownDate(source->date) + ", planalto.gov.br" + LatestChange(*source) +
               ". N\xE3o substitui o publicado no DOU.";
    return record.sample ? "Amostra: " + std::string(kSampleText) : std::string();
}

std::string ReadPageSourceLine(const std::string& dataDirectory, Code code) {
    const std::optional<SourceRecord> record = ReadSourceRecord(dataDirectory);
    return record ? PageSourceLine(*record, code) : std::string();
}

}  // namespace cp
