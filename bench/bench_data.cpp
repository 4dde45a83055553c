#include "bench_data.h"

#include "index/load_index.h"
#include "index/structure_tree.h"
#include "text/failure.h"

#include <map>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

namespace cp::bench {
namespace {

std::filesystem::path DirectoryFor(int multiple) {
    return std::filesystem::temp_directory_path() /
           ("codigo-penal-bench-" + std::to_string(getpid()) + "-" + std::to_string(multiple) + "x");
}

std::string WithSeparator(const std::filesystem::path& directory) {
    return directory.string() + static_cast<char>(std::filesystem::path::preferred_separator);
}

}  // namespace

BenchData::BenchData(int multiple) : directory(DirectoryFor(multiple)), store(WithSeparator(directory)) {
    const std::size_t bytes = static_cast<std::size_t>(multiple) * synthetic::FullProcedureCodeSize();
    penal = synthetic::MakeSyntheticCode(bytes, synthetic::kPenalSeed);
    synthetic::WriteDataDirectory(directory, bytes);
    store.LoadDocuments();
    if (store.PenalHtml != penal.html) throw Failure("the written penal code differs from the generated one");
    StructureTree Indice;
    LoadIndex(store, Code::Penal(), Indice);
    // The store holds the document now; one copy is enough.
    penal.html.clear();
    penal.html.shrink_to_fit();
}

BenchData::~BenchData() {
    std::error_code ec;
    std::filesystem::remove_all(directory, ec);
}

BenchData& DataFor(int multiple) {
    static std::map<int, std::unique_ptr<BenchData>> cache;
    std::unique_ptr<BenchData>& data = cache[multiple];
    if (!data) data = std::make_unique<BenchData>(multiple);
    return *data;
}

}  // namespace cp::bench
