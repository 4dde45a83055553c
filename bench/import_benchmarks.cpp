// The importer and the data check on synthetic codes of 1, 10 and 100 times
// the size of the full Código de Processo Penal: both must grow linearly.
#include "bench_data.h"

#include "code_import.h"
#include "data_check.h"
#include "text/cp1252.h"
#include "text/section_html.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>

namespace {

using cp::bench::DataFor;

// A synthetic document made into a page the importer takes: its anchors out,
// the decree of the Código de Processo Penal named, and the code's last article.
std::string ImportablePage(const std::string& html) {
    std::string page;
    page.reserve(html.size());
    std::size_t from = 0;
    for (std::size_t at = html.find(cp::kAnchorStart); at != std::string::npos; at = html.find(cp::kAnchorStart, from)) {
        page.append(html, from, at - from);
        from = html.find(cp::kAnchorEnd, at) + cp::kAnchorEnd.size();
    }
    page.append(html, from);
    const std::string decree = cp::Utf8ToCp1252("DECRETO-LEI Nº 9.999");
    page.replace(page.find(decree), decree.size(), cp::Utf8ToCp1252("DECRETO-LEI Nº 3.689"));
    page.insert(page.rfind("<p ALIGN=\"CENTER\">"), "<p>Art. 811. Esta lei entra em vigor na data da publica\xE7\xE3o.</p>\r\n");
    return page;
}

const std::string& PageFor(int multiple) {
    static std::map<int, std::string> pages;
    auto found = pages.find(multiple);
    if (found == pages.end()) found = pages.emplace(multiple, ImportablePage(DataFor(multiple).store.ProcedureHtml)).first;
    return found->second;
}

void BM_ImportCodePage(benchmark::State& state) {
    const std::string& page = PageFor(static_cast<int>(state.range(0)));
    std::size_t headings = 0;
    for (auto _ : state) {
        const cp::ImportedCode imported = cp::ImportCodePage(page, true);
        headings = imported.headings.size();
        benchmark::DoNotOptimize(imported.document.data());
    }
    state.counters["headings"] = static_cast<double>(headings);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}

void BM_CheckDataDirectory(benchmark::State& state) {
    const cp::bench::BenchData& data = DataFor(static_cast<int>(state.range(0)));
    const std::string directory = data.store.DataDirectoryPath();
    std::size_t problems = 0;
    for (auto _ : state) problems = cp::CheckDataDirectory(directory).size();
    state.counters["problems"] = static_cast<double>(problems);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(data.store.PenalHtml.size() + data.store.ProcedureHtml.size()));
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1)->Arg(10)->Arg(100); }

BENCHMARK(BM_ImportCodePage)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckDataDirectory)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
