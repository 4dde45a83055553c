// The links of both codes as imported from the government's compiled pages in
// the shared corpus.
#include "imported_corpus_codes.h"
#include "reading/linked_codes.h"
#include "text/cp1252.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace cp {
namespace {

const std::string& Document(int code) {
    return code == 0 ? CorpusCodes()->penal->document : CorpusCodes()->procedure->document;
}

class RealCodesLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!CorpusCodes()) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
    }
    // Both codes' parts and links, as the window has them.
    struct Both {
        CodeParts penal = BuildCodeParts(Document(0));
        CodeParts procedure = BuildCodeParts(Document(1));
        BothCodesParts parts = [this](Code code) -> const CodeParts& { return code == Code::Penal() ? penal : procedure; };
        std::array<LinkedCode, 2> codes{LinkCode(Code::Penal(), Document(0), parts), LinkCode(Code::Procedure(), Document(1), parts)};
        const std::vector<CodeLink>& Links(int code) const { return codes[code].links.links; }
    };
    static const Both& Codes() {
        static const Both both;
        return both;
    }
    static std::string Words(int code, std::size_t begin, std::size_t end) {
        std::string words;
        for (const ShownParagraph& paragraph : ShownParagraphs(Document(code).substr(begin, end - begin)))
            words += paragraph.text;
        return Cp1252ToUtf8(words);
    }
    // The links of an article's heading section, as "words -> citation".
    static std::vector<std::string> LinksOf(int code, const char* heading) {
        const SectionBytes section = SectionBytesOf(Document(code), Utf8ToCp1252(heading));
        std::vector<std::string> found;
        for (const CodeLink& link : Codes().Links(code)) {
            if (link.begin < section.begin || link.begin >= section.end || !link.target) continue;
            found.push_back(Words(code, link.begin, link.end) + " -> " +
                            Cp1252ToUtf8(TargetCitation(*link.target, Codes().parts)));
        }
        return found;
    }
    static bool Holds(const std::vector<std::string>& links, const std::string& link) {
        return std::find(links.begin(), links.end(), link) != links.end();
    }
};

TEST_F(RealCodesLinksTest, EveryLinkLeadsToAPartThatExistsButTheNamesListedAndThePartsGone) {
    std::set<std::string> unresolved;
    for (int code = 0; code < 2; ++code) {
        for (const CodeLink& link : Codes().Links(code)) {
            if (link.kind == LinkKind::PageUnresolved) unresolved.insert(link.address);
            if (!link.target) continue;
            const LinkTarget& target = *link.target;
            if (!target.anchor.empty()) continue;
            const CodeParts& parts = Codes().parts(target.code);
            ASSERT_LT(target.article, parts.articles.size());
            const Article& article = parts.articles[target.article];
            if (target.part) {
                ASSERT_LT(*target.part, article.parts.size());
            }
            EXPECT_EQ(HeadingAt(Document(target.code.Item()), target.begin).rfind("Art", 0), 0u)
                << Cp1252ToUtf8(TargetCitation(target, Codes().parts));
        }
    }
    // "#livroitituloix" names nothing; Art. 77 links "arts. 51, § 1º, 53,
    // segunda parte, e 54 do Código Penal" to the page's own Arts. 51 and 53,
    // and its unamended wording cites the Código Penal of 1940.
    EXPECT_EQ(unresolved, (std::set<std::string>{"#art51", "#art53", "#livroitituloix"}));
}

TEST_F(RealCodesLinksTest, Art46OfTheProcedureCodeLinksArt16ToItsArt16) {
    EXPECT_TRUE(Holds(LinksOf(1, "Art. 46"), "art. 16 -> art. 16 do Código de Processo Penal"));
}

TEST_F(RealCodesLinksTest, ThePagesNamesWithAStrayDotLeadToTheirArticle) {
    EXPECT_TRUE(Holds(LinksOf(1, "Art. 74"), "art. 410 -> art. 410 do Código de Processo Penal")) << "#art410.";
}

TEST_F(RealCodesLinksTest, Art59DesteCodigoInThePenalCodeLinksToArt59) {
    int found = 0;
    for (const CodeLink& link : Codes().Links(0)) {
        if (Words(0, link.begin, link.end) != "art. 59" || Words(0, link.end, link.end + 60).rfind("deste Código", 0) != 0)
            continue;
        ++found;
        EXPECT_EQ(Cp1252ToUtf8(TargetCitation(*link.target, Codes().parts)), "art. 59 do Código Penal");
    }
    EXPECT_GT(found, 0);
}

// Arts. 13-A, 14-A, 28-A, 70, 310, 313, 314, 387 and 415.
TEST_F(RealCodesLinksTest, TheTenReferencesThroughTheDecreeLawOfThePenalCodeLinkToIt) {
    const std::string decree = Utf8ToCp1252("2.848, de 7 de dezembro de 1940");
    int references = 0;
    for (const ShownParagraph& paragraph : Codes().procedure.paragraphs) {
        for (std::size_t at = paragraph.text.find(decree); at != std::string::npos;
             at = paragraph.text.find(decree, at + 1)) {
            ++references;
            // The last link in front of it in the paragraph leads into the Código Penal.
            const CodeLink* last = nullptr;
            for (const CodeLink& link : Codes().Links(1))
                if (link.begin >= paragraph.source.begin && link.begin < paragraph.source.end && link.target &&
                    Words(1, paragraph.source.begin, link.begin).size() < Cp1252ToUtf8(paragraph.text.substr(0, at)).size())
                    last = &link;
            ASSERT_TRUE(last) << Cp1252ToUtf8(paragraph.text);
            EXPECT_EQ(last->target->code, Code::Penal()) << Cp1252ToUtf8(paragraph.text);
        }
    }
    EXPECT_EQ(references, 10);
}

TEST_F(RealCodesLinksTest, Art22OfThePenalCodeInArt151IsTheOldNumberingAndNoLink) {
    EXPECT_TRUE(LinksOf(1, "Art. 151").empty());
    EXPECT_TRUE(LinksOf(1, "Art. 119").empty());  // "arts. 74 e 100 do Código Penal"
    const SectionBytes section = SectionBytesOf(Document(1), "Art. 151");
    int old = 0;
    for (const UnlinkedReference& reference : Codes().codes[1].links.unlinked)
        old += reference.reason == UnlinkedReason::OldNumbering && reference.begin >= section.begin &&
               reference.begin < section.end;
    EXPECT_EQ(old, 1);
}

TEST_F(RealCodesLinksTest, OldWordingCitingTheParteEspecialIsLinked) {
    const std::vector<std::string> links = LinksOf(1, "Art. 74");
    EXPECT_TRUE(Holds(links, "arts. 121, §§ 1º e 2º -> art. 121, § 1º, do Código Penal"));
    EXPECT_TRUE(Holds(links, "122 -> art. 122 do Código Penal"));  // its parágrafo único is gone
    EXPECT_TRUE(Holds(LinksOf(1, "Art. 168"), "art. 129, § 1º, I, do Código Penal -> art. 129, § 1º, I, do Código Penal"));
}

}  // namespace
}  // namespace cp
