// The two real codes, imported once per run from the government's compiled
// pages in the shared corpus: the import itself, start-up to the first
// section shown, a change of code each way, the keyword search for a frequent,
// a rare and an absent word, the longest title's section with marks, with
// accents counted and ignored, the zoom and the hiding of struck wording on
// that section in the text view, going to an article in the same and in the
// other code, to a part, and a citation's address; the parts of each code,
// and a code's load with and without them; the longest title's PDF, the
// document without its amendment notes and the copy for pasting of the
// longest title.
// Without the pages the program says so and measures nothing.
#include "app/window/form_civil.h"
#include "app/viewer/html_viewer.h"
#include "app/window/message_sink.h"
#include "app/commands/reader_tools.h"
#include "app/window/start_up.h"
#include "window_benchmark.h"
#include "import_commands.h"
#include "index/load_index.h"
#include "index/structure_tree.h"
#include "output_qt/pastable_text.h"
#include "output_qt/pdf_layout.h"
#include "output_qt/qt_text.h"
#include "reading/amendment_notes.h"
#include "reading/article_parts.h"
#include "reading/citation.h"
#include "index/index_lines.h"
#include "reading/linked_codes.h"
#include "search/mark_walk.h"
#include "search/occurrence_list.h"
#include "search/occurrence_row.h"
#include "search/search_topics.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "text/heading_level.h"
#include "text/section_html.h"
#include "text/source_record.h"
#include "window_controls.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace cp {
namespace {

using namespace test;

const std::string kPenalPage = std::string(CORPUS_DIR) + "/codigo-penal/del2848compilado.htm";
const std::string kProcedurePage = std::string(CORPUS_DIR) + "/codigo-processo-penal/del3689compilado.htm";

constexpr int kPenal = Code::Penal().Item();
constexpr int kProcedure = Code::Procedure().Item();

// The code a benchmark's argument names.
Code CodeArg(const benchmark::State& state) { return *Code::FromItem(static_cast<int>(state.range(0))); }

// "pena" stands in most articles; "bullying" only in the heading and text of
// one article of the Código Penal; the third word stands nowhere.
constexpr std::string_view kFrequentWord = "pena";
constexpr std::string_view kRareWord = "bullying";
constexpr std::string_view kAbsentWord = "astronauta";

bool PagesPresent() {
    return std::filesystem::is_regular_file(kPenalPage) && std::filesystem::is_regular_file(kProcedurePage);
}

std::filesystem::path ScratchPath(std::string_view name) {
    return std::filesystem::temp_directory_path() /
           ("codigo-penal-real-bench-" + std::to_string(getpid()) + "-" + std::string(name));
}

void RemoveDirectory(const std::filesystem::path& directory) {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

// Both pages into `target` through the importer's own command, quietly.
void ImportBothPages(const std::filesystem::path& target) {
    // The importer writes into an existing folder only.
    std::filesystem::create_directories(target.parent_path());
    const std::vector<std::string> args = {kPenalPage, kProcedurePage, "-q", "--destino", target.string()};
    std::ostringstream out, err;
    if (RunImportCommand(args, out, err) != 0) throw Failure("the import failed: " + err.str());
}

// A program directory holding the imported codes, made once for the run and
// removed at its end, and a store that has read them.
struct RealCodes {
    RealCodes() : directory(ScratchPath("data")), store(directory.string() + "/") {
        std::filesystem::create_directories(directory);  // the importer writes into an existing parent
        ImportBothPages(directory / kDataDirectory);
        store.LoadDocuments();
        for (Code code : Code::All()) longestTitle[code.Slot()] = LongestTitle(code);
    }
    ~RealCodes() { RemoveDirectory(directory); }
    RealCodes(const RealCodes&) = delete;
    RealCodes& operator=(const RealCodes&) = delete;

    // Makes the item's document current, as a change of code does.
    void Select(Code code) {
        StructureTree Indice;
        LoadIndex(store, code, Indice);
    }

    std::filesystem::path directory;
    DocumentStore store;
    std::array<std::string, 2> longestTitle;  // the "TÍTULO" heading with the longest section, per code

private:
    std::string LongestTitle(Code code) {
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
        if (longest.empty()) throw Failure("no title in the imported code");
        return longest;
    }
};

RealCodes& Codes() {
    static RealCodes codes;
    return codes;
}

void BM_Import(benchmark::State& state) {
    const std::filesystem::path scratch = ScratchPath("import");
    for (auto _ : state) {
        state.PauseTiming();
        RemoveDirectory(scratch);
        state.ResumeTiming();
        ImportBothPages(scratch / kDataDirectory);
    }
    RemoveDirectory(scratch);
    const auto pageBytes = std::filesystem::file_size(kPenalPage) + std::filesystem::file_size(kProcedurePage);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pageBytes));
}

