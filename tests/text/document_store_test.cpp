#include "text/document_store.h"
#include "text/failure.h"

#include "temp_data_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

namespace {

using cp::testing::TempDataDirectory;

// A byte-order mark, CR LF, a NUL, a lone CR and a high byte: all kept.
constexpr char kPenal[] = "\xEF\xBB\xBF<P>\r\nArt. 1\xBA\0\r\r\n\xFF";
constexpr char kProcedure[] = "<P>processo\n\0";
const std::string kPenalBytes(kPenal, sizeof kPenal - 1);
const std::string kProcedureBytes(kProcedure, sizeof kProcedure - 1);

TEST(LoadDocuments, KeepsEveryByteAsStored) {
    TempDataDirectory dir;
    dir.Write("cpenal.htm", kPenalBytes);
    dir.Write("cpropenal.htm", kProcedureBytes);
    cp::DocumentStore store(dir.AppPath());
    store.LoadDocuments();
    EXPECT_EQ(store.PenalHtml, kPenalBytes);
    EXPECT_EQ(store.PenalHtml.size(), std::filesystem::file_size(dir.PathOf("cpenal.htm")));
    EXPECT_EQ(store.ProcedureHtml, kProcedureBytes);
    EXPECT_TRUE(store.CurrentHtml.empty());
}

TEST(LoadDocuments, EmptyFilesGiveEmptyTexts) {
    TempDataDirectory dir;
    dir.Write("cpenal.htm", "");
    dir.Write("cpropenal.htm", "");
    cp::DocumentStore store(dir.AppPath());
    store.LoadDocuments();
    EXPECT_TRUE(store.PenalHtml.empty());
    EXPECT_TRUE(store.ProcedureHtml.empty());
}

TEST(LoadDocuments, ReadsAFileThatAnotherProgramHoldsOpenForWriting) {
    TempDataDirectory dir;
    dir.Write("cpenal.htm", "penal");
    dir.Write("cpropenal.htm", "processo");
    std::ofstream editor(dir.PathOf("cpenal.htm"), std::ios::binary | std::ios::app);
    cp::DocumentStore store(dir.AppPath());
    store.LoadDocuments();
    EXPECT_EQ(store.PenalHtml, "penal");
}

enum class Damage { Missing, Directory, Fifo };

struct FailureCase {
    const char* name;
    const char* damagedFile;
    Damage damage;
    const char* cause;  // part of the message after the path
    bool penalRead;
};

class LoadDocumentsFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LoadDocumentsFailureTest, FailureNamesThePathAndTheCause) {
    const FailureCase& c = GetParam();
    TempDataDirectory dir;
    dir.Write("cpenal.htm", "penal");
    dir.Write("cpropenal.htm", "processo");
    std::filesystem::remove(dir.PathOf(c.damagedFile));
    if (c.damage == Damage::Directory) dir.MakeDirectory(c.damagedFile);
    if (c.damage == Damage::Fifo) {
        ASSERT_EQ(::mkfifo(dir.PathOf(c.damagedFile).c_str(), 0600), 0);
    }

    cp::DocumentStore store(dir.AppPath());
    try {
        store.LoadDocuments();
        FAIL() << "no failure";
    } catch (const cp::Failure& failure) {
        const std::string message = failure.what();
        EXPECT_EQ(message.rfind(dir.PathOf(c.damagedFile) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.cause), std::string::npos) << message;
    }
    EXPECT_EQ(store.PenalHtml, c.penalRead ? "penal" : "");
    // The second document is never tried after the first fails, nor kept when it fails itself.
    EXPECT_EQ(store.ProcedureHtml, "");
}

INSTANTIATE_TEST_SUITE_P(Files, LoadDocumentsFailureTest, ::testing::Values(
    FailureCase{"MissingFirstStopsBeforeTheSecond", "cpenal.htm", Damage::Missing, "arquivo ou diret\xC3\xB3rio n\xC3\xA3o encontrado", false},
    FailureCase{"MissingSecondAfterTheFirstWasRead", "cpropenal.htm", Damage::Missing, "arquivo ou diret\xC3\xB3rio n\xC3\xA3o encontrado", true},
    FailureCase{"DirectoryInPlaceOfTheFirst", "cpenal.htm", Damage::Directory, "n\xC3\xA3o \xC3\xA9 um arquivo comum", false},
    FailureCase{"FifoInPlaceOfTheFirstFailsAtOnce", "cpenal.htm", Damage::Fifo, "n\xC3\xA3o \xC3\xA9 um arquivo comum", false},
    FailureCase{"FifoInPlaceOfTheSecondFailsAtOnce", "cpropenal.htm", Damage::Fifo, "n\xC3\xA3o \xC3\xA9 um arquivo comum", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadFileBytes, ReportsPermissionDenied) {
    TempDataDirectory dir;
    dir.Write("cpenal.htm", "penal");
    std::filesystem::permissions(dir.PathOf("cpenal.htm"), std::filesystem::perms::none);
    std::ifstream probe(dir.PathOf("cpenal.htm"));
    if (probe) GTEST_SKIP() << "running with rights that ignore file permissions";
    std::string bytes = "kept";
    std::string cause;
    EXPECT_FALSE(cp::ReadFileBytes(dir.PathOf("cpenal.htm"), bytes, cause));
    EXPECT_EQ(cause, "permiss\xC3\xA3o negada");
    EXPECT_EQ(bytes, "kept");
}

TEST(ReadFileBytes, RefusesADeviceWithoutReadingIt) {
    std::string bytes = "kept";
    std::string cause;
    EXPECT_FALSE(cp::ReadFileBytes("/dev/zero", bytes, cause));
    EXPECT_EQ(cause, cp::kNotRegularFile);
    EXPECT_EQ(bytes, "kept");
}

TEST(DataFilePath, PutsTheFileInTheDataDirectoryBelowTheProgram) {
    EXPECT_EQ(cp::DataFilePath("/opt/cp/", "cpenal.idx"), "/opt/cp/dados/cpenal.idx");
}

TEST(ProgramDirectory, IsTheDirectoryOfTheRunningTestEndingWithItsSeparator) {
    const std::string directory = cp::ProgramDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    EXPECT_TRUE(std::filesystem::exists(directory + "codigo_penal_text_tests"));
}

}  // namespace
