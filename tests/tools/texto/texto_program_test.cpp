#include "texto_fixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct ProgramOutcome {
    int status;
    std::string out;
};

// Runs the built program through the shell; its stderr is dropped.
ProgramOutcome RunProgram(const std::string& arguments) {
    const std::string command = std::string("'") + TEXTO_PROGRAM + "' " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int wait = pclose(pipe);
    return {WIFEXITED(wait) ? WEXITSTATUS(wait) : -1, out};
}

TEST(TextoProgramTest, ProgramPrintsInUtf8AndExitsWithTheCommandsStatus) {
    const cp::testing::TextoDataDirectory data;
    const std::string dados = "--dados '" + data.DataDirectory() + "' ";

    const ProgramOutcome tree = RunProgram(dados + "busca processo 'ÚNICO'");
    EXPECT_EQ(tree.status, 0);
    EXPECT_EQ(tree.out, "LIVRO I\n  CAPÍTULO ÚNICO\n");

    EXPECT_EQ(RunProgram(dados + "busca processo inexistente").status, 1);
    EXPECT_EQ(RunProgram(dados + "indice 3").status, 2);
}

}  // namespace
