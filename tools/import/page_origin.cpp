#include "page_origin.h"

#include "control_codes.h"
#include "page_text.h"
#include "sha256.h"
#include "text/cp1252.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "text/file_errors.h"
#include "wordings/acts.h"


#include <chrono>
#include <filesystem>
#include <cstdio>
#include <tuple>

namespace fs = std::filesystem;

namespace cp {
namespace {


// The abbreviations of "número" the pages write after "Lei n".
constexpr std::string_view kNumberMarks[] = {"\xBA", "\xB0", "o.", "o", ".\xBA", "."};

struct LawCitation {
    int year = 0;
    long long number = 0;
    std::string text;  // "15.229/2025"
};

// The citation whose "Lei n" stands at `at`, if the text there is one.
// Throws Failure, naming it, for one whose number or year is out of bounds.
std::optional<LawCitation> ReadCitation(std::string_view text, std::size_t at, int latestYear) {
    std::string_view rest = text.substr(at + 5);
    bool marked = false;
    for (std::string_view mark : kNumberMarks) {
        if (rest.starts_with(mark)) {
            rest.remove_prefix(mark.size());
            marked = true;
            break;
        }
    }
    if (!marked) return std::nullopt;
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    std::size_t length = 0;
    while (length < rest.size() && (IsAsciiDigit(rest[length]) || rest[length] == '.')) ++length;
    std::string_view number = rest.substr(0, length);
    while (number.ends_with('.')) number.remove_suffix(1);
    if (number.empty() || !IsAsciiDigit(number.front())) return std::nullopt;
    rest.remove_prefix(length);
    if (!rest.starts_with(", de ")) return std::nullopt;
    rest.remove_prefix(5);
    rest = rest.substr(0, std::min(rest.find_first_of("),;"), std::size_t{30}));

    // The year is the last run of four digits in the date: "2025", "14.6.1995".
    Act act;
    act.kind = "Lei";
    act.number = number;
    for (std::size_t i = 0; i < rest.size();) {
        std::size_t end = i;
        while (end < rest.size() && IsAsciiDigit(rest[end])) ++end;
        if (end - i == kLongestYear) act.date.year = std::stoi(std::string(rest.substr(i, kLongestYear)));
        act.dateUnreadable = act.dateUnreadable || end - i > kLongestYear;
        i = end == i ? i + 1 : end;
    }
    if (act.date.year == 0 && !act.dateUnreadable) return std::nullopt;
    if (const std::optional<std::string> problem = ActOutOfBounds(act, latestYear))
        throw Failure("\"" + Cp1252ToUtf8(text.substr(at, rest.data() + rest.size() - text.data() - at)) + "\": " + *problem);
    LawCitation citation;
    citation.year = act.date.year;
    for (char c : number) {
        if (IsAsciiDigit(c)) citation.number = citation.number * 10 + (c - '0');
    }
    citation.text = std::string(number) + "/" + std::to_string(citation.year);
    return citation;
}

}  // namespace

std::string PageFileDate(const std::string& path) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    const std::chrono::system_clock::time_point when =
        error ? std::chrono::system_clock::now()
              : std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(written));
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(when)};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()));
    return text;
}

std::string NewestLawCited(std::string_view page, int latestYear) {
    const std::string text = PlainText(page);
    std::optional<LawCitation> newest;
    for (std::size_t at = text.find("Lei n"); at != std::string::npos; at = text.find("Lei n", at + 5)) {
        const std::optional<LawCitation> citation = ReadCitation(text, at, latestYear);
        if (citation && (!newest || std::tie(citation->year, citation->number) > std::tie(newest->year, newest->number)))
            newest = citation;
    }
    return newest ? newest->text : std::string();
}

CodeSource DescribePage(const std::string& path, std::string_view bytes, std::string_view page) {
    CodeSource source;
    source.file = RecordedFileName(fs::path(path).filename().string());
    source.size = bytes.size();
    source.sha256 = Sha256Hex(bytes);
    source.date = PageFileDate(path);
    source.law = NewestLawCited(page, LatestActYear(source.date).value_or(kEarliestActYear));
    return source;
}

std::string SourceRecordText(const std::vector<ImportedCode>& codes) {
    SourceRecord record;
    for (const ImportedCode& code : codes) record.Of(*code.code) = code.origin;
    return FormatSourceRecord(record);
}

std::vector<DataProblem> CheckSourceRecord(const std::string& directory) {
    const fs::path path = fs::path(directory) / kSourceRecordFile;
    // A name that leads nowhere (a link loop, a closed directory) is a
    // problem; only a missing file is none.
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) return {};
    if (error) return {{std::string(kSourceRecordFile), 0, "não pode ser lido: " + FileErrorCause(error)}};
    std::string text, cause;
    if (!ReadFileBytes(path.string(), text, cause)) return {{std::string(kSourceRecordFile), 0, "não pode ser lido: " + cause}};
    std::vector<DataProblem> problems = CheckControlCodes(kSourceRecordFile, text);
    try {
        ParseSourceRecord(text);
    } catch (const Failure& failure) {
        problems.push_back({std::string(kSourceRecordFile), 0, failure.what()});
    }
    return problems;
}

}  // namespace cp
