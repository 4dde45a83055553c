#include "library/code_library.h"

#include "text/failure.h"

#include "temp_data_directory.h"
#include "wordings_file_variants.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cp::Code;
using cp::CodeLibrary;
using cp::ReadingOptions;
using cp::testing::TempDataDirectory;

constexpr std::string_view kPenal =
    "<a name=\"parte\"></a><p>PARTE GERAL</p>\n"
    "<p>Art. 1\xBA Matar algu\xE9m: (Reda\xE7\xE3o dada pela Lei n\xBA 7.209, de 11.7.1984)</p>\n"
    "<p><strike>Par\xE1grafo \xFAnico. Texto antigo.</strike></p>\n"
    "<p>Art. 2\xBA Ver o art. 1\xBA do C\xF3" "digo de Processo Penal.</p>\n";
constexpr std::string_view kProcedure =
    "<a name=\"livro\"></a><p>LIVRO I</p>\n"
    "<p>Art. 1\xBA O processo penal reger-se-\xE1 por este C\xF3" "digo. (Inclu\xED" "do pela Lei n\xBA 13.964, de 2019)</p>\n";

class CodeLibraryTest : public ::testing::Test {
protected:
    CodeLibraryTest() : store(dir.AppPath()), library(store) {
        dir.Write("cpenal.idx", "PARTE GERAL\r\n");
        dir.Write("cpropenal.idx", "LIVRO I\r\n");
        store.PenalHtml = kPenal;
        store.ProcedureHtml = kProcedure;
    }

    // Everything the window and the companion ask for, of every code and form.
    void AskForEverything() {
        for (Code code : Code::All()) {
            library.Parts(code);
            library.Links(code);
            for (bool hideNotes : {false, true})
                for (bool hideStruck : {false, true}) {
                    const ReadingOptions options{hideNotes, hideStruck};
                    library.ReadingHtml(code, options);
                    library.ReadingParts(code, options);
                    library.ParagraphsAsShown(code, options);
                    library.ShownHtml(code, options);
                    library.ShownParts(code, options);
                    library.SectionOf(code, "PARTE GERAL", options);
                }
        }
    }

    TempDataDirectory dir;
    cp::DocumentStore store;
    CodeLibrary library;
};

TEST_F(CodeLibraryTest, BuildsTheModelOfEachCodeAndFormOnceInARun) {
    AskForEverything();
    // Per code: the document as read, without its notes, the linked
    // document without its notes, and the text as shown without its struck
    // wording, with and without its notes.
    EXPECT_EQ(library.PartsBuilt(), 10u);
    AskForEverything();
    EXPECT_EQ(library.PartsBuilt(), 10u);
}

TEST_F(CodeLibraryTest, TextoEmReadsTodaysSectionOffTheCodesPartsOfItsForm) {
    dir.Write("cpenal.red", cp::red_variants::GoodFile());
    library.ReadWordings();
    AskForEverything();
    const std::size_t built = library.PartsBuilt();
    for (bool hideStruck : {false, true})
        for (int d = 1; d <= 3; ++d) library.SectionOn(Code::Penal(), "PARTE GERAL", {.hideStruck = hideStruck}, {2000, 1, d});
    EXPECT_EQ(library.PartsBuilt(), built);
    const cp::SectionParts section = library.SectionOf(Code::Penal(), "PARTE GERAL", {.hideStruck = true});
    EXPECT_EQ(&section.parts, &library.ShownParts(Code::Penal(), {.hideStruck = true}));
    EXPECT_EQ(&library.ShownParts(Code::Penal(), {}), &library.Parts(Code::Penal()));
}

TEST_F(CodeLibraryTest, TheDocumentAsReadHasNoFormsOfItsOwn) {
    const ReadingOptions none;
    EXPECT_EQ(library.ReadingHtml(Code::Penal(), none).data(), store.PenalHtml.data());
    EXPECT_EQ(&library.ReadingParts(Code::Penal(), none), &library.Parts(Code::Penal()));
    EXPECT_EQ(library.ParagraphsAsShown(Code::Penal(), none), nullptr);
    EXPECT_EQ(library.ReadingHtml(Code::Procedure(), {.hideNotes = true}).find("Inclu\xED" "do"), std::string_view::npos);
}

