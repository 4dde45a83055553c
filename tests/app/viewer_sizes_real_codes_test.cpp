// The viewer's type sizes on both real codes against headless Chromium's
// computed sizes for the whole page.
#include "app/viewer/html_viewer.h"
#include "headless_chromium.h"
#include "imported_corpus_codes.h"
#include "output/html_nesting.h"
#include "output_qt/qt_text.h"
#include "text/section_html.h"

#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace cp {
namespace {

// Written behind the page: in the order of the browser's tree, each anchor's
// name ("a NAME") and each text node's computed size in px and text without
// white space ("t PX TEXT"), one a line, percent-encoded, into an element of
// its own.
constexpr std::string_view kSizesScript = R"(<script>
(() => {
  const lines = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.nodeType === Node.ELEMENT_NODE) {
      if (node.tagName === 'A' && node.hasAttribute('name')) lines.push('a ' + encodeURIComponent(node.getAttribute('name')));
      continue;
    }
    const text = node.data.replace(/\s+/g, '');
    if (!text || node.parentElement.closest('script, style, title, sup, sub')) continue;
    const px = parseFloat(getComputedStyle(node.parentElement).fontSize);
    lines.push('t ' + px + ' ' + encodeURIComponent(text));
  }
  const out = document.createElement('pre');
  out.id = 'sizes';
  out.textContent = lines.join('\n');
  document.body.appendChild(out);
})();
</script>)";

// One text node as the browser sized it, converted to the units and the form of text that
// TextWithSizes() yields, so that the two can be compared directly.
struct BrowserText {
    double points;
    QString text;
};

// Chromium's text nodes of `code`, by the heading whose anchor is the last
// before them (the page's own anchors, which follow the headings', do not
// count); empty when Chromium cannot run here.
QHash<QString, std::vector<BrowserText>> BrowserSizes(const ImportedCode& code) {
    QSet<QString> headings;
    // Anchor names come back from the browser in Unicode, so the headings are converted from
    // Windows-1252 before they are compared.
    for (const FoundHeading& heading : code.headings) headings.insert(FromCp1252(Cp1252View(heading.text)));
    const std::string& document = code.document;
    TempDirectory directory;
    const std::string dom = DumpedDom(directory, directory.Write("page.htm", document + std::string(kSizesScript)));
    // The script makes this element through the DOM and never spells the tag out, so the first
    // match is its output and not its own source in the dumped page.
    const std::size_t begin = dom.find("<pre id=\"sizes\">");
    QHash<QString, std::vector<BrowserText>> sizes;
    if (begin == std::string::npos) return sizes;
    QString heading;
    // 16 is the length of the opening tag searched for above.
    const std::size_t from = begin + 16;
    // Percent-encoding leaves no angle bracket or ampersand in the lines, so the list ends at the
    // first closing tag and needs no HTML unescaping.
    const QString list = QString::fromUtf8(dom.substr(from, dom.find("</pre>", from) - from));
    for (const QString& line : list.split(u'\n', Qt::SkipEmptyParts)) {
        // Blanks inside names are encoded too, so a line splits into two fields for an anchor and
        // three for a text node.
        const QStringList fields = line.split(u' ');
        if (fields.size() == 2 && fields[0] == u"a") {
            const QString anchor = QUrl::fromPercentEncoding(fields[1].toUtf8());
            // An anchor that is no heading leaves the current heading as it is, and the text
            // behind it still counts towards that heading.
            if (headings.contains(anchor)) heading = anchor;
        }
        // Text before the first heading belongs to no section and is dropped.
        if (fields.size() != 3 || heading.isEmpty()) continue;
        sizes[heading].push_back(
            {fields[1].toDouble() * 72 / 96,
             // Letters and combining accents are drawn composed.
             QUrl::fromPercentEncoding(fields[2].toUtf8()).normalized(QString::NormalizationForm_C)});
    }
    return sizes;
}

// The two members run in parallel: points[i] is the size of text[i], so a position found in the
// text serves directly as an index into the sizes.
struct ShownText {
    QString text;  // without white space
    std::vector<double> points;  // of each character
};

// Walks the blocks and their fragments in document order and drops white space, as the script does
// for the browser's nodes. Line breaks and blanks laid out differently therefore cannot keep a
// node from being found.
ShownText TextWithSizes(const QTextDocument& document) {
    ShownText shown;
    const double defaultPoints = document.defaultFont().pointSizeF();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Qt gives 0 for a fragment whose format sets no point size; such text is drawn in the
            // document's default size.
            const double set = it.fragment().charFormat().fontPointSize();
            for (const QChar c : it.fragment().text()) {
                if (c.isSpace()) continue;
                shown.text += c;
                shown.points.push_back(set > 0 ? set : defaultPoints);
            }
        }
    }
    return shown;
}

