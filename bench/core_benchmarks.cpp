// The core's hot paths on synthetic codes of 1, 10 and 100 times the size of
// the full Código de Processo Penal, with one plain case-insensitive scan of
// the same document as the yardstick for the keyword search; the search and
// the marking with accents counted and ignored.
#include "bench_data.h"

#include "index/load_index.h"
#include "index/structure_tree.h"
#include "index/index_lines.h"
#include "reading/article_parts.h"
#include "search/mark_walk.h"
#include "search/occurrence_list.h"
#include "search/search_topics.h"
#include "text/cp1252.h"
#include "text/heading_level.h"
#include "text/section_html.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using cp::bench::BenchData;
using cp::bench::DataFor;
using cp::synthetic::kAbsentWord;
using cp::synthetic::kFrequentWord;

BenchData& Data(const benchmark::State& state) { return DataFor(static_cast<int>(state.range(0))); }

void CountDocumentBytes(benchmark::State& state, const BenchData& data) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.store.CurrentHtml.size()));
}

void BM_HeadingLevel(benchmark::State& state) {
    const BenchData& data = Data(state);
    for (auto _ : state) {
        int sum = 0;
        for (const std::string& heading : data.penal.headings) sum += cp::HeadingLevel(heading);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data.penal.headings.size()));
}

// Cut and marked, with accents counted or ignored.
void BM_SectionHtml(benchmark::State& state, cp::MatchOptions options) {
    const BenchData& data = Data(state);
    std::size_t length = 0;
    for (auto _ : state) {
        const std::string section =
            cp::SectionHtml(data.store.CurrentHtml, data.penal.largestTitle, kFrequentWord, options);
        length = section.size();
        benchmark::DoNotOptimize(section.data());
    }
    state.counters["section_bytes"] = static_cast<double>(length);
}

void BM_LoadIndex(benchmark::State& state) {
    BenchData& data = Data(state);
    cp::StructureTree Indice;
    for (auto _ : state) {
        cp::LoadIndex(data.store, cp::Code::Penal(), Indice);
        benchmark::DoNotOptimize(Indice.Size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data.penal.headings.size()));
}

void BM_SearchTopics(benchmark::State& state, std::string_view word, cp::MatchOptions options) {
    const BenchData& data = Data(state);
    cp::StructureTree result;
    for (auto _ : state) benchmark::DoNotOptimize(cp::SearchTopics(data.store, cp::Code::Penal(), word, result, {}, options));
    CountDocumentBytes(state, data);
    state.counters["found_headings"] = static_cast<double>(result.Size());
}

// The yardstick: one plain case-insensitive scan of the whole document, that
// is an upper-cased copy searched for every occurrence of the upper-cased
// word. The copy's buffer is reused, so that allocating and faulting in a
// fresh one does not flatter the search.
void BM_PlainScan(benchmark::State& state, std::string_view word) {
    const BenchData& data = Data(state);
    const std::string key = cp::UpperCase(word);
    std::string upper;
    std::size_t count = 0;
    for (auto _ : state) {
        upper.assign(data.store.CurrentHtml);
        cp::UpperCaseInPlace(upper);
        count = 0;
        for (std::size_t at = upper.find(key); at != std::string::npos; at = upper.find(key, at + key.size())) ++count;
        benchmark::DoNotOptimize(count);
    }
    CountDocumentBytes(state, data);
    state.counters["occurrences"] = static_cast<double>(count);
}

// The list of occurrences of a frequent word: the walk of every listed
// section's marks and a citation for each row, the parts of the code built
// once beforehand as when a code is loaded.
void BM_OccurrenceList(benchmark::State& state, std::string_view word) {
    const BenchData& data = Data(state);
    const std::string index = cp::ReadIndexFile(cp::IndexFilePath(data.store, cp::Code::Penal()));
    const std::vector<std::string_view> lines = cp::SplitIndexLines(index);
    const std::string_view document = data.store.CurrentHtml;
    const std::vector<std::string_view> found = cp::CollectMatchingLines(document, lines, word);
    const cp::CodeParts parts = cp::BuildCodeParts(document);
    std::size_t rows = 0;
    for (auto _ : state) {
        cp::ListedSections sections(document, found, word, {});
        const cp::OccurrenceList list(sections, document, parts);
        rows = list.Size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// Sizes as multiples of the full Código de Processo Penal.
void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1)->Arg(10)->Arg(100); }

BENCHMARK(BM_HeadingLevel)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
constexpr cp::MatchOptions kAccentsCount{};
constexpr cp::MatchOptions kAccentsIgnored{.ignoreAccents = true};

BENCHMARK_CAPTURE(BM_SectionHtml, marked, kAccentsCount)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SectionHtml, marked_sem_acentos, kAccentsIgnored)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadIndex)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTopics, frequent, kFrequentWord, kAccentsCount)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTopics, absent, kAbsentWord, kAccentsCount)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTopics, frequent_sem_acentos, kFrequentWord, kAccentsIgnored)
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTopics, absent_sem_acentos, kAbsentWord, kAccentsIgnored)
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond);
constexpr cp::MatchOptions kWholeWords{.wholeWords = true};
BENCHMARK_CAPTURE(BM_SearchTopics, frequent_palavras_inteiras, kFrequentWord, kWholeWords)
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTopics, absent_palavras_inteiras, kAbsentWord, kWholeWords)
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OccurrenceList, frequent, kFrequentWord)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OccurrenceList, letter_a, std::string_view("a"))->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainScan, frequent, kFrequentWord)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainScan, absent, kAbsentWord)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
