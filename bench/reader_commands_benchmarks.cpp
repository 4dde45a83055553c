// The main window over both real codes and their earlier wordings, imported
// once per run from the shared corpus: a search for a frequent word with the
// list of occurrences open, up to its last row and counts; following a link
// of the text; Texto em... on the Código Penal's longest title. Without the
// pages it measures nothing.
#include "app/dialogs/find_dialog.h"
#include "app/window/form_civil.h"
#include "app/viewer/html_viewer.h"
#include "app/dialogs/occurrence_panel.h"
#include "app/commands/reader_tools.h"
#include "app/window/tree_copy.h"
#include "app/commands/wording_commands.h"
#include "window_benchmark.h"
#include "import_commands.h"
#include "output_qt/qt_text.h"
#include "text/document_store.h"
#include "text/failure.h"
#include "text/heading_level.h"
#include "text/section_html.h"
#include "window_controls.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace cp {
namespace {

using namespace test;

const std::string kCorpus = CORPUS_DIR;
const std::vector<std::string> kPages = {kCorpus + "/codigo-penal/del2848compilado.htm",
                                         kCorpus + "/codigo-processo-penal/del3689compilado.htm",
                                         kCorpus + "/codigo-penal/alt/kewbson-cp.conteudo.del2848.htm",
                                         kCorpus + "/codigo-processo-penal/alt/kewbson-cpp.conteudo.del3689.htm"};

bool PagesPresent() {
    for (const std::string& page : kPages)
        if (!std::filesystem::is_regular_file(page)) return false;
    return true;
}

// A program directory with both codes and their wordings, removed at the end of the run.
struct ImportedCodes {
    ImportedCodes()
        : directory(std::filesystem::temp_directory_path() / ("codigo-penal-commands-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(directory);
        const std::vector<std::string> args = {kPages[0], kPages[1], "--redacoes", kPages[2], kPages[3],
                                               "-q", "--destino", (directory / kDataDirectory).string()};
        std::ostringstream out, err;
        if (RunImportCommand(args, out, err) != 0) throw Failure("the import failed: " + err.str());
    }
    ~ImportedCodes() {
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
    std::string AppPath() const { return directory.string() + "/"; }

    std::filesystem::path directory;
};

const ImportedCodes& Codes() {
    static ImportedCodes codes;
    return codes;
}

struct ShownWindow {
    ShownWindow() : store(Codes().AppPath()), form((store.LoadDocuments(), store), messages) {
        form.show();
        QCoreApplication::processEvents();
    }
    QuietMessages messages;
    DocumentStore store;
    TformCivil form;
};

void ProcessEventsUntil(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// From the find dialog's button to the list of occurrences complete, its
// counts and the other code's included; leaving search mode untimed.
void BM_FrequentWordSearchWithTheListOpen(benchmark::State& state) {
    ShownWindow shown;
    TformCivil& form = shown.form;
    QPushButton& bFind = *ButtonOf(form, "bFind");
    FindDialog& findDialog = *FindDlgOf(form);
    OccurrencePanel& panel = *OccurrencePanelOf(form);
    ActionOf(form, "occurrences")->setChecked(true);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        if (form.InSearchMode()) bFind.click();
        bFind.click();
        findDialog.textField->setText(QStringLiteral("pena"));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        findDialog.findButton->click();
        ProcessEventsUntil([&] { return panel.Complete(); });
    }
}
BENCHMARK(BM_FrequentWordSearchWithTheListOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first heading of the Código Penal whose section holds a link of the
// text, and that link's address.
QString FirstProgramLink(TformCivil& form, QTreeWidgetItem*& heading) {
    QTreeWidget& tree = *DisplayTreeOf(form);
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        tree.setCurrentItem(*it);
        for (QTextBlock block = HtmlOf(form)->document()->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QString href = fragment.fragment().charFormat().anchorHref();
                if (href.startsWith(QStringLiteral("remissao:"))) {
                    heading = *it;
                    return href;
                }
            }
    }
    throw Failure("no link in the Código Penal");
}

// From a click on the link to the part it cites shown and selected; the way back untimed.
void BM_FollowLink(benchmark::State& state) {
    ShownWindow shown;
    TformCivil& form = shown.form;
    QTreeWidgetItem* heading = nullptr;
    const QUrl link(FirstProgramLink(form, heading));
    ReaderTools& tools = *ReaderToolsOf(form);
    for (auto _ : state) {
        state.PauseTiming();
        DisplayTreeOf(form)->setCurrentItem(heading);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        tools.FollowProgramLink(link);
        QCoreApplication::processEvents();
    }
    state.SetLabel(link.toString().toStdString());
}
BENCHMARK(BM_FollowLink)->Unit(benchmark::kMillisecond)->UseRealTime();

// Texto em... on the Código Penal's longest title, a day not shown before
// each time (as many as would outgrow any cache of a few), back to the law in
// force untimed.
void BM_TextOnDateOfTheLongestTitle(benchmark::State& state) {
    ShownWindow shown;
    TformCivil& form = shown.form;
    QTreeWidgetItem* longest = nullptr;
    std::size_t longestSize = 0;
    for (QTreeWidgetItemIterator it(DisplayTreeOf(form)); *it; ++it) {
        const std::string heading = HeadingOf(**it);
        if (HeadingLevel(heading) != 2) continue;
        const std::size_t size = SectionHtml(shown.store.PenalHtml, heading, {}).size();
        if (size > longestSize) {
            longest = *it;
            longestSize = size;
        }
    }
    DisplayTreeOf(form)->setCurrentItem(longest);
    QCoreApplication::processEvents();
    WordingCommands& wordings = *WordingCommandsOf(form);
    int day = 0;
    for (auto _ : state) {
        wordings.ShowTextOn({2010, 1, 1 + day});
        QCoreApplication::processEvents();
        state.PauseTiming();
        day = (day + 1) % 28;
        wordings.ShowCurrentText();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(FromCp1252(Cp1252View(HeadingOf(*longest))).toStdString());
}
BENCHMARK(BM_TextOnDateOfTheLongestTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace cp

int main(int argc, char** argv) {
    if (!cp::PagesPresent()) {
        std::fprintf(stderr, "no pages in %s: nothing measured\n", CORPUS_DIR);
        return 0;
    }
    return cp::RunWindowBenchmarks(argc, argv);
}