void BM_StartUpToFirstSectionShown(benchmark::State& state) {
    QuietMessages messages;
    const std::string& appPath = Codes().store.AppPath;
    for (auto _ : state) {
        DocumentStore store(appPath);
        store.LoadDocuments();
        TformCivil form(store, messages);
        form.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(HtmlOf(form)->document()->characterCount());
    }
    DocumentStore store(appPath);
    store.LoadDocuments();
    TformCivil form(store, messages);
    state.counters["headings"] = static_cast<double>(form.Indice().Size());
}

// The main window over the imported codes, on screen with its first section.
struct ShownWindow {
    ShownWindow() : store(Codes().store.AppPath), form((store.LoadDocuments(), store), messages) {
        form.show();
        QCoreApplication::processEvents();
    }
    QuietMessages messages;
    DocumentStore store;
    TformCivil form;
};

// From the other code to the item's, the way back untimed.
void BM_CodeChange(benchmark::State& state) {
    const int item = static_cast<int>(state.range(0));
    ShownWindow shown;
    TformCivil& form = shown.form;
    QComboBox& cCodigo = *CodeListOf(form);
    for (auto _ : state) {
        state.PauseTiming();
        cCodigo.setCurrentIndex(1 - item);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        cCodigo.setCurrentIndex(item);
        QCoreApplication::processEvents();
    }
    state.counters["headings"] = static_cast<double>(form.Indice().Size());
}

// The first change to the Código de Processo Penal in a run, which also finds
// what a code's first load finds once (its parts and links): beside
// BM_CodeChange/1, a later change.
void BM_FirstCodeChange(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownWindow>();
        QComboBox& cCodigo = *CodeListOf(shown->form);
        state.ResumeTiming();
        cCodigo.setCurrentIndex(1);
        QCoreApplication::processEvents();
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}

// The links of a code, found once, when the code is first loaded, into the
// parts of both codes (BM_BuildCodeParts): to be set beside a code change.
void BM_LinkCode(benchmark::State& state) {
    const Code code = CodeArg(state);
    RealCodes& codes = Codes();
    const std::array<CodeParts, Code::kCount> parts = {BuildCodeParts(codes.store.PenalHtml),
                                                       BuildCodeParts(codes.store.ProcedureHtml)};
    const std::string& document = codes.store.Document(code);
    std::size_t links = 0;
    for (auto _ : state) {
        const LinkedCode linked =
            LinkCode(code, document, [&](Code of) -> const CodeParts& { return parts[of.Slot()]; });
        links = linked.links.links.size();
        benchmark::DoNotOptimize(linked.shown.size());
    }
    state.counters["links"] = static_cast<double>(links);
}

void BM_SearchTopics(benchmark::State& state, std::string_view word, MatchOptions options) {
    RealCodes& codes = Codes();
    codes.Select(CodeArg(state));
    StructureTree result;
    for (auto _ : state) benchmark::DoNotOptimize(SearchTopics(codes.store, CodeArg(state), word, result, {}, options));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(codes.store.CurrentHtml.size()));
    state.counters["found_headings"] = static_cast<double>(result.Size());
    state.SetLabel(std::string(word));
}

