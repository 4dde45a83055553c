#include "anchor_insertion.h"
#include "link_rewriting.h"
#include "page_edits.h"

#include <gtest/gtest.h>

namespace cp {
namespace {

TEST(AbsoluteAddress, ResolvesAgainstThePagesDirectory) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"../LEIS/L7209.htm#art1", "https://www.planalto.gov.br/ccivil_03/LEIS/L7209.htm#art1"},
        {"../decreto/Brastra.gif", "https://www.planalto.gov.br/ccivil_03/decreto/Brastra.gif"},
        {"Del3689.htm", "https://www.planalto.gov.br/ccivil_03/decreto-lei/Del3689.htm"},
        {"./del2848.htm?x=1", "https://www.planalto.gov.br/ccivil_03/decreto-lei/del2848.htm?x=1"},
        {"../../../../x.htm", "https://www.planalto.gov.br/x.htm"},
        {"/ccivil_03/leis/L1.htm", "https://www.planalto.gov.br/ccivil_03/leis/L1.htm"},
        {"//www.planalto.gov.br/a.htm", "https://www.planalto.gov.br/a.htm"},
        {"#art361", "#art361"},
        {"http://legislacao.planalto.gov.br/legisla", "http://legislacao.planalto.gov.br/legisla"},
        {"mailto:a@b", "mailto:a@b"},
    };
    for (const auto& [reference, absolute] : cases) EXPECT_EQ(AbsoluteAddress(kPagesDirectory, reference), absolute);
}

TEST(LinkEdits, RewritesHrefAndSrcInAnyQuotingAndNothingElse) {
    const std::string page = "<a href=\"../LEIS/a.htm\">../LEIS/b.htm</a><IMG SRC='../x.gif'><a HREF=L1.htm title=\"../t\">";
    EXPECT_EQ(ApplyEdits(page, LinkEdits(page, kPagesDirectory)),
              "<a href=\"https://www.planalto.gov.br/ccivil_03/LEIS/a.htm\">../LEIS/b.htm</a>"
              "<IMG SRC='https://www.planalto.gov.br/ccivil_03/x.gif'>"
              "<a HREF=https://www.planalto.gov.br/ccivil_03/decreto-lei/L1.htm title=\"../t\">");
}

TEST(CharsetEdits, AddsAWindows1252DeclarationOrCorrectsTheOneThere) {
    const std::string bare = "<html>\r\n<head>\r\n<title>x</title></head>";
    EXPECT_EQ(ApplyEdits(bare, CharsetEdits(bare)),
              "<html>\r\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n<title>x</title></head>");
    const std::string saved = "<head><meta charset=\"UTF-8\"><META content=\"text/html; charset=utf-8\" http-equiv=Content-Type>";
    EXPECT_EQ(ApplyEdits(saved, CharsetEdits(saved)),
              "<head><meta charset=\"windows-1252\"><META content=\"text/html; charset=windows-1252\" http-equiv=Content-Type>");
}

TEST(NeutraliseAnchorEdits, OnlyTheExactAnchorFormIsTouched) {
    const std::string page = "<A NAME=\"art1\"></A><a name=\"art2\"><A NAME='x'>";
    EXPECT_EQ(ApplyEdits(page, NeutraliseAnchorEdits(page)), "<A name=\"art1\"></A><a name=\"art2\"><A NAME='x'>");
}

TEST(WithoutInsertedAnchors, TakesOutExactlyWhatTheImporterPutIn) {
    const std::string source = "<p>T\xCDTULO I</p><A name=\"a\"></A><A NAME=\"art2\">x</A>";
    std::vector<PageEdit> edits = {{3, 0, InsertedAnchor("T\xCDTULO I")}};
    const std::string document = ApplyEdits(source, edits);
    EXPECT_EQ(document, "<p><A NAME=\"T\xCDTULO I\"></A>T\xCDTULO I</p><A name=\"a\"></A><A NAME=\"art2\">x</A>");
    EXPECT_EQ(WithoutInsertedAnchors(document), source);
}

}  // namespace
}  // namespace cp
