#include "dispatch.h"

#include "command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace cp::texto {
namespace {

std::vector<std::string> g_received;

int RecordArguments(std::span<const std::string> args, std::ostream& out, std::ostream&) {
    g_received.assign(args.begin(), args.end());
    out << "importado";
    return 7;
}

const Command kCommands[] = {
    {"importar", "ORIGEM", "importa um texto", RecordArguments},
    {"verificar", "", "verifica os dados", RecordArguments},
};

TEST(DispatchTest, RunsTheEntryNamedByTheFirstWordAfterTheOptionsWithTheWholeArgumentList) {
    const std::vector<std::string> args = {"--dados", "/x/dados", "--bruto", "importar", "--bruto", "fonte"};
    std::ostringstream out, err;
    g_received.clear();
    EXPECT_EQ(RunCommand(kCommands, args, out, err), 7);
    EXPECT_EQ(g_received, args);
    EXPECT_EQ(out.str(), "importado");
    EXPECT_EQ(err.str(), "");
}

TEST(DispatchTest, HelpListsEveryCommandOfTheTable) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(kCommands, std::vector<std::string>{"--help"}, out, err), kExitSuccess);
    EXPECT_NE(out.str().find("importar ORIGEM"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("verifica os dados"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\nCÓDIGO: 0, penal ou cp (Código Penal), 1, processo ou cpp (Código de Processo Penal).\n"),
              std::string::npos)
        << out.str();
}

TEST(DispatchTest, ACodeIsNamedByItsItemItsWordOrItsAbbreviationInAnyCase) {
    for (const char* word : {"0", "penal", "cp", "Penal", "CP"}) EXPECT_EQ(CodeNamed(word), Code::Penal()) << word;
    for (const char* word : {"1", "processo", "cpp", "PROCESSO", "Cpp"}) EXPECT_EQ(CodeNamed(word), Code::Procedure()) << word;
    try {
        CodeNamed("cpx");
        ADD_FAILURE() << "cpx names no code";
    } catch (const UsageError& error) {
        EXPECT_STREQ(error.what(), "código desconhecido: cpx (use 0, penal, cp, 1, processo ou cpp)");
    }
}

TEST(DispatchTest, UnknownCommandWordIsBadUsage) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(kCommands, std::vector<std::string>{"indice", "penal"}, out, err), kExitFailure);
    EXPECT_NE(err.str().find("comando desconhecido: indice"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace cp::texto
