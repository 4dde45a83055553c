#include "anchor_insertion.h"
#include "code_import.h"
#include "link_rewriting.h"
#include "page_edits.h"
#include "page_text.h"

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

TEST(ApplyEdits, PutsAnInsertionInFrontOfWhatIsReplacedFromTheSameOffset) {
    const std::string page = "<A NAME=\"x\">";
    const PageEdit insertion = {0, 0, "<p>"};
    const PageEdit replacement = {0, 2, "<a"};
    EXPECT_EQ(ApplyEdits(page, {insertion, replacement}), "<p><a NAME=\"x\">");
    EXPECT_EQ(ApplyEdits(page, {replacement, insertion}), "<p><a NAME=\"x\">");
    EXPECT_EQ(ApplyEdits(page, {replacement, insertion, {0, 0, "<br>"}}), "<p><br><a NAME=\"x\">");
}

// A page whose own anchor stands where the charset declaration goes: the
// declaration goes in front of the anchor's tag, not into it.
TEST(ImportCodePage, DeclaresTheCharsetInFrontOfAnAnchorWhereItGoes) {
    struct Case {
        std::string_view head, document;
    };
    const Case cases[] = {
        {"", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"><A name=\"topo\">"},
        {"<html>", "<html><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"><A name=\"topo\">"},
        {"<html><head>", "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"><A name=\"topo\">"},
    };
    for (const Case& c : cases) {
        const std::string page = std::string(c.head) +
                                 "<A NAME=\"topo\"></A><p>DEL2848</p><p>T\xCDTULO I</p><p>Art. 361 - Fim.</p></html>";
        const ImportedCode imported = ImportCodePage(page, true);
        EXPECT_TRUE(imported.document.starts_with(c.document)) << imported.document;
        EXPECT_EQ(PlainText(WithoutInsertedAnchors(imported.document)), PlainText(page)) << page;
    }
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
