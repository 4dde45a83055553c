#pragma once

#include "text/code.h"
#include "text/document_store.h"
#include "text/source_record.h"
#include "wordings/wording_chains.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace cp {

// The wordings of each code in the data directory (Code::WordingsFile),
// written by the import. A text file, Windows-1252, one record a line, fields split by tabs:
//   redacoes VERSION CODE
//   origem FILE SIZE SHA256 DATE        the page the wordings came from
//   ato KIND NUMBER WRITTEN YEAR MONTH DAY PUBLICATION IN_FORCE PROMULGATION
//   artigo NUMBER LETTERS ID LABEL      in the order of their numbers
//   parte ID CITATION
//   redacao CHANGE ACT FLAGS TEXT...    a field per paragraph
// VERSION is kWordingsFormatVersion; the origem record comes second, its
// fields those of CodeSource, DATE as "2025-10-27". CHANGE is o, n, i, r or
// u (original, new wording, inclusion, revocation, renumbering); ACT the
// act's line number among the ato lines from 0, or "-"; FLAGS holds "s" when
// struck, "v" when vetoed and "p" when promulgated after an overridden veto,
// or "-". YEAR, MONTH and DAY are 0 where the notes give no more; an act
// keeps ActOutOfBounds's bounds, its latest year the one after DATE. The
// act's publication, entry into force and promulgation of overridden vetoes
// are DD/MM/AAAA, or "-" where the table of acts gives none (version 3).
inline constexpr int kWordingsFormatVersion = 3;

std::string WriteWordingsFile(const CodeWordings& wordings, const CodeSource& page);

// Throws Failure (UTF-8 message naming the line) for a file that is not one
// of the wordings of code `code`: another version of the format, the other
// code's wordings ("redações do outro código"), articles out of order, an
// act out of bounds. `page`, when given, receives the origem record.
CodeWordings ReadWordingsFile(std::string_view text, Code code, CodeSource* page = nullptr);

// Both codes' wordings as a data directory holds them.
struct DataWordings {
    std::array<std::optional<CodeWordings>, Code::kCount> codes;  // none: no wordings were imported
    const CodeWordings* Of(Code code) const { return codes[code.Slot()] ? &*codes[code.Slot()] : nullptr; }
};

// Reads the wordings files of `directory`. A missing file is no wordings;
// an unreadable one, or one ReadWordingsFile refuses, throws Failure naming
// its path.
DataWordings LoadWordings(const std::string& directory);

}  // namespace cp
