/*
 * Runs the compare command in-process on directories of imported data and checks its status,
 * output and error text: 0 for no difference, 1 for differences, 2 for a call it can't carry out.
 * One fixture imports the pages once for its suite under three names, "real", "editado" and
 * "reescrito", and its tests read these without changing them. The order in the set-up matters,
 * since the page strings are edited in place between the imports. Without the corpus the fixture's
 * tests skip, while the usage test at the end still runs.
 */
#include "compare_command.h"
#include "corpus_pages.h"
#include "import_commands.h"
#include "temp_directory.h"
#include "text/cp1252.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cp {
namespace {

struct CompareRun {
    int status;
    std::string out;
    std::string err;
};

// Puts the command's name in front of `args`, so a caller gives just what follows it. An option
// that has to stand before the name can't be tested through here.
CompareRun Compare(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    std::vector<std::string> line = {"comparar"};
    line.insert(line.end(), args.begin(), args.end());
    const int status = RunCompareCommand(line, out, err);
    return {status, out.str(), err.str()};
}

// `from` replaced by `to` at its first occurrence behind `landmark`.
void ReplaceBehind(std::string& page, std::string_view landmark, std::string_view from, std::string_view to) {
    // The search starts at the landmark's first character. If the landmark is absent, `at` becomes
    // npos too, so the landmark is asserted first to name the right cause. A failed ASSERT returns
    // from this helper alone: the page stays as it was and the caller goes on.
    const std::size_t at = page.find(from, page.find(landmark));
    ASSERT_NE(page.find(landmark), std::string::npos) << landmark;
    ASSERT_NE(at, std::string::npos) << from;
    page.replace(at, from.size(), to);
}

// The real pages imported into one directory; edited copies of them, made
// here, into another: Art. 121's wording, Art. 155's epigraph, a new Art.
// 154-C, and the last lettered article of a run, Art. 3º-F of the Código de
// Processo Penal, taken out.
class CompareRealCodesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string penal = ReadCorpusFile(kPenalPage);
        std::string procedure = ReadCorpusFile(kProcedurePage);
        // Leaving `directory_` null is the signal by which SetUp() skips the tests.
        if (penal.empty() || procedure.empty()) return;
        directory_ = new TempDirectory;
        Import(penal, procedure, "real");

        ReplaceBehind(penal, "Art. 121. Matar alguem:", "de seis a vinte anos", "de sete a vinte anos");
        ReplaceBehind(penal, "DO FURTO", "</i>Furto</font>", "</i>Furto simples</font>");
        ReplaceBehind(penal, "Art. 154-B.", "<p ALIGN=\"CENTER\"><strong><font face=\"Arial\">T\xCDTULO II<br>",
                      "<p>Art. 154-C. Artigo novo.</p>\r\n<p ALIGN=\"CENTER\"><strong><font face=\"Arial\">T\xCDTULO II<br>");
        // Goes from the article's anchor back to the "<p " that opens its paragraph; the erase
        // then ends at the "<p " of the next title's paragraph, so the title stays.
        const std::size_t removedAt = procedure.rfind("<p ", procedure.find("<a name=\"art3f\">"));
        const std::size_t nextTitle = procedure.find("<a name=\"livroitituloii\">", removedAt);
        procedure.erase(removedAt, procedure.rfind("<p ", nextTitle) - removedAt);
        Import(penal, procedure, "editado");
        // `penal` and `procedure` carry the edits by now, so the pages are read again.
        // OtherForms() looks for Windows-1252 bytes and so runs before the conversion to UTF-8.
        Import(Cp1252ToUtf8(OtherForms(ReadCorpusFile(kPenalPage))), ReadCorpusFile(kProcedurePage), "reescrito");
    }

    // The page as another copy writes it: ordinals of paragraphs with the
    // degree sign, "n\xBA" with a raised o, hyphens for the en dashes, no
    // blank before a note.
    static std::string OtherForms(std::string page) {
        std::string result;
        for (std::size_t i = 0; i < page.size(); ++i) {
            const char c = page[i];
            // The § must stand within the four bytes before the ordinal: in "§ 1º" it is three
            // back, while "Art. 1º" has none there and keeps its º. Without a § find() gives npos,
            // which is not below i, and i > 3 keeps i - 4 from wrapping round.
            if (c == '\xBA' && i > 0 && page[i - 1] >= '0' && page[i - 1] <= '9' && i > 3 && page.find('\xA7', i - 4) < i) {
                result += '\xB0';
            } else if (c == '\xBA' && i > 0 && page[i - 1] == 'n') {
                result += "<sup>o</sup>";
            } else if (c == '\x96') {
                result += '-';
            } else if (c == ' ' && page.compare(i, 6, " (Reda") == 0) {
                continue;
            } else {
                result += c;
            }
        }
        return result;
    }
    static void TearDownTestSuite() {
        delete directory_;
        directory_ = nullptr;
    }
    void SetUp() override {
        if (!directory_) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
    }

    // The pages go to a sibling of the data directory, so Data(name) is kept apart from the
    // sources.
    static void Import(const std::string& penal, const std::string& procedure, const std::string& name) {
        const std::vector<std::string> args = {directory_->Write(name + "-pages/del2848compilado.htm", penal),
                                               directory_->Write(name + "-pages/del3689compilado.htm", procedure),
                                               "--destino", Data(name), "-q"};
        std::ostringstream out, err;
        ASSERT_EQ(RunImportCommand(args, out, err), 0) << err.str();
    }
    static std::string Data(const std::string& name) { return (directory_->Path() / name).string(); }

    static TempDirectory* directory_;
};

