// The main window with both codes the size of the full Código de Processo
// Penal: from reading the documents to the first section on screen, and a
// change of code.
#include "app/window/form_civil.h"
#include "app/viewer/html_viewer.h"
#include "app/window/message_sink.h"
#include "app/window/start_up.h"
#include "window_benchmark.h"
#include "synthetic/synthetic_code.h"
#include "text/document_store.h"
#include "window_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace cp {
namespace {

using namespace test;

// A program directory with both synthetic codes, made once for the run.
const std::string& AppPath() {
    static QTemporaryDir directory;
    static const std::string appPath = [] {
        synthetic::WriteDataDirectory(directory.path().toStdString(), synthetic::FullProcedureCodeSize());
        return directory.path().toStdString() + "/";
    }();
    return appPath;
}

void BM_StartUpToFirstSectionShown(benchmark::State& state) {
    QuietMessages messages;
    for (auto _ : state) {
        DocumentStore store(AppPath());
        store.LoadDocuments();
        TformCivil form(store, messages);
        form.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(HtmlOf(form)->document()->characterCount());
    }
    DocumentStore store(AppPath());
    store.LoadDocuments();
    TformCivil form(store, messages);
    state.counters["headings"] = static_cast<double>(form.Indice().Size());
    state.counters["document_bytes"] = static_cast<double>(store.PenalHtml.size());
}
BENCHMARK(BM_StartUpToFirstSectionShown)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CodeChange(benchmark::State& state) {
    QuietMessages messages;
    DocumentStore store(AppPath());
    store.LoadDocuments();
    TformCivil form(store, messages);
    form.show();
    QCoreApplication::processEvents();
    QComboBox& cCodigo = *CodeListOf(form);
    int item = 0;
    for (auto _ : state) {
        item = 1 - item;
        cCodigo.setCurrentIndex(item);
        QCoreApplication::processEvents();
    }
    state.counters["headings"] = static_cast<double>(form.Indice().Size());
}
BENCHMARK(BM_CodeChange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace cp

int main(int argc, char** argv) {
    return cp::RunWindowBenchmarks(argc, argv);
}
