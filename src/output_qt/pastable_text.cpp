#include "output_qt/pastable_text.h"

#include "output_qt/qt_text.h"
#include "reading/shown_paragraphs.h"
#include "text/cp1252.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <string>

namespace cp {
namespace {

// A character of the document as HTML in the codes' bytes: forced line
// breaks as <br>, what Windows-1252 lacks (a combining accent) as a reference
// for the paragraphs' model to read.
void AppendCharacter(std::string& html, char32_t c) {
    switch (c) {
    case QChar::LineSeparator: html += "<br>"; return;
    case QChar::ObjectReplacementCharacter: return;
    case U'&': html += "&amp;"; return;
    case U'<': html += "&lt;"; return;
    case U'>': html += "&gt;"; return;
    default: break;
    }
    const char byte = CodePointToCp1252(c);
    if (byte == '?' && c != U'?') html += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
    else html += byte;
}

// Positions [from, to) of the document as plain HTML: a paragraph for each
// block, raised text in <sup> and struck text in <s>, as the page had them.
std::string SelectionHtml(const QTextDocument& document, int from, int to) {
    std::string html;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
        html += "<p>";
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int begin = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (begin >= end) continue;
            const QTextCharFormat format = fragment.charFormat();
            const bool raised = format.verticalAlignment() == QTextCharFormat::AlignSuperScript;
            const bool struck = format.fontStrikeOut();
            if (raised) html += "<sup>";
            if (struck) html += "<s>";
            for (const char32_t c : fragment.text().mid(begin - fragment.position(), end - begin).toUcs4())
                AppendCharacter(html, c);
            if (struck) html += "</s>";
            if (raised) html += "</sup>";
        }
        html += "</p>";
    }
    return html;
}

}  // namespace

QString PastableText(const QTextDocument& document, int from, int to) {
    if (from > to) std::swap(from, to);
    std::string text;
    for (const ShownParagraph& paragraph : ShownParagraphs(SelectionHtml(document, from, to))) {
        if (!text.empty()) text += "\r\n";
        text += paragraph.text;
    }
    return FromCp1252(Cp1252View(text)).normalized(QString::NormalizationForm_C);
}

QString PastableViewerText(const QTextEdit& viewer) {
    const QTextCursor cursor = viewer.textCursor();
    const QTextDocument& document = *viewer.document();
    if (cursor.hasSelection()) return PastableText(document, cursor.selectionStart(), cursor.selectionEnd());
    return PastableText(document, 0, document.characterCount() - 1);
}

}  // namespace cp
