#include "index/load_index.h"

#include "index/structure_tree.h"
#include "text/document_store.h"
#include "text/failure.h"

#include "temp_data_directory.h"
#include "tree_outline.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace {

using cp::testing::Outline;
using cp::testing::TempDataDirectory;

class LoadIndexTest : public ::testing::Test {
protected:
    LoadIndexTest() : store(dir.AppPath()) {
        store.PenalHtml = "penal";
        store.ProcedureHtml = "processo";
        Indice.AddTopLevel("stale");
    }

    TempDataDirectory dir;
    cp::DocumentStore store;
    cp::StructureTree Indice;
};

TEST_F(LoadIndexTest, FirstItemLoadsThePenalIndexAndMakesItsDocumentCurrent) {
    dir.Write("cpenal.idx", "PARTE GERAL\r\n  Art. 1\t\r\n");
    dir.Write("cpropenal.idx", "LIVRO I\r\n");
    cp::LoadIndex(store, cp::Code::Penal(), Indice);
    EXPECT_EQ(Outline(Indice), "PARTE GERAL(Art. 1)");
    EXPECT_EQ(store.CurrentHtml, "penal");
}

TEST_F(LoadIndexTest, SecondItemLoadsTheProcedureIndexAndMakesItsDocumentCurrent) {
    dir.Write("cpenal.idx", "PARTE GERAL\r\n");
    dir.Write("cpropenal.idx", "LIVRO I\nArt. 1\rArt. 2");
    cp::LoadIndex(store, cp::Code::Procedure(), Indice);
    EXPECT_EQ(Outline(Indice), "LIVRO I(Art. 1, Art. 2)");
    EXPECT_EQ(store.CurrentHtml, "processo");
}

TEST_F(LoadIndexTest, MixedLineEndsAndANulGiveTheLinesBeforeTheNul) {
    constexpr char kIndex[] = "LIVRO I\nArt. 1\n\rArt. 2\r\nArt.\0 3\r\nArt. 4";
    dir.Write("cpenal.idx", std::string(kIndex, sizeof kIndex - 1));
    cp::LoadIndex(store, cp::Code::Penal(), Indice);
    EXPECT_EQ(Outline(Indice), "LIVRO I(Art. 1, , Art. 2, Art.)");
}

TEST_F(LoadIndexTest, EmptyFileGivesAnEmptyTreeAndStillSwitchesTheDocument) {
    dir.Write("cpropenal.idx", "");
    cp::LoadIndex(store, cp::Code::Procedure(), Indice);
    EXPECT_TRUE(Indice.Empty());
    EXPECT_EQ(store.CurrentHtml, "processo");
}

TEST_F(LoadIndexTest, MissingFileFailsWithItsFullPathAfterEmptyingTheTreeAndSwitchingTheDocument) {
    store.CurrentHtml = store.PenalHtml;
    try {
        cp::LoadIndex(store, cp::Code::Procedure(), Indice);
        FAIL() << "no failure";
    } catch (const cp::Failure& failure) {
        EXPECT_EQ(std::string(failure.what()), "Cannot open file " + dir.PathOf("cpropenal.idx"));
    }
    EXPECT_TRUE(Indice.Empty());
    EXPECT_EQ(store.CurrentHtml, "processo");
}

TEST_F(LoadIndexTest, AFifoFailsAtOnceNamingItsPathAndWhatItIs) {
    ASSERT_EQ(::mkfifo(dir.PathOf("cpenal.idx").c_str(), 0600), 0);
    try {
        cp::LoadIndex(store, cp::Code::Penal(), Indice);
        FAIL() << "no failure";
    } catch (const cp::Failure& failure) {
        EXPECT_EQ(std::string(failure.what()), "Cannot open file " + dir.PathOf("cpenal.idx") + ": " + std::string(cp::kNotRegularFile));
    }
}

TEST_F(LoadIndexTest, EveryLoadRebuildsTheTreeFromNothing) {
    dir.Write("cpenal.idx", "PARTE GERAL\r\nArt. 1\r\n");
    dir.Write("cpropenal.idx", "LIVRO I\r\n");
    cp::LoadIndex(store, cp::Code::Penal(), Indice);
    cp::LoadIndex(store, cp::Code::Procedure(), Indice);
    EXPECT_EQ(Outline(Indice), "LIVRO I");
    EXPECT_EQ(store.CurrentHtml, "processo");
}

}  // namespace
