#pragma once

#include "text/code.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// "origem.txt" in the data directory says where each code's text came from.
// Plain ASCII "key=value" lines; '#' opens a comment line. Keys are the
// document's name without ".htm" and a dot: "cpenal.arquivo", "cpenal.data".
// The sample says "amostra=sim" instead.
inline constexpr std::string_view kSourceRecordFile = "origem.txt";

// The page one code was imported from.
struct CodeSource {
    std::string file;      // the page's file name, without directories, as RecordedFileName gives it
    std::uint64_t size = 0;
    std::string sha256;    // 64 lower-case hex digits
    std::string date;      // when the page was taken, "2025-10-27"
    std::string law;       // the newest amending law cited, "15.229/2025"; may be empty
    std::string lawDate;   // that law's date as the table of acts gives it, "2025-10-21"; may be empty
};

struct SourceRecord {
    bool sample = false;
    std::optional<CodeSource> penal;      // cpenal.htm
    std::optional<CodeSource> procedure;  // cpropenal.htm
    const std::optional<CodeSource>& Of(Code code) const;  // penal or procedure
    std::optional<CodeSource>& Of(Code code);
};

// A page's file name as the data files record it: every byte that is not
// printable ASCII (a tab or a line end in the name, the bytes of its accented
// letters) and '%' and '\\' as %XX, so that the name is one field of one
// line whatever it holds.
std::string RecordedFileName(std::string_view name);

std::string FormatSourceRecord(const SourceRecord& record);

// Throws Failure (a UTF-8 Portuguese message naming the line) for a line that is not
// "key=value", an unknown or repeated key, a malformed value (a day that does
// not exist, a control character) or a code left incomplete.
SourceRecord ParseSourceRecord(std::string_view text);

// One line per code, in the order of the code list, in Windows-1252, naming
// the code: "Código Penal: texto compilado: página de 27/10/2025; última
// alteração: Lei nº 15.229, de 2025" (with the law's day where known).
std::vector<std::string> SourceLines(const SourceRecord& record);

// SourceLines of the data directory's origem.txt; nothing when the file is
// missing, unreadable or malformed.
std::vector<std::string> ReadSourceLines(const std::string& dataDirectory);

// What a printed page of code `code` says of its text, Windows-1252: "Texto compilado de
// 27/10/2025, planalto.gov.br; última alteração: Lei nº 15.229, de 2025.
// Não substitui o publicado no DOU.", the
// sample's line for the sample, empty when the record does not name the code.
std::string PageSourceLine(const SourceRecord& record, Code code);

// PageSourceLine from the data directory's origem.txt; empty when the file is
// missing, unreadable or malformed.
std::string ReadPageSourceLine(const std::string& dataDirectory, Code code);

}  // namespace cp
