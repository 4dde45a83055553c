#include "code_pages.h"

#include "text/cp1252.h"

#include <string>

namespace cp {
namespace {

// The title and the header, where the page names its decree.
constexpr std::size_t kHeaderLines = 40;

const CodeDescription kPenal{Code::Penal(), "Código Penal", "2848", "361"};
const CodeDescription kProcedure{Code::Procedure(), "Código de Processo Penal", "3689", "811"};

}  // namespace

const CodeDescription& PenalCode() { return kPenal; }
const CodeDescription& ProcedureCode() { return kProcedure; }

const CodeDescription* IdentifyCode(const std::vector<TextLine>& lines) {
    std::string header;
    for (std::size_t i = 0; i < lines.size() && i < kHeaderLines; ++i) {
        for (char c : lines[i].text) {
            if (c != '.') header += c;
        }
        header += '\n';
    }
    header = UpperCase(header);
    const bool penal = header.find("DEL" + std::string(kPenal.number)) != std::string::npos ||
                       header.find("DECRETO-LEI NO " + std::string(kPenal.number)) != std::string::npos ||
                       header.find("DECRETO-LEI N\xBA " + std::string(kPenal.number)) != std::string::npos;
    const bool procedure = header.find("DEL" + std::string(kProcedure.number)) != std::string::npos ||
                           header.find("DECRETO-LEI NO " + std::string(kProcedure.number)) != std::string::npos ||
                           header.find("DECRETO-LEI N\xBA " + std::string(kProcedure.number)) != std::string::npos;
    if (penal == procedure) return nullptr;
    return penal ? &kPenal : &kProcedure;
}

}  // namespace cp
