// The earlier wordings of both real codes, imported once per run from the
// compiled and non-compiled pages of the shared corpus: reading both
// wordings files as start-up does, and Texto em... on each code's longest
// title, rebuilt alone and shown in the text view, and compared with today's:
// today's section read off the code's parts, which the library keeps.
// Without the pages it measures nothing.
#include "app/viewer/html_viewer.h"
#include "import_commands.h"
#include "index/load_index.h"
#include "index/structure_tree.h"
#include "library/code_library.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "text/heading_level.h"
#include "text/section_html.h"
#include "window_benchmark.h"
#include "wordings/section_on_date.h"
#include "wordings/wordings_file.h"

#include <filesystem>
#include <sstream>

#include <unistd.h>

namespace cp {
namespace {

const std::string kCorpus = CORPUS_DIR;
const std::string kPages[4] = {kCorpus + "/codigo-penal/del2848compilado.htm",
                               kCorpus + "/codigo-processo-penal/del3689compilado.htm",
                               kCorpus + "/codigo-penal/alt/kewbson-cp.conteudo.del2848.htm",
                               kCorpus + "/codigo-processo-penal/alt/kewbson-cpp.conteudo.del3689.htm"};
constexpr CalendarDay kDay{2018, 3, 10};

struct ImportedData {
    ImportedData() : library(store), directory(std::filesystem::temp_directory_path() / ("codigo-penal-wordings-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(directory);
        const std::string data = (directory / kDataDirectory).string();
        const std::vector<std::string> args = {kPages[0], kPages[1], "--redacoes", kPages[2], kPages[3],
                                               "--atos",  ACT_TABLE, "-q", "--destino", data};
        std::ostringstream out, err;
        if (RunImportCommand(args, out, err) != 0) throw Failure("the import failed: " + err.str());
        store.AppPath = directory.string() + "/";
        store.LoadDocuments();
        wordings = LoadWordings(data);
    }
    ~ImportedData() {
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }

    // The code's "TÍTULO" heading with the longest section, as a stretch of the code's parts.
    SectionParts LongestTitleSection(Code code) {
        StructureTree Indice;
        LoadIndex(store, code, Indice);
        std::string longest;
        std::size_t longestSize = 0;
        for (const StructureTree::Node& node : Indice.Nodes()) {
            if (HeadingLevel(node.text) != 2) continue;
            const std::size_t size = SectionHtml(store.CurrentHtml, node.text, {}).size();
            if (size > longestSize) {
                longest = node.text;
                longestSize = size;
            }
        }
        return library.SectionOf(code, longest, {});
    }

    DocumentStore store;
    CodeLibrary library;
    std::filesystem::path directory;
    DataWordings wordings;
};

ImportedData& Data() {
    static ImportedData data;
    return data;
}

void BM_ReadBothWordingsFiles(benchmark::State& state) {
    const std::string directory = (Data().directory / kDataDirectory).string();
    for (auto _ : state) benchmark::DoNotOptimize(LoadWordings(directory));
}
BENCHMARK(BM_ReadBothWordingsFiles)->Unit(benchmark::kMillisecond);

void BM_TextOnDateOfTheLongestTitle(benchmark::State& state) {
    const Code code = *Code::FromItem(static_cast<int>(state.range(0)));
    const SectionParts section = Data().LongestTitleSection(code);
    for (auto _ : state) benchmark::DoNotOptimize(BuildSectionOnDate(*Data().wordings.Of(code), section, kDay));
}
BENCHMARK(BM_TextOnDateOfTheLongestTitle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CompareTheLongestTitleWithToday(benchmark::State& state) {
    const Code code = *Code::FromItem(static_cast<int>(state.range(0)));
    const SectionParts section = Data().LongestTitleSection(code);
    for (auto _ : state) benchmark::DoNotOptimize(SectionComparisonHtml(*Data().wordings.Of(code), section, kDay));
}
BENCHMARK(BM_CompareTheLongestTitleWithToday)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TextOnDateOfTheLongestTitleShown(benchmark::State& state) {
    const Code code = *Code::FromItem(static_cast<int>(state.range(0)));
    const SectionParts section = Data().LongestTitleSection(code);
    HtmlViewer viewer;
    viewer.resize(800, 600);
    ApplyTextViewSettings(viewer);
    for (auto _ : state) {
        viewer.LoadHtml(BuildSectionOnDate(*Data().wordings.Of(code), section, kDay).html);
        benchmark::DoNotOptimize(viewer.document()->size());
    }
}
BENCHMARK(BM_TextOnDateOfTheLongestTitleShown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cp

int main(int argc, char** argv) {
    for (const std::string& page : cp::kPages) {
        if (!std::filesystem::is_regular_file(page)) {
            std::fprintf(stderr, "wordings_benchmarks: the pages are not in %s; nothing measured\n", CORPUS_DIR);
            return 0;
        }
    }
    return cp::RunWindowBenchmarks(argc, argv);
}