constexpr double kBrowserDefaultPoints = 12;  // 16 px: text that nothing in the page sizes
constexpr double kTolerance = 0.3;

TEST(ViewerSizes, EveryTextNodeThePageSizesHasChromiumsSizeInTheViewer) {
    const ImportedCorpusCodes* codes = CorpusCodes();
    if (!codes) GTEST_SKIP() << "corpus not found in " << CORPUS_DIR;
    HtmlViewer viewer;
    ApplyTextViewSettings(viewer);
    int compared = 0, notFound = 0;
    double maxDeviation = 0;
    std::vector<std::string> differing;
    for (const ImportedCode* code : {codes->penal.get(), codes->procedure.get()}) {
        const QHash<QString, std::vector<BrowserText>> browser = BrowserSizes(*code);
        // An empty result means that the browser gave no sizes, so there is nothing to compare
        // with and the whole test is skipped.
        if (browser.isEmpty()) GTEST_SKIP() << "headless Chromium does not run here: the sizes were not compared";
        std::vector<std::size_t> anchors;
        for (const FoundHeading& heading : code->headings) anchors.push_back(code->document.find(AnchorOf(heading.text)));
        // `anchors` keeps the order of the headings, while the formatting is asked for at
        // ascending positions and comes back in that order. Headings without an anchor hold npos
        // and sort to the end.
        std::vector<std::size_t> sorted = anchors;
        std::sort(sorted.begin(), sorted.end());
        const std::vector<std::string> formatting = SizingFormattingOpenAt(code->document, sorted);
        for (std::size_t i = 0; i < code->headings.size(); ++i) {
            const std::string& heading = code->headings[i].text;
            const auto nodes = browser.constFind(FromCp1252(Cp1252View(heading)));
            if (nodes == browser.constEnd() || anchors[i] == std::string::npos) continue;
            // Leads from a heading to its entry in the sorted order: with anchors 900, 100, 500
            // the first heading finds 900 at index 2, and so takes formatting[2].
            const auto place = std::lower_bound(sorted.begin(), sorted.end(), anchors[i]) - sorted.begin();
            // A section cut out of the page lacks the tags opened before it, so the sizing ones
            // still open at its anchor are passed along.
            viewer.LoadHtml(SectionHtml(code->document, heading, {}), formatting[static_cast<std::size_t>(place)]);
            const ShownText shown = TextWithSizes(*viewer.document());
            // The search only moves forwards, so wording that occurs twice in a section is matched
            // to its own occurrence each time.
            qsizetype at = 0;
            for (const BrowserText& node : *nodes) {
                // The search may pass over shown text that the browser's list leaves out, such as
                // superscripts. A node that is not found leaves `at` where it was, so the next one
                // is still looked for from there.
                const qsizetype found = shown.text.indexOf(node.text, at);
                if (found < 0) {
                    ++notFound;
                    continue;
                }
                at = found + node.text.size();
                // Text at the browser's default size is not compared, but only after `at` has
                // moved past it, which keeps the later nodes in step.
                if (std::abs(node.points - kBrowserDefaultPoints) < 0.01) continue;
                ++compared;
                double deviation = 0;
                // The worst character decides, so a node that is only partly drawn in the wrong
                // size still counts as differing.
                for (qsizetype c = found; c < at; ++c)
                    deviation = std::max(deviation, std::abs(shown.points[static_cast<std::size_t>(c)] - node.points));
                maxDeviation = std::max(maxDeviation, deviation);
                // The list stops at 20 entries to keep the message readable; maxDeviation goes on
                // covering all compared nodes.
                if (deviation > kTolerance && differing.size() < 20)
                    differing.push_back(heading + ": " + node.text.left(40).toStdString() + " " +
                                        std::to_string(node.points) + " pt");
            }
        }
    }
    RecordProperty("compared", compared);
    RecordProperty("not_found", notFound);
    RecordProperty("max_deviation_pt", std::to_string(maxDeviation));
    std::printf("compared %d text nodes, %d not found, max deviation %.3f pt\n", compared, notFound, maxDeviation);
    // Guards against passing because hardly any text was compared.
    EXPECT_GT(compared, 8000);
    EXPECT_EQ(notFound, 0) << "text nodes not found in their sections";
    std::string list;
    for (const std::string& line : differing) list += line + "\n";
    EXPECT_TRUE(differing.empty()) << list;
}

}  // namespace
}  // namespace cp
