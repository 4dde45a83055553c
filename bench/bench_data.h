#pragma once

#include "synthetic/synthetic_code.h"
#include "text/document_store.h"

#include <filesystem>

namespace cp::bench {

// One synthetic data set: a data directory of both codes in a temporary
// directory, read into the store, with the penal code current. Made once per
// size for the whole run and removed at its end.
struct BenchData {
    explicit BenchData(int multiple);
    ~BenchData();
    BenchData(const BenchData&) = delete;
    BenchData& operator=(const BenchData&) = delete;

    std::filesystem::path directory;
    synthetic::SyntheticCode penal;  // the penal code's headings and largest title
    DocumentStore store;
};

// The data set of `multiple` times the size of the full Código de Processo Penal.
BenchData& DataFor(int multiple);

}  // namespace cp::bench
