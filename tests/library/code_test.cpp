#include "text/code.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cp::Code;

TEST(CodeTest, IsTheListsItemAndNoOther) {
    EXPECT_EQ(Code::FromItem(0), Code::Penal());
    EXPECT_EQ(Code::FromItem(1), Code::Procedure());
    EXPECT_EQ(Code::FromItem(-1), std::nullopt);
    EXPECT_EQ(Code::FromItem(2), std::nullopt);
    for (Code code : Code::All()) EXPECT_EQ(Code::FromItem(code.Item()), code);
}

TEST(CodeTest, TheOtherCodeOfEachIsTheOneBesideIt) {
    EXPECT_EQ(Code::Penal().Other(), Code::Procedure());
    EXPECT_EQ(Code::Procedure().Other(), Code::Penal());
}

TEST(CodeTest, NamesItsFilesInTheDataDirectory) {
    EXPECT_EQ(Code::Penal().DocumentFile(), "cpenal.htm");
    EXPECT_EQ(Code::Penal().IndexFile(), "cpenal.idx");
    EXPECT_EQ(Code::Procedure().DocumentFile(), "cpropenal.htm");
    EXPECT_EQ(Code::Procedure().IndexFile(), "cpropenal.idx");
    EXPECT_EQ(Code::Penal().WordingsFile(), "cpenal.red");
    EXPECT_EQ(Code::Procedure().WordingsFile(), "cpropenal.red");
}

TEST(CodeTest, NamesItsLawAndItsPages) {
    EXPECT_EQ(Code::Penal().Name(), "C\xF3" "digo Penal");
    EXPECT_EQ(Code::Procedure().Name(), "C\xF3" "digo de Processo Penal");
    EXPECT_EQ(Code::Penal().Citation(), "C\xF3" "digo Penal (Decreto-Lei n\xBA 2.848, de 7 de dezembro de 1940)");
    EXPECT_EQ(Code::Procedure().Citation(),
              "C\xF3" "digo de Processo Penal (Decreto-Lei n\xBA 3.689, de 3 de outubro de 1941)");
    EXPECT_EQ(Code::Penal().Abbreviation(), "CP");
    EXPECT_EQ(Code::Procedure().Abbreviation(), "CPP");
    EXPECT_EQ(Code::Penal().DecreeNumber(), "2.848");
    EXPECT_EQ(Code::Procedure().DecreeNumber(), "3.689");
    EXPECT_EQ(Code::Penal().DecreeYear(), 1940);
    EXPECT_EQ(Code::Procedure().DecreeYear(), 1941);
    EXPECT_EQ(Code::Penal().PageAddress(), "https://www.planalto.gov.br/ccivil_03/decreto-lei/del2848compilado.htm");
    EXPECT_EQ(Code::Procedure().PageAddress(), "https://www.planalto.gov.br/ccivil_03/decreto-lei/Del3689Compilado.htm");
    EXPECT_EQ(Code::Penal().PageFile(), "del2848.htm");
    EXPECT_EQ(Code::Procedure().PageFile(), "del3689.htm");
    // Each code's citation begins with its name, which the part references
    // cut off, and names its decree.
    for (Code code : Code::All()) {
        EXPECT_TRUE(code.Citation().starts_with(code.Name()));
        EXPECT_NE(code.Citation().find("Decreto-Lei n\xBA " + std::string(code.DecreeNumber()) + ", "), std::string_view::npos);
    }
}

}  // namespace
