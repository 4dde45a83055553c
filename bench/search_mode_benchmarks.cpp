// A search from the find dialog's button to its outcome on screen, with both
// codes the size of the full Código de Processo Penal: for a frequent word
// up to the first result shown with the expression marked; for a word found
// nowhere up to the full index back after the not-found message.
#include "app/dialogs/find_dialog.h"
#include "app/window/form_civil.h"
#include "app/dialogs/form_status.h"
#include "app/viewer/html_viewer.h"
#include "app/window/message_sink.h"
#include "app/window/start_up.h"
#include "window_benchmark.h"
#include "synthetic/synthetic_code.h"
#include "text/document_store.h"
#include "window_controls.h"
#include "output_qt/qt_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

namespace cp {
namespace {

using namespace test;

// Answers every message box at once, counting them.
class CountingMessages : public MessageSink {
public:
    void ShowError(QWidget*, const QString& text) override {
        if (text != QStringLiteral("Palavra chave não encontrada")) std::fprintf(stderr, "%s\n", qPrintable(text));
        ++errors;
    }
    void ShowStartupError(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }

    int errors = 0;
};

// Adds up how long a window is on screen.
class ShownTime : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) shownSince_.start();
        if (event->type() == QEvent::Hide && shownSince_.isValid()) {
            nanoseconds += shownSince_.nsecsElapsed();
            shownSince_.invalidate();
        }
        return false;
    }

    qint64 nanoseconds = 0;

private:
    QElapsedTimer shownSince_;
};

const std::string& AppPath() {
    static QTemporaryDir directory;
    static const std::string appPath = [] {
        synthetic::WriteDataDirectory(directory.path().toStdString(), synthetic::FullProcedureCodeSize());
        return directory.path().toStdString() + "/";
    }();
    return appPath;
}

void BM_FindToOutcomeShown(benchmark::State& state, std::string_view word) {
    CountingMessages messages;
    DocumentStore store(AppPath());
    store.LoadDocuments();
    TformCivil form(store, messages);
    TformStatus status;
    form.SetStatusForm(status);
    ShownTime statusShown;
    status.installEventFilter(&statusShown);
    form.show();
    QCoreApplication::processEvents();
    const QString find = FromUtf8(word);

    QPushButton& bFind = *ButtonOf(form, "bFind");
    FindDialog& findDialog = *FindDlgOf(form);
    const HtmlViewer& html = *HtmlOf(form);

    for (auto _ : state) {
        state.PauseTiming();
        if (form.InSearchMode()) bFind.click();
        bFind.click();
        findDialog.textField->setText(find);
        QCoreApplication::processEvents();
        state.ResumeTiming();

        findDialog.findButton->click();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(html.document()->characterCount());
    }

    const auto iterations = static_cast<double>(state.iterations());
    state.counters["status_shown_ms"] = static_cast<double>(statusShown.nanoseconds) / 1e6 / iterations;
    state.counters["messages"] = messages.errors / iterations;
    state.counters["headings"] = static_cast<double>(form.Indice().Size());
    int results = 0;
    for (QTreeWidgetItemIterator it(DisplayTreeOf(form)); *it; ++it) ++results;
    state.counters["shown_headings"] = results;
}
BENCHMARK_CAPTURE(BM_FindToOutcomeShown, frequent, synthetic::kFrequentWord)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FindToOutcomeShown, absent, synthetic::kAbsentWord)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace cp

int main(int argc, char** argv) {
    return cp::RunWindowBenchmarks(argc, argv);
}
