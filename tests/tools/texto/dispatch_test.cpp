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
}

TEST(DispatchTest, UnknownCommandWordIsBadUsage) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(kCommands, std::vector<std::string>{"indice", "penal"}, out, err), kExitFailure);
    EXPECT_NE(err.str().find("comando desconhecido: indice"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace cp::texto
