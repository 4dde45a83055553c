#include "corpus_pages.h"
#include "import_commands.h"
#include "temp_directory.h"
#include "texto_fixture.h"
#include "wordings_command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cp::texto {
namespace {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun Redacoes(const std::string& data, const std::vector<std::string>& operands) {
    std::vector<std::string> args = {"--dados", data, "redacoes"};
    args.insert(args.end(), operands.begin(), operands.end());
    std::ostringstream out, err;
    const int status = RunRedacoes(args, out, err);
    return {status, out.str(), err.str()};
}

// Both codes imported from the corpus with their non-compiled pages.
class WordingsCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (ReadCorpusFile(kPenalWordingPage).empty() || ReadCorpusFile(kPenalPage).empty()) return;
        directory_ = new TempDirectory;
        const std::vector<std::string> args = {kPenalPage, kProcedurePage, "--redacoes", kPenalWordingPage,
                                               kProcedureWordingPage, "--destino", Data(), "-q"};
        std::ostringstream out, err;
        ASSERT_EQ(RunImportCommand(args, out, err), 0) << err.str();
    }
    static void TearDownTestSuite() {
        delete directory_;
        directory_ = nullptr;
    }
    void SetUp() override {
        if (!directory_) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
    }
    static std::string Data() { return (directory_->Path() / "dados").string(); }
    static TempDirectory* directory_;
};

TempDirectory* WordingsCommandTest::directory_ = nullptr;

TEST_F(WordingsCommandTest, PrintsEachWordingOldestFirstWithItsActOnALineOfItsOwn) {
    const CommandRun run = Redacoes(Data(), {"art. 157, § 3º"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t original = run.out.find("Redação original (1940)\n§ 3º");
    const std::size_t first = run.out.find("Lei nº 8.072, de 25/07/1990 — nova redação\n");
    const std::size_t second = run.out.find("Lei nº 9.426, de 1996 (data incerta) — nova redação\n");
    const std::size_t third = run.out.find("Lei nº 13.654, de 2018");
    EXPECT_EQ(original, 0u) << run.out;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_NE(third, std::string::npos) << run.out;
}

TEST_F(WordingsCommandTest, PrintsThePartAsItReadOnTheDay) {
    EXPECT_NE(Redacoes(Data(), {"--em", "10/03/2018", "75"}).out.find("superior a 30 (trinta) anos"), std::string::npos);
    const CommandRun in2021 = Redacoes(Data(), {"--em", "10/03/2021", "art.", "75,", "caput"});
    EXPECT_EQ(in2021.status, 0);
    EXPECT_EQ(in2021.out,
              "Art. 75. O tempo de cumprimento das penas privativas de liberdade não pode ser superior a 40 "
              "(quarenta) anos.\n");
    // The Código de Processo Penal when the citation names it.
    EXPECT_EQ(Redacoes(Data(), {"--em", "01/01/2019", "CPP, art. 3º-B"}).status, 1);
}

TEST_F(WordingsCommandTest, APartNotYetInForceNamesItsUncertainActAndExitsWithOne) {
    const CommandRun run = Redacoes(Data(), {"--em", "01/01/2024", "121-A"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Dispositivo não vigente em 01/01/2024: art. 121-A (data incerta: Lei nº 14.994, de 2024)\n");
    EXPECT_EQ(Redacoes(Data(), {"--em", "01/01/2025", "121-A"}).status, 0);
}

TEST_F(WordingsCommandTest, ExitsWithOneForAPartNotFoundAndTwoOnBadUsage) {
    EXPECT_EQ(Redacoes(Data(), {"art. 999"}).status, 1);
    EXPECT_EQ(Redacoes(Data(), {"157, § 9º"}).status, 1);
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {}, {"--em", "75"}, {"--em", "31/02/2020", "75"}, {"--em", "2020-01-01", "75"}, {"isto não é citação"}}) {
        const CommandRun run = Redacoes(Data(), bad);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(bad);
        EXPECT_FALSE(run.err.empty());
    }
}

TEST(WordingsCommand, SaysThatNoWordingsWereImportedAndExitsWithTwo) {
    const cp::testing::TextoDataDirectory data;
    const CommandRun run = Redacoes(data.DataDirectory(), {"75"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("nenhuma redação foi importada"), std::string::npos) << run.err;
}

TEST_F(WordingsCommandTest, ARefusedWordingPageLeavesTheDataAsItWas) {
    const std::string cut = ReadCorpusFile(kPenalWordingPage).substr(0, 300000);
    const std::string page = directory_->Write("cortada/del2848.htm", cut);
    const std::vector<std::string> args = {kPenalPage, kProcedurePage, "--redacoes", page, kProcedureWordingPage,
                                           "--destino", Data(), "-q"};
    const std::string before = directory_->Read("dados/cpenal.red");
    std::ostringstream out, err;
    EXPECT_EQ(RunImportCommand(args, out, err), 1);
    EXPECT_NE(err.str().find("página de redações incompleta"), std::string::npos) << err.str();
    EXPECT_EQ(directory_->Read("dados/cpenal.red"), before);
}

TEST_F(WordingsCommandTest, VerificarFindsAWordingsFileThatDoesNotRead) {
    TempDirectory copy;
    for (const char* name : {"cpenal.htm", "cpenal.idx", "cpropenal.htm", "cpropenal.idx", "cpropenal.red"})
        copy.Write(name, directory_->Read(std::string("dados/") + name));
    copy.Write("cpenal.red", "redacoes\t1\t0\nartigo\tx\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunVerifyCommand(std::vector<std::string>{copy.Path().string()}, out, err), 1);
    EXPECT_NE(out.str().find("cpenal.red"), std::string::npos) << out.str();
    std::filesystem::remove(copy.Path() / "cpenal.red");
    std::ostringstream out2, err2;
    EXPECT_EQ(RunVerifyCommand(std::vector<std::string>{copy.Path().string()}, out2, err2), 1);
    EXPECT_NE(out2.str().find("cpenal.red: falta"), std::string::npos) << out2.str();
}

}  // namespace
}  // namespace cp::texto