// What a list of the occurrences of `word` in the code of the benchmark's
// argument is made of: the headings its search lists, the code's parts.
struct Listing {
    Listing(benchmark::State& state, std::string_view word)
        : code(Selected(state)),
          index(ReadIndexFile(IndexFilePath(Codes().store, code))),
          lines(SplitIndexLines(index)),
          document(Codes().store.CurrentHtml),
          found(CollectMatchingLines(document, lines, word)),
          parts(BuildCodeParts(document)) {}
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    // The benchmark's code, made the current one.
    static Code Selected(benchmark::State& state) {
        Codes().Select(CodeArg(state));
        return CodeArg(state);
    }

    const Code code;
    const std::string index;
    const std::vector<std::string_view> lines;
    const std::string_view document;
    const std::vector<std::string_view> found;
    const CodeParts parts;
};

// The list of occurrences of "a", tens of thousands of rows in the Código de
// Processo Penal: what the window does before its first slice of rows (the
// walk's sections and the list's start), and the whole list, which the
// window builds in slices of its own.
void BM_OccurrenceList(benchmark::State& state, OccurrenceList::Building building) {
    const Listing listing(state, "a");
    std::size_t rows = 0;
    for (auto _ : state) {
        ListedSections sections(listing.document, listing.found, "a", {});
        const OccurrenceList list(sections, listing.document, listing.parts, building);
        rows = list.Size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The start of the list of a frequent word as the window makes it: the
// sections cut from the cuts of the code that the library keeps for the run.
void BM_OccurrenceListStartOfKeptCuts(benchmark::State& state) {
    const Listing listing(state, kFrequentWord);
    SectionCuts cuts(listing.document, false);
    // As an earlier search of the code has left them.
    ListedSections earlier(cuts, listing.found, kFrequentWord, {});
    for (std::size_t heading = 0; heading < earlier.Size(); ++heading) earlier.Section(heading);
    for (auto _ : state) {
        ListedSections sections(cuts, listing.found, kFrequentWord, {});
        const OccurrenceList list(sections, listing.document, listing.parts, OccurrenceList::Building::Later);
        benchmark::DoNotOptimize(list.Size());
    }
    state.counters["listed_headings"] = static_cast<double>(listing.found.size());
}

// Every row of the list of occurrences of a frequent word as Ctrl+C copies
// it and `busca --ocorrencias` prints it: the context cut between words.
void BM_OccurrenceRows(benchmark::State& state) {
    const Listing listing(state, kFrequentWord);
    ListedSections sections(listing.document, listing.found, kFrequentWord, {});
    const OccurrenceList list(sections, listing.document, listing.parts);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (std::size_t row = 0; row < list.Size(); ++row) bytes += OccurrenceRowText(list, row, listing.code).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["rows"] = static_cast<double>(list.Size());
}

void BM_SectionHtml(benchmark::State& state, MatchOptions options) {
    RealCodes& codes = Codes();
    codes.Select(CodeArg(state));
    const std::string& title = codes.longestTitle[CodeArg(state).Slot()];
    std::size_t length = 0;
    for (auto _ : state) {
        const std::string section = SectionHtml(codes.store.CurrentHtml, title, kFrequentWord, options);
        length = section.size();
        benchmark::DoNotOptimize(section.data());
    }
    state.counters["section_bytes"] = static_cast<double>(length);
    state.SetLabel(FromCp1252(Cp1252View(title)).toStdString());
}

// The text view showing the longest title's section, laid out at its
// starting size.
class ShownLongestTitle {
public:
    explicit ShownLongestTitle(Code code) : title_(Codes().longestTitle[code.Slot()]) {
        Codes().Select(code);
        ApplyTextViewSettings(viewer);
        viewer.resize(428, 241);
        viewer.show();
        viewer.LoadHtml(Section(false));
        QCoreApplication::processEvents();
    }
    std::string Section(bool hideStruck) const {
        return SectionHtml(Codes().store.CurrentHtml, title_, {}, {.hideStruck = hideStruck});
    }
    const std::string& Title() const { return title_; }

    HtmlViewer viewer;

private:
    std::string title_;
};

// One step up and one back, each laid out again whole.
void BM_ZoomStep(benchmark::State& state) {
    ShownLongestTitle shown(CodeArg(state));
    for (auto _ : state) {
        shown.viewer.SetZoom(110);
        benchmark::DoNotOptimize(shown.viewer.document()->size());
        shown.viewer.SetZoom(100);
        benchmark::DoNotOptimize(shown.viewer.document()->size());
    }
    state.SetLabel(FromCp1252(Cp1252View(shown.Title())).toStdString());
}

// Struck wording hidden and shown again, the section reloaded in place each time.
void BM_ToggleHiding(benchmark::State& state) {
    ShownLongestTitle shown(CodeArg(state));
    shown.viewer.SetVerticalPosition(shown.viewer.MaximumVerticalPosition() / 2);
    const std::string hidden = shown.Section(true);
    const std::string whole = shown.Section(false);
    for (auto _ : state) {
        shown.viewer.ReloadHtml(hidden);
        shown.viewer.ReloadHtml(whole);
    }
    state.SetLabel(FromCp1252(Cp1252View(shown.Title())).toStdString());
}

// From the first heading of the Código Penal to the article typed; the way
// back untimed.
void BM_GoToArticle(benchmark::State& state, const char* typed) {
    ShownWindow shown;
    TformCivil& form = shown.form;
    ReaderTools& tools = *ReaderToolsOf(form);
    for (auto _ : state) {
        state.PauseTiming();
        if (CodeListOf(form)->currentIndex() != kPenal) CodeListOf(form)->setCurrentIndex(kPenal);
        form.SelectFirstTopic();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        tools.GoToArticle(FromUtf8(typed));
        QCoreApplication::processEvents();
    }
    state.SetLabel(typed);
}

// The parts of every article of the code, as a code's first load builds them.
void BM_BuildCodeParts(benchmark::State& state) {
    RealCodes& codes = Codes();
    const std::string& document = codes.store.Document(CodeArg(state));
    std::size_t parts = 0;
    for (auto _ : state) {
        const CodeParts built = BuildCodeParts(document);
        parts = 0;
        for (const Article& article : built.articles) parts += article.parts.size();
        benchmark::DoNotOptimize(parts);
    }
    state.counters["parts"] = static_cast<double>(parts);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(document.size()));
}

// A code's first load in the window: its index with, or without, its parts.
void BM_CodeLoad(benchmark::State& state) {
    const bool withParts = state.range(1) != 0;
    RealCodes& codes = Codes();
    for (auto _ : state) {
        StructureTree Indice;
        LoadIndex(codes.store, CodeArg(state), Indice);
        if (withParts) benchmark::DoNotOptimize(BuildCodeParts(codes.store.CurrentHtml).articles.size());
        benchmark::DoNotOptimize(Indice.Size());
    }
    state.SetLabel(withParts ? "with parts" : "without parts");
}

// The anchor looked for through the whole imported page of the code.
void BM_ReferenceBlock(benchmark::State& state) {
    RealCodes& codes = Codes();
    codes.Select(CodeArg(state));
    const std::vector<std::string> path = {"Art. 41"};
    for (auto _ : state) benchmark::DoNotOptimize(ReferenceBlock(CodeArg(state), path, codes.store.CurrentHtml, {31, 12, 2026}));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(codes.store.CurrentHtml.size()));
}

