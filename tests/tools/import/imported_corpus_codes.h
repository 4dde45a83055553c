#pragma once

#include "code_import.h"
#include "corpus_pages.h"

#include <memory>

namespace cp {

// Both codes imported from the corpus once per test program.
struct ImportedCorpusCodes {
    std::unique_ptr<ImportedCode> penal;
    std::unique_ptr<ImportedCode> procedure;
};

// Null when the corpus is not there.
inline const ImportedCorpusCodes* CorpusCodes() {
    static const std::unique_ptr<ImportedCorpusCodes> codes = [] {
        const std::string penal = ReadCorpusFile(kPenalPage);
        const std::string procedure = ReadCorpusFile(kProcedurePage);
        if (penal.empty() || procedure.empty()) return std::unique_ptr<ImportedCorpusCodes>();
        return std::make_unique<ImportedCorpusCodes>(ImportedCorpusCodes{
            std::make_unique<ImportedCode>(ImportCodePage(penal)),
            std::make_unique<ImportedCode>(ImportCodePage(procedure))});
    }();
    return codes.get();
}

}  // namespace cp