TEST_F(CodeLibraryTest, EverySearchOfACodeAndFormSharesOneCutOfItsReadingText) {
    for (Code code : Code::All())
        for (bool hideNotes : {false, true})
            for (bool hideStruck : {false, true}) {
                const ReadingOptions options{hideNotes, hideStruck};
                cp::SectionCuts& cuts = library.SearchCuts(code, options);
                EXPECT_EQ(&library.SearchCuts(code, options), &cuts);
                EXPECT_EQ(cuts.Document().data(), library.ReadingHtml(code, options).data());
                EXPECT_EQ(cuts.HideStruck(), hideStruck);
            }
    EXPECT_NE(&library.SearchCuts(Code::Penal(), {}), &library.SearchCuts(Code::Procedure(), {}));
    EXPECT_NE(&library.SearchCuts(Code::Penal(), {}), &library.SearchCuts(Code::Penal(), {.hideStruck = true}));
}

TEST_F(CodeLibraryTest, OpeningACodeReadsItsIndexAfreshEachTime) {
    EXPECT_EQ(library.Open(Code::Procedure()).Size(), 1u);
    EXPECT_EQ(store.CurrentHtml.data(), store.ProcedureHtml.data());
    dir.Write("cpropenal.idx", "LIVRO I\r\nLIVRO II\r\n");
    EXPECT_EQ(library.Open(Code::Procedure()).Size(), 2u);
    EXPECT_EQ(library.Index(Code::Procedure()).Size(), 2u);
}

TEST_F(CodeLibraryTest, TheIndexOfACodeNotOpenedIsReadOnce) {
    EXPECT_EQ(library.Index(Code::Penal()).Size(), 1u);
    dir.Write("cpenal.idx", "PARTE GERAL\r\nPARTE ESPECIAL\r\n");
    EXPECT_EQ(library.Index(Code::Penal()).Size(), 1u);
    EXPECT_TRUE(store.CurrentHtml.empty());
}

TEST_F(CodeLibraryTest, AnIndexThatCannotBeReadFailsWithItsPath) {
    const std::string path = dir.PathOf("cpenal.idx");
    std::remove(path.c_str());
    try {
        library.Open(Code::Penal());
        FAIL() << "no failure";
    } catch (const cp::Failure& failure) {
        EXPECT_EQ(std::string(failure.what()), "Cannot open file " + path);
    }
    // Not kept: read again when next asked for.
    EXPECT_THROW(library.Index(Code::Penal()), cp::Failure);
    dir.Write("cpenal.idx", "PARTE GERAL\r\n");
    EXPECT_EQ(library.Index(Code::Penal()).Size(), 1u);
}

TEST_F(CodeLibraryTest, KeepsOnlyTheLastFewPastSections) {
    const auto day = [](int d) { return cp::CalendarDay{2000, 1, d}; };
    const auto ask = [&](int d) { library.PartsOfSectionOn(Code::Penal(), "PARTE GERAL", {}, day(d)); };
    for (int d = 1; d <= static_cast<int>(CodeLibrary::kPastSectionsKept); ++d) ask(d);
    const std::size_t built = library.PartsBuilt();
    ask(1);  // kept: not built again
    EXPECT_EQ(library.PartsBuilt(), built);
    ask(30);  // pushes out the oldest, day 2
    ask(1);
    EXPECT_EQ(library.PartsBuilt(), built + 1);
    ask(2);
    EXPECT_EQ(library.PartsBuilt(), built + 2);
}

TEST_F(CodeLibraryTest, APastSectionsPartsAreBuiltOnlyWhenAskedFor) {
    library.SectionOn(Code::Penal(), "PARTE GERAL", {}, {2000, 1, 1});
    EXPECT_EQ(library.PartsBuilt(), 0u);
    library.PartsOfSectionOn(Code::Penal(), "PARTE GERAL", {}, {2000, 1, 1});
    EXPECT_EQ(library.PartsBuilt(), 1u);
}

}  // namespace