// Salvar em PDF of the longest title: the layout for paper and the PDF's
// bytes, up to the file's writing.
void BM_SectionPdf(benchmark::State& state) {
    RealCodes& codes = Codes();
    codes.Select(CodeArg(state));
    const std::string& title = codes.longestTitle[CodeArg(state).Slot()];
    const PdfSection section{.html = SectionHtml(codes.store.CurrentHtml, title, {}),
                             .heading = FromCp1252(Cp1252View(title)),
                             .codeName = FromCp1252(Cp1252View(CodeArg(state).Name())),
                             .sourceLine = FromCp1252(Cp1252View(ReadPageSourceLine(codes.store.DataDirectoryPath(), CodeArg(state)))),
                             .creator = QStringLiteral("Código Penal")};
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        if (!WriteSectionPdf(pdf, section)) state.SkipWithError("the PDF was not written");
        bytes = pdf.size();
    }
    state.counters["section_bytes"] = static_cast<double>(section.html.size());
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
    state.SetLabel(FromCp1252(Cp1252View(title)).toStdString());
}

// The first "Ocultar notas de alteração" of a code: its whole document
// without its amendment notes, made once and kept.
void BM_WithoutAmendmentNotes(benchmark::State& state) {
    RealCodes& codes = Codes();
    codes.Select(CodeArg(state));
    for (auto _ : state) benchmark::DoNotOptimize(WithoutAmendmentNotes(codes.store.CurrentHtml));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(codes.store.CurrentHtml.size()));
    state.counters["notes"] = static_cast<double>(AmendmentNoteStretches(codes.store.CurrentHtml).size());
}

