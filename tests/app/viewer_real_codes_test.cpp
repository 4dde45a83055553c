// The viewer's commands on the real codes, imported at run time from the
// shared corpus.
#include "app/viewer/html_viewer.h"
#include "app/viewer/mark_navigation.h"
#include "app/viewer/viewer_paragraphs.h"
#include "app/commands/viewer_commands.h"
#include "imported_corpus_codes.h"
#include "library/code_library.h"
#include "library/shown_places.h"
#include "output/section_formatting.h"
#include "output_qt/pastable_text.h"
#include "output/html_nesting.h"
#include "output_fakes.h"
#include "text/section_html.h"
#include "window_controls.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidgetItemIterator>

#include <string>
#include <vector>

namespace cp::test {
namespace {

// Puts both corpus codes on disk as the files of a program directory, and offers helpers that work
// the window as a user would. SetUp() opens no window: a test that needs one calls OpenWithFakes()
// first, as the helpers use the window it opens. The tests that only compare documents read codes_
// directly.
class ViewerRealCodesTest : public OutputWindowTest {
protected:
    void SetUp() override {
        codes_ = CorpusCodes();
        // A skip in SetUp() also keeps the test's body from running, so the tests can use codes_
        // without checking it for null.
        if (!codes_) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
        const ImportedCode& penal = *codes_->penal;
        const ImportedCode& procedure = *codes_->procedure;
        directory.Write("cpenal.htm", penal.document);
        directory.Write("cpenal.idx", penal.index);
        directory.Write("cpropenal.htm", procedure.document);
        directory.Write("cpropenal.idx", procedure.index);
    }

    // Takes the first heading in tree order whose first column is exactly `label`. FAIL() leaves
    // only this helper, so after a missing heading the test records the failure and goes on with
    // the old selection.
    void SelectHeading(const QString& label) {
        for (QTreeWidgetItemIterator it(DisplayTreeOf(*window)); *it; ++it) {
            if ((*it)->text(0) == label) {
                DisplayTreeOf(*window)->setCurrentItem(*it);
                return;
            }
        }
        FAIL() << "no heading " << label.toStdString();
    }

    // The heading whose label is `article` or begins with it and a blank.
    void SelectArticle(const QString& article) {
        for (QTreeWidgetItemIterator it(DisplayTreeOf(*window)); *it; ++it) {
            const QString label = (*it)->text(0);
            // The blank keeps a shorter number from taking a longer one: "Art. 41" selects "Art.
            // 41 ..." but not "Art. 410".
            if (label == article || label.startsWith(article + QLatin1Char(' '))) {
                DisplayTreeOf(*window)->setCurrentItem(*it);
                return;
            }
        }
        FAIL() << "no article " << article.toStdString();
    }

    // Copies through the window's own button and reads what the clipboard received last; the
    // string is empty while nothing has been copied.
    QString Copied() {
        ButtonOf(*window, "bCopy")->click();
        return clipboard.texts.isEmpty() ? QString() : clipboard.texts.last();
    }

