// The commands know the window only as their ReaderContext: over a context of
// the test's own, with no window, they print and lay out what its session shows.
#include "app/commands/laid_out_print_command.h"
#include "app/commands/paper_section.h"
#include "app/window/reader_context.h"
#include "app_test_support.h"
#include "output_fakes.h"
#include "output_qt/print_section.h"
#include "text/section_html.h"

#include <QAction>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace cp::test {
namespace {

// The session and the library over the small codes; the services give
// today's section, or a past day's document the test sets.
class TestContext : public ReaderContext {
public:
    explicit TestContext(DocumentStore& store) : library_(store) {}

    QWidget& Window() override { return window_; }
    ReaderSession& Session() const override { return session_; }
    CodeLibrary& Library() const override { return library_; }
    MessageSink& Messages() override { return messages; }
    OutputSeams& Output() override { return output_; }
    SearchResults& Results() override { throw std::logic_error("no search in these tests"); }
    void ShowCode(Code code) override { session_.SetCode(code); }
    void EndSearch() override { session_.SetSearch(std::nullopt); }
    void RunAskedSearch() override {}
    MatchOptions FindOptions() const override { return {.hideStruck = Reading().hideStruck}; }
    std::size_t OccurrencesInOtherCode() override { return 0; }
    std::string_view ReadingHtml() const override { return library_.ReadingHtml(*ShownCode(), Reading()); }
    std::string ViewerSectionOf(const std::string& heading) const override {
        return SectionHtml(ReadingHtml(), heading, {}, FindOptions());
    }
    std::string ShownSectionFormattingOf(const std::string&) const override { return {}; }
    std::string PastDocument(std::string_view) const override { return pastDocument; }
    std::string DayReference() override { return {}; }
    void PlaceAboveText(QWidget&, QWidget&) override {}
    void PlaceBelowText(QWidget&, QWidget&) override {}

    RecordingMessages messages;
    FakeClipboard clipboard;
    StubOpener opener;
    FakePrinter printer;
    std::string pastDocument;

private:
    QWidget window_;
    mutable ReaderSession session_;
    mutable CodeLibrary library_;
    OutputSeams output_{clipboard, opener, printer};
};

class ReaderContextTest : public testing::Test {
protected:
    void SetUp() override {
        WriteCodes(directory, PenalSample(), ProcedureSample());
        store.AppPath = directory.AppPath();
        store.LoadDocuments();
        context.ShowCode(Code::Procedure());
    }

    ProgramDirectoryFixture directory;
    DocumentStore store;
    TestContext context{store};
};

TEST_F(ReaderContextTest, ThePaperSectionIsTodaysAsReadOrThePastDaysDocument) {
    const std::string heading = ProcedureSample().headings[1];
    const std::string today(context.Library().Document(Code::Procedure()));
    const std::string past = AnchorOf(heading) + "<p>Texto de outro dia</p>\n";
    struct Case {
        const char* name;
        bool hideStruck;
        std::string pastDocument;
        std::string html;
    };
    const Case cases[] = {
        {"today", false, "", SectionHtml(today, heading, {}, {})},
        {"today, struck wording hidden", true, "", SectionHtml(today, heading, {}, {.hideStruck = true})},
        {"a past day", false, past, SectionHtml(past, heading, {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context.Session().SetReading({.hideStruck = c.hideStruck});
        context.pastDocument = c.pastDocument;
        const PdfSection section = PaperSectionOf(context, heading);
        EXPECT_FALSE(c.html.empty());
        EXPECT_EQ(section.html, c.html);
        EXPECT_EQ(section.heading, FromCp1252(Cp1252View(heading)));
        EXPECT_EQ(section.codeName, QStringLiteral("Código de Processo Penal"));
    }
}

TEST_F(ReaderContextTest, ImprimirDiagramadoPrintsTheHeadingTheSessionShows) {
    new LaidOutPrintCommand(context);
    QAction* print = context.Window().findChild<QAction*>("printLaidOut");
    ASSERT_TRUE(print);

    print->trigger();
    EXPECT_EQ(context.printer.steps, QStringList({"dialog"}));
    EXPECT_EQ(context.messages.errors, QStringList({PrintFailureMessage()}));

    context.printer.steps.clear();
    context.messages.errors.clear();
    context.Session().ShowHeading({ProcedureSample().headings[0]});
    print->trigger();
    EXPECT_EQ(context.printer.steps, QStringList({"dialog", "paper " + QGuiApplication::applicationDisplayName()}));
    EXPECT_TRUE(context.printer.pdf.data().startsWith("%PDF"));
    EXPECT_TRUE(context.messages.errors.isEmpty());
}

}  // namespace
}  // namespace cp::test
