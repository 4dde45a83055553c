#include "text/code.h"

#include <array>

namespace cp {
namespace {

struct CodeFacts {
    std::string_view document;
    std::string_view index;
    std::string_view wordings;
    std::string_view name;
    std::string_view abbreviation;
    std::string_view citation;
    std::string_view decreeNumber;
    int decreeYear;
    std::string_view pageAddress;
    std::string_view pageFile;
};

constexpr std::array<CodeFacts, Code::kCount> kCodes = {{
    {"cpenal.htm", "cpenal.idx", "cpenal.red", "C\xF3" "digo Penal", "CP",
     "C\xF3" "digo Penal (Decreto-Lei n\xBA 2.848, de 7 de dezembro de 1940)", "2.848", 1940,
     "https://www.planalto.gov.br/ccivil_03/decreto-lei/del2848compilado.htm", "del2848.htm"},
    {"cpropenal.htm", "cpropenal.idx", "cpropenal.red", "C\xF3" "digo de Processo Penal", "CPP",
     "C\xF3" "digo de Processo Penal (Decreto-Lei n\xBA 3.689, de 3 de outubro de 1941)", "3.689", 1941,
     "https://www.planalto.gov.br/ccivil_03/decreto-lei/Del3689Compilado.htm", "del3689.htm"},
}};

}  // namespace

std::string_view Code::DocumentFile() const { return kCodes[Slot()].document; }
std::string_view Code::IndexFile() const { return kCodes[Slot()].index; }
std::string_view Code::WordingsFile() const { return kCodes[Slot()].wordings; }
std::string_view Code::Name() const { return kCodes[Slot()].name; }
std::string_view Code::Abbreviation() const { return kCodes[Slot()].abbreviation; }
std::string_view Code::Citation() const { return kCodes[Slot()].citation; }
std::string_view Code::DecreeNumber() const { return kCodes[Slot()].decreeNumber; }
int Code::DecreeYear() const { return kCodes[Slot()].decreeYear; }
std::string_view Code::PageAddress() const { return kCodes[Slot()].pageAddress; }
std::string_view Code::PageFile() const { return kCodes[Slot()].pageFile; }

}  // namespace cp