TempDirectory* CompareRealCodesTest::directory_ = nullptr;

TEST_F(CompareRealCodesTest, ReportsExactlyTheEditsAndExitsWithOne) {
    const CompareRun run = Compare({Data("real"), Data("editado")});
    EXPECT_EQ(run.status, 1) << run.err;
    // The first directory is the old state, so Art. 154-C, found just in the second, counts as
    // included. Up to six unchanged words frame a change and "..." marks a cut: "Furto" opens its
    // text and has none in front. The line for Art. 155 shows the new epigraph.
    EXPECT_EQ(run.out,
              "Código Penal\n"
              "  artigo incluído: Art. 154-C\n"
              "  artigo alterado: Art. 121 - Homicídio simples\n"
              "    ... Matar alguem: Pena - reclusão, de [-seis-]{+sete+} a vinte anos. Caso de diminuição ...\n"
              "  artigo alterado: Art. 155 - Furto simples\n"
              "    Furto {+simples+} Art. 155 - Subtrair, para si ...\n"
              "Código de Processo Penal\n"
              "  artigo excluído: Art. 3º-F\n"
              "Código Penal: 2 artigos alterados, 1 incluído, 0 excluídos\n"
              "Código de Processo Penal: 0 artigos alterados, 0 incluídos, 1 excluído\n");
}

TEST_F(CompareRealCodesTest, ReportsNothingForADirectoryAgainstItself) {
    const CompareRun run = Compare({Data("real"), Data("real")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Código Penal: 0 artigos alterados, 0 incluídos, 0 excluídos\n"
              "Código de Processo Penal: 0 artigos alterados, 0 incluídos, 0 excluídos\n");
}

TEST_F(CompareRealCodesTest, ReportsNothingForACopyThatDiffersOnlyInForm) {
    const CompareRun run = Compare({Data("real"), Data("reescrito")});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out,
              "Código Penal: 0 artigos alterados, 0 incluídos, 0 excluídos\n"
              "Código de Processo Penal: 0 artigos alterados, 0 incluídos, 0 excluídos\n");
}

TEST_F(CompareRealCodesTest, PrintsOnlyTheSummaryWhenAsked) {
    const CompareRun run = Compare({"--resumo", Data("real"), Data("editado")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "Código Penal: 2 artigos alterados, 1 incluído, 0 excluídos\n"
              "Código de Processo Penal: 0 artigos alterados, 0 incluídos, 1 excluído\n");
}

// Calls the command directly, because --bruto stands before its name here.
TEST_F(CompareRealCodesTest, KeepsWindows1252WithBruto) {
    std::ostringstream out, err;
    const std::vector<std::string> args = {"--bruto", "comparar", "--resumo", Data("real"), Data("editado")};
    EXPECT_EQ(RunCompareCommand(args, out, err), 1);
    // The literals are split because a hex escape takes in the hex digits that follow it, and "d"
    // is one.
    EXPECT_EQ(out.str(),
              "C\xF3" "digo Penal: 2 artigos alterados, 1 inclu\xED" "do, 0 exclu\xED" "dos\n"
              "C\xF3" "digo de Processo Penal: 0 artigos alterados, 0 inclu\xED" "dos, 1 exclu\xED" "do\n");
}

TEST(CompareCommand, ExitsWithTwoOnBadUsageOrAnUnreadableDirectory) {
    TempDirectory empty;
    // The cases are no directory, one, three, an unknown option, a directory that exists but is
    // empty, and one that doesn't exist.
    const std::vector<std::vector<std::string>> cases = {
        {}, {"um"}, {"um", "dois", "tres"}, {"--desconhecida", "um", "dois"},
        {empty.Path().string(), empty.Path().string()}, {empty.Path().string(), "/nao/existe"}};
    for (const std::vector<std::string>& args : cases) {
        const CompareRun run = Compare(args);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(run.err.empty());
    }
}

}  // namespace
}  // namespace cp