// Copiar com referência's text of the whole longest title shown.
void BM_PastableText(benchmark::State& state) {
    ShownLongestTitle shown(CodeArg(state));
    for (auto _ : state) benchmark::DoNotOptimize(PastableViewerText(shown.viewer));
    state.SetLabel(FromCp1252(Cp1252View(shown.Title())).toStdString());
}

// The argument is the code: 0 the Código Penal, 1 the Código de Processo Penal.
void BothCodes(benchmark::internal::Benchmark* b) { b->Arg(kPenal)->Arg(kProcedure); }

BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUpToFirstSectionShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CodeChange)->Apply(BothCodes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstCodeChange)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LinkCode)->Apply(BothCodes)->Unit(benchmark::kMillisecond);
constexpr MatchOptions kAccentsCount{};
constexpr MatchOptions kAccentsIgnored{.ignoreAccents = true};

BENCHMARK_CAPTURE(BM_SearchTopics, frequent, kFrequentWord, kAccentsCount)->Apply(BothCodes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTopics, rare, kRareWord, kAccentsCount)->Apply(BothCodes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTopics, absent, kAbsentWord, kAccentsCount)->Apply(BothCodes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTopics, frequent_sem_acentos, kFrequentWord, kAccentsIgnored)
    ->Apply(BothCodes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTopics, absent_sem_acentos, kAbsentWord, kAccentsIgnored)
    ->Apply(BothCodes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SectionHtml, marked, kAccentsCount)->Apply(BothCodes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SectionHtml, marked_sem_acentos, kAccentsIgnored)->Apply(BothCodes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OccurrenceList, a_start, OccurrenceList::Building::Later)->Apply(BothCodes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OccurrenceList, a_whole, OccurrenceList::Building::AtOnce)->Apply(BothCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OccurrenceListStartOfKeptCuts)->Apply(BothCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OccurrenceRows)->Apply(BothCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStep)->Apply(BothCodes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ToggleHiding)->Apply(BothCodes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GoToArticle, same_code, "121")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GoToArticle, other_code, "CPP 41")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReferenceBlock)->Apply(BothCodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SectionPdf)->Apply(BothCodes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WithoutAmendmentNotes)->Apply(BothCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PastableText)->Apply(BothCodes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildCodeParts)->Apply(BothCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodeLoad)->ArgsProduct({{kPenal, kProcedure}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GoToArticle, part, "155, \xC2\xA7 4\xC2\xBA, I")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GoToArticle, part_other_code, "cpp 386, VII")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace cp

int main(int argc, char** argv) {
    if (!cp::PagesPresent()) {
        std::fprintf(stderr, "real_codes_benchmarks: the compiled pages are not in %s; nothing measured\n", CORPUS_DIR);
        return 0;
    }
    return cp::RunWindowBenchmarks(argc, argv);
}
