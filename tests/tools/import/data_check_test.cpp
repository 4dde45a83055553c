#include "data_check.h"
#include "import_commands.h"
#include "temp_directory.h"
#include "windows1252_check.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cp {
namespace {

const std::string kDocument =
    "<html><head></head><body>\r\n"
    "<p><A NAME=\"T\xCDTULO I - DO CRIME\"></A>T\xCDTULO I - DO CRIME</p>\r\n"
    "<p><A NAME=\"Art. 1\xBA\"></A>Art. 1\xBA Texto.</p>\r\n"
    "<p><A NAME=\"Se\xE7\xE3o I\"></A>Se\xE7\xE3o I</p>\r\n"
    "<p><A NAME=\"Art. 2\xBA\"></A>Art. 2\xBA Texto.</p>\r\n"
    "</body></html>\r\n";
const std::string kIndex = "T\xCDTULO I - DO CRIME\r\nArt. 1\xBA\r\nSe\xE7\xE3o I\r\nArt. 2\xBA\r\n";

std::vector<std::string> Problems(std::string_view document, std::string_view index) {
    std::vector<std::string> messages;
    for (const DataProblem& p : CheckCodeFiles("cpenal.htm", document, "cpenal.idx", index)) messages.push_back(FormatProblem(p));
    return messages;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(CheckCodeFiles, ACleanCodeHasNoProblem) { EXPECT_TRUE(Problems(kDocument, kIndex).empty()); }

TEST(CheckCodeFiles, ReportsEachBrokenConventionWithItsLine) {
    struct Case {
        std::string document, index, expected;
    };
    const Case cases[] = {
        {kDocument, kIndex + "Art. 3\xBA\r\n", "cpenal.idx:5: sem \xC3\xA2ncora no documento: \"Art. 3\xC2\xBA\""},
        {kDocument, Replaced(kIndex, "Art. 1\xBA\r\nSe\xE7\xE3o I\r\n", "Se\xE7\xE3o I\r\nArt. 1\xBA\r\n"),
         "cpenal.idx:3: \xC3\xA2ncora fora de ordem (antes da \xC3\xA2ncora da linha 2): \"Art. 1\xC2\xBA\""},
        {Replaced(kDocument, "NAME=\"Art. 2\xBA", "NAME=\"ART. 1\xBA"), Replaced(kIndex, "Art. 2\xBA", "ART. 1\xBA"),
         "cpenal.idx:4: t\xC3\xADtulo repetido (linha 2, sem distinguir mai\xC3\xBAsculas): \"ART. 1\xC2\xBA\""},
        {Replaced(kDocument, "NAME=\"Se\xE7\xE3o I", "NAME=\"SE\xC7\xC3O I"), Replaced(kIndex, "Se\xE7\xE3o I", "SE\xC7\xC3O I"),
         "cpenal.idx:3: a \xC3\xA2ncora n\xC3\xA3o come\xC3\xA7""a com a palavra-chave na forma guardada (\"Se\xC3\xA7\xC3\xA3o\"): \"SE\xC3\x87\xC3\x83O I\""},
        {Replaced(kDocument, "Art. 2\xBA Texto.", ""), kIndex, "cpenal.idx:4: se\xC3\xA7\xC3\xA3o vazia: \"Art. 2\xC2\xBA\""},
        {Replaced(kDocument, "<p><A NAME=\"Se", "<p><A NAME=\"CAP\xCDTULO X\"></A><A NAME=\"Se"), kIndex,
         "cpenal.htm:4: \xC3\xA2ncora que o \xC3\xADndice n\xC3\xA3o lista: \"CAP\xC3\x8DTULO X\""},
        {kDocument, Replaced(kIndex, "Art. 1\xBA\r\n", " Art. 1\xBA\r\n"),
         "cpenal.idx:2: espa\xC3\xA7os ou controles antes ou depois do t\xC3\xADtulo \"Art. 1\xC2\xBA\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::vector<std::string> problems = Problems(c.document, c.index);
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end())
            << (problems.empty() ? "(none)" : problems.front());
    }
}

TEST(CheckWindows1252, FindsOtherEncodingsAndUndefinedBytes) {
    EXPECT_TRUE(CheckWindows1252("a.htm", "<p>Se\xE7\xE3o \x96 \x93x\x94</p>", true).empty());
    EXPECT_FALSE(CheckWindows1252("a.htm", "<p>Se\xC3\xA7\xC3\xA3o</p>", true).empty());
    EXPECT_FALSE(CheckWindows1252("a.idx", "\xEF\xBB\xBFT\xCDTULO I", false).empty());
    EXPECT_EQ(FormatProblem(CheckWindows1252("a.idx", "x\r\ny\x81\r\n", false).at(0)),
              "a.idx:2: cont\xC3\xA9m um byte que o Windows-1252 n\xC3\xA3o define");
    EXPECT_FALSE(CheckWindows1252("a.htm", "<meta charset=\"utf-8\">", true).empty());
}

TEST(RunVerifyCommand, AFifoInPlaceOfAnyFileIsReportedAtOnce) {
    for (const std::string name : {"cpenal.htm", "cpenal.idx", "cpropenal.htm", "cpropenal.idx"}) {
        SCOPED_TRACE(name);
        TempDirectory dir;
        for (std::string_view code : {"cpenal", "cpropenal"}) {
            dir.Write(std::string(code) + ".htm", kDocument);
            dir.Write(std::string(code) + ".idx", kIndex);
        }
        std::filesystem::remove(dir.Path() / name);
        ASSERT_EQ(::mkfifo((dir.Path() / name).c_str(), 0600), 0);
        std::ostringstream out, err;
        EXPECT_EQ(RunVerifyCommand(std::vector<std::string>{dir.Path().string()}, out, err), 1);
        EXPECT_EQ(out.str(), name + ": n\xC3\xA3o pode ser lido: n\xC3\xA3o \xC3\xA9 um arquivo comum\n");
    }
}

void WriteCleanCodes(const TempDirectory& dir) {
    for (std::string_view name : {"cpenal", "cpropenal"}) {
        dir.Write(std::string(name) + ".htm", kDocument);
        dir.Write(std::string(name) + ".idx", kIndex);
    }
}

TEST(RunVerifyCommand, AnOrigemThatIsALinkLoopIsAProblemNotAnAbort) {
    TempDirectory dir;
    WriteCleanCodes(dir);
    std::filesystem::create_symlink("origem.txt", dir.Path() / "origem.txt");
    std::ostringstream out, err;
    EXPECT_EQ(RunVerifyCommand(std::vector<std::string>{dir.Path().string()}, out, err), 1);
    EXPECT_EQ(out.str(), "origem.txt: n\xC3\xA3o pode ser lido: h\xC3\xA1 links simb\xC3\xB3licos em ciclo\n");
}

TEST(RunVerifyCommand, AWordingsFileThatIsALinkLoopIsReportedAndTheCheckGoesOn) {
    TempDirectory dir;
    WriteCleanCodes(dir);
    std::filesystem::create_symlink("cpenal.red", dir.Path() / "cpenal.red");
    std::filesystem::create_symlink("origem.txt", dir.Path() / "origem.txt");
    std::ostringstream out, err;
    EXPECT_EQ(RunVerifyCommand(std::vector<std::string>{dir.Path().string()}, out, err), 1);
    for (std::string_view line : {"origem.txt: n\xC3\xA3o pode ser lido: h\xC3\xA1 links simb\xC3\xB3licos em ciclo\n",
                                  "cpenal.red: n\xC3\xA3o pode ser lido: h\xC3\xA1 links simb\xC3\xB3licos em ciclo\n"}) {
        EXPECT_NE(out.str().find(line), std::string::npos) << out.str();
    }
}

TEST(RunVerifyCommand, OneCodesWordingsWithoutTheOthersNamesTheMissingFile) {
    for (const auto& [present, missing] : {std::pair{"cpenal.red", "cpropenal.red"}, std::pair{"cpropenal.red", "cpenal.red"}}) {
        SCOPED_TRACE(present);
        TempDirectory dir;
        WriteCleanCodes(dir);
        dir.Write(present, "redacoes\t3\t0\n");
        std::ostringstream out, err;
        EXPECT_EQ(RunVerifyCommand(std::vector<std::string>{dir.Path().string()}, out, err), 1);
        EXPECT_NE(out.str().find(std::string(missing) + ": falta: as reda\xC3\xA7\xC3\xB5" "es v\xC3\xAAm dos dois c\xC3\xB3" "digos ou de nenhum\n"),
                  std::string::npos)
            << out.str();
        EXPECT_EQ(out.str().find(std::string(present) + ": falta"), std::string::npos) << out.str();
    }
}

// The exit code of verificar on a directory that cannot be searched, run by
// a user without rights (root, whom modes do not stop, drops its own first).
int VerifyClosedDirectory(const std::string& directory) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        std::ostringstream out, err;
        ::_exit(RunVerifyCommand(std::vector<std::string>{directory}, out, err));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(RunVerifyCommand, ADirectoryThatCannotBeSearchedIsAProblemNotAnAbort) {
    TempDirectory dir;
    WriteCleanCodes(dir);
    dir.Write("origem.txt", "amostra=sim\n");
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::none);
    const int code = VerifyClosedDirectory(dir.Path().string());
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
    if (code == 100) GTEST_SKIP() << "cannot drop root's rights here";
    EXPECT_EQ(code, 1);
}

TEST(RunVerifyCommand, ExitsZeroOnlyForACleanDirectory) {
    TempDirectory dir;
    for (std::string_view name : {"cpenal", "cpropenal"}) {
        dir.Write(std::string(name) + ".htm", kDocument);
        dir.Write(std::string(name) + ".idx", kIndex);
    }
    const std::vector<std::string> args = {dir.Path().string()};
    std::ostringstream out, err;
    EXPECT_EQ(RunVerifyCommand(args, out, err), 0);
    EXPECT_EQ(out.str(), "");

    dir.Write("cpropenal.idx", kIndex + "Art. 9\xBA\r\n");
    std::filesystem::remove(dir.Path() / "cpenal.htm");
    out.str("");
    EXPECT_EQ(RunVerifyCommand(args, out, err), 1);
    EXPECT_NE(out.str().find("cpenal.htm: n\xC3\xA3o pode ser lido"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("cpropenal.idx:5: sem \xC3\xA2ncora"), std::string::npos) << out.str();

    std::ostringstream ignored;
    EXPECT_EQ(RunVerifyCommand(std::vector<std::string>{}, ignored, ignored), 2);
}

}  // namespace
}  // namespace cp