    // Not owned here; null when the corpus is not found.
    const ImportedCorpusCodes* codes_ = nullptr;
};

TEST_F(ViewerRealCodesTest, TheRevokedChapterBesideArticle316OfTheProcedureCodeIsCopiedOnlyWhenShown) {
    TformCivil& form = OpenWithFakes();
    CodeListOf(form)->setCurrentIndex(1);
    SelectHeading("Art. 316");
    const QString revoked = QStringLiteral("APRESENTAÇÃO ESPONTÂNEA");
    EXPECT_TRUE(Copied().contains(revoked));

    // The command toggles, and acts on the section already shown: the heading is not selected
    // again between the copies.
    ActionOf(form, "hideRevoked")->trigger();
    const QString hidden = Copied();
    EXPECT_FALSE(hidden.contains(revoked));
    // Shows that the article itself was still copied, so that the chapter's absence is not just
    // that of an empty text.
    EXPECT_TRUE(hidden.contains(QStringLiteral("Decretada a prisão preventiva")));

    ActionOf(form, "hideRevoked")->trigger();
    EXPECT_TRUE(Copied().contains(revoked));
}

// Marks are told by their red bold; the pages' own red bold must never pass
// for one.
TEST_F(ViewerRealCodesTest, NoSectionShowsAMarkWithoutASearch) {
    std::vector<std::string> withMarks;
    int sections = 0;
    for (const ImportedCode* code : {codes_->penal.get(), codes_->procedure.get()}) {
        for (const FoundHeading& heading : code->headings) {
            QTextDocument document;
            // The search is empty, so whatever MarksIn() finds here is red bold that the page
            // brought itself.
            document.setHtml(FromCp1252(Cp1252View(RepairNestingForViewer(SectionHtml(code->document, heading.text, {})))));
            ++sections;
            if (!MarksIn(document).empty()) withMarks.push_back(heading.text);
        }
    }
    // Guards against passing on an empty list of headings.
    EXPECT_GT(sections, 1000);
    // The message is only built when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(withMarks.empty()) << withMarks.size() << " sections, the first " << withMarks.front();
}

// The places carried through the layout agree with the alignment by text
// wherever that finds a paragraph, and the marks with the marking's red bold,
// in the articles of both codes and under the reading options, tables and
// struck wording included; and they leave the shown text, and the text copied
// from it, as they are.
TEST_F(ViewerRealCodesTest, CarriedPlacesAgreeWithTheTextAndChangeNothingShown) {
    DocumentStore store;
    store.PenalHtml = codes_->penal->document;
    store.ProcedureHtml = codes_->procedure->document;
    CodeLibrary library(store);
    struct Form {
        ReadingOptions reading;
        const char* find;
    };
    // The first form hides nothing and searches for nothing; the second hides notes and struck
    // wording and searches for a word, so that marks and gaps come together.
    const Form forms[] = {{{}, ""}, {{.hideNotes = true, .hideStruck = true}, "pena"}};
    // The same section is loaded into both: `carried` from the HTML with places in it, `plain`
    // from the HTML without them.
    HtmlViewer carried, plain;
    std::size_t compared = 0, onlyCarried = 0;
    std::vector<std::string> faults;
    for (const Code code : {Code::Penal(), Code::Procedure()}) {
        library.Links(code);
        const std::vector<ShownParagraph>& paragraphs = library.Parts(code).paragraphs;
        const ImportedCode& imported = code == Code::Penal() ? *codes_->penal : *codes_->procedure;
        for (const auto& [form, find] : forms) {
            const MatchOptions options{.hideStruck = form.hideStruck};
            const std::string_view shown = library.ShownHtml(code, form);
            // Starts again for each code and form, so both forms compare the same articles: the
            // first, fifth, ninth and so on.
            std::size_t articles = 0;
            for (const FoundHeading& heading : imported.headings) {
                // Each article once, as the sections above hold the same
                // paragraphs; one in four, so that it stays quick.
                if (!heading.text.starts_with("Art") || articles++ % 4 != 0) continue;
                // Both viewers get the same surrounding formatting, so that a difference between
                // them can only come from the carried places.
                const std::string around = SectionFormatting(shown, heading.text);
                carried.LoadHtml(ViewerSectionHtml(library.ViewerHtml(code, form), heading.text, find, options), around);
                plain.LoadHtml(SectionHtml(shown, heading.text, find, options), around);
                const auto pasted = [](const HtmlViewer& viewer) {
                    // characterCount() includes the separator that ends every Qt document, which
                    // is left out here.
                    return PastableText(*viewer.document(), 0, viewer.document()->characterCount() - 1);
                };
                if (carried.toPlainText() != plain.toPlainText() || pasted(carried) != pasted(plain))
                    faults.push_back("text of " + heading.text);
                // The marks that the occurrences give are the marking's red bold runs.
                const auto spans = [](const std::vector<MarkSpan>& marks) {
                    // Reduced to their bounds, so that the marks are compared by position and
                    // order alone.
                    std::vector<std::pair<int, int>> spans;
                    for (const MarkSpan& mark : marks) spans.emplace_back(mark.from, mark.to);
                    return spans;
                };
                if (spans(MarksIn(*carried.document())) != spans(MarksIn(*plain.document())))
                    faults.push_back("marks of " + heading.text);
                // A half-open range of indices into the whole code's paragraphs; p below is
                // therefore an index into the code, not into the section.
                const auto [first, end] = library.SectionParagraphs(code, heading.text);
                const ViewerParagraphs byPlace(*carried.document(), paragraphs, first, end);
                const ViewerParagraphs byText(*plain.document(), paragraphs, first, end,
                                              library.ParagraphsAsShown(code, form));
                for (std::size_t p = first; p < end; ++p) {
                    const auto place = byPlace.PlaceOf(p);
                    const auto text = byText.PlaceOf(p);
                    // The alignment by text need not find every paragraph. Where it finds none
                    // there is nothing to compare with, so a carried place is only counted and is
                    // no fault.
                    if (!text) {
                        onlyCarried += place.has_value();
                        continue;
                    }
                    ++compared;
                    // Where the text was found, the place must exist and have exactly the same
                    // bounds. The two digits that end the fault tell the form: 00 for the first,
                    // 11 for the second.
                    if (!place || place->begin != text->begin || place->end != text->end)
                        faults.push_back(heading.text + " paragraph " + std::to_string(p) + " " +
                                         std::to_string(form.hideNotes) + std::to_string(form.hideStruck));
                }
            }
        }
    }
    // Without enough paragraphs found by both ways, an empty list of faults would prove nothing.
    EXPECT_GT(compared, 1500u);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first " << faults.front() << "; " << onlyCarried;
}

}  // namespace
}  // namespace cp::test

