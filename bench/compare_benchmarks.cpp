// comparar on the two real codes, imported in memory from the government's
// compiled pages in the shared corpus at run time: an import against itself,
// against the page with four edits, and against the page with the word "de"
// changed everywhere, which changes nearly every article. Without the pages
// the program says so and measures nothing.
#include "code_comparison.h"
#include "code_import.h"
#include "text/document_store.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace cp {
namespace {

const std::array<std::string, 2> kPages = {std::string(CORPUS_DIR) + "/codigo-penal/del2848compilado.htm",
                                           std::string(CORPUS_DIR) + "/codigo-processo-penal/del3689compilado.htm"};

std::string Replaced(std::string page, std::string_view from, std::string_view to, std::size_t times) {
    for (std::size_t at = page.find(from); at != std::string::npos && times > 0; at = page.find(from, at + to.size()), --times)
        page.replace(at, from.size(), to);
    return page;
}

using Codes = std::array<ImportedCode, 2>;

struct Versions {
    Codes real, fewEdits, everyArticle;
};

Codes ImportAll(const std::array<std::string, 2>& pages) { return {ImportCodePage(pages[0]), ImportCodePage(pages[1])}; }

void Compare(benchmark::State& state, const Codes& before, const Codes& after) {
    std::size_t changed = 0;
    for (auto _ : state) {
        changed = 0;
        for (std::size_t code = 0; code < 2; ++code) {
            const CodeChanges changes =
                CompareCode(before[code].document, before[code].index, after[code].document, after[code].index);
            changed += changes.changedArticles.size() + changes.addedArticles.size() + changes.removedArticles.size();
        }
        benchmark::DoNotOptimize(changed);
    }
    state.counters["articles_changed"] = static_cast<double>(changed);
}

}  // namespace
}  // namespace cp

int main(int argc, char** argv) {
    std::array<std::string, 2> pages;
    for (std::size_t i = 0; i < 2; ++i) {
        std::string cause;
        if (!cp::ReadFileBytes(cp::kPages[i], pages[i], cause)) {
            std::printf("compare_benchmarks: %s: %s; nothing measured\n", cp::kPages[i].c_str(), cause.c_str());
            return 0;
        }
    }
    static cp::Versions versions;
    versions.real = cp::ImportAll(pages);
    versions.fewEdits = cp::ImportAll({cp::Replaced(pages[0], "de seis a vinte anos", "de sete a vinte anos", 1),
                                       cp::Replaced(pages[1], "O juiz", "A ju\xEDza", 4)});
    versions.everyArticle = cp::ImportAll({cp::Replaced(pages[0], " de ", " do ", std::string::npos),
                                           cp::Replaced(pages[1], " de ", " do ", std::string::npos)});
    benchmark::RegisterBenchmark("BM_CompareBothCodes/identical", [](benchmark::State& state) {
        cp::Compare(state, versions.real, versions.real);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CompareBothCodes/few_edits", [](benchmark::State& state) {
        cp::Compare(state, versions.real, versions.fewEdits);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CompareBothCodes/every_article", [](benchmark::State& state) {
        cp::Compare(state, versions.real, versions.everyArticle);
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
