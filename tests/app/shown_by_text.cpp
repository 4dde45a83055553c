#include "shown_by_text.h"

#include "output_qt/qt_text.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace cp::test {
namespace {

// The character as the alignment compares it; a null one is left out.
QChar Comparable(QChar c) {
    if (c.isSpace() || c.category() == QChar::Mark_NonSpacing) return {};
    if (c == QChar(0xBA) || c == QChar(0xB0)) return QLatin1Char('o');
    if (c == QChar(0xAA)) return QLatin1Char('a');
    if (c.decompositionTag() == QChar::Canonical) return c.decomposition().front();
    return c;
}

// What the marking's <font color="#ff0000"><strong> gives a character.
bool IsMarkFormat(const QTextCharFormat& format) {
    return format.foreground().color() == QColor(0xff, 0, 0) && format.fontWeight() >= QFont::Bold;
}

bool IsBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

}  // namespace

std::vector<std::optional<ViewerParagraphs::Place>> ParagraphsByText(
    const QTextDocument& document, const std::vector<ShownParagraph>& paragraphs, std::size_t first, std::size_t end,
    const std::vector<std::string>* asShown) {
    // The document's text in comparable form, with the position of each character.
    QString shown;
    std::vector<int> positions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = Comparable(text[i]);
            if (c.isNull()) continue;
            shown += c;
            positions.push_back(block.position() + i);
        }
    }
    end = std::min(end, asShown ? asShown->size() : paragraphs.size());
    std::vector<std::optional<ViewerParagraphs::Place>> places(end > first ? end - first : 0);
    qsizetype from = 0;
    for (std::size_t p = first; p < end; ++p) {
        QString key;
        for (const QChar c : FromCp1252(Cp1252View(asShown ? (*asShown)[p] : paragraphs[p].text)))
            if (const QChar comparable = Comparable(c); !comparable.isNull()) key += comparable;
        if (key.isEmpty()) continue;
        const qsizetype at = shown.indexOf(key, from);
        if (at < 0) continue;
        places[p - first] = ViewerParagraphs::Place{positions[static_cast<std::size_t>(at)],
                                                    positions[static_cast<std::size_t>(at + key.size() - 1)] + 1};
        from = at + key.size();
    }
    return places;
}

std::vector<MarkSpan> MarksByColour(const QTextDocument& document) {
    std::vector<MarkSpan> marks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        MarkSpan run{-1, -1};
        QString runText;
        auto endRun = [&] {
            if (run.from >= 0 && !IsBlank(runText)) marks.push_back(run);
            run = {-1, -1};
            runText.clear();
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!IsMarkFormat(fragment.charFormat())) {
                endRun();
                continue;
            }
            if (run.from < 0) run.from = fragment.position();
            run.to = fragment.position() + fragment.length();
            runText += fragment.text();
        }
        endRun();
    }
    return marks;
}

}  // namespace cp::test