namespace cp::test {
namespace {

// The points the viewer draws the first occurrence of `text` in, and the
// indent of its paragraph.
struct Drawn {
    double points = 0;
    qreal indent = 0;
};

// Looks the text up in the laid-out document and reads the size from its first character and the
// indent from its block. Text that is not found gives zeros, which fail the checks on the expected
// sizes.
Drawn DrawnAt(const HtmlViewer& viewer, const QString& text) {
    const QTextCursor found = viewer.document()->find(text);
    if (found.isNull()) return {};
    QTextCursor character(viewer.document());
    character.setPosition(found.selectionStart() + 1);
    // resolve() fills in from the default font what the character's own format leaves unset, so
    // text without a size of its own reports the size it is drawn in.
    return {character.charFormat().font().resolve(viewer.document()->defaultFont()).pointSizeF(),
            found.block().blockFormat().textIndent()};
}

TEST_F(ViewerRealCodesTest, SmallTextIndentsAndComposedLettersAreDrawnAsInABrowser) {
    TformCivil& form = OpenWithFakes();
    SelectArticle("Art. 121-A");
    const Drawn article = DrawnAt(*HtmlOf(form), QStringLiteral("Art. 121-A. Matar mulher"));
    EXPECT_NEAR(article.points, 10, 0.01);
    EXPECT_EQ(article.indent, 38);
    const QString shown = HtmlOf(form)->toPlainText();
    // The accented letter must be the single character U+00ED; an i followed by the combining
    // accent U+0301 looks the same but would fail both checks.
    EXPECT_TRUE(shown.contains(QStringLiteral("feminic\u00EDdio")));
    EXPECT_FALSE(shown.contains(QChar(0x301)));

    CodeListOf(form)->setCurrentIndex(1);
    SelectArticle("Art. 41");
    // <small> directly under the root: 16 px / 1.2, in points.
    const Drawn small = DrawnAt(*HtmlOf(form), QStringLiteral("A den\u00FAncia ou queixa conter\u00E1"));
    // 16 px / 1.2 is 13.33 px, and at 72 points to 96 px that is 10 points.
    EXPECT_NEAR(small.points, 10, 0.01);
    EXPECT_EQ(small.indent, 35);
}

}  // namespace
}  // namespace cp::test
