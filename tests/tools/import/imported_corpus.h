#pragma once

#include "code_import.h"
#include "corpus_pages.h"

#include <memory>
#include <string>
#include <vector>

// Both codes of the shared corpus as the importer makes them, the Código
// Penal first; null when the corpus is not there.
inline std::unique_ptr<std::vector<cp::ImportedCode>> ImportCorpusCodes() {
    const std::string penal = ReadCorpusFile(kPenalPage);
    const std::string procedure = ReadCorpusFile(kProcedurePage);
    if (penal.empty() || procedure.empty()) return nullptr;
    auto codes = std::make_unique<std::vector<cp::ImportedCode>>();
    codes->push_back(cp::ImportCodePage(penal));
    codes->push_back(cp::ImportCodePage(procedure));
    return codes;
}
