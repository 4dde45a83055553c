#pragma once

class QFont;
class QTextDocument;

namespace cp {

// Sizes a loaded document's text at `percent` of its own: the default font
// (which text without a size of its own, and sizes relative to it, follow),
// every point or pixel size the mark-up sets, and the space above and below
// paragraphs. The sizes as loaded are kept in the document, so any number of
// changes never drifts.
void ZoomDocument(QTextDocument& document, const QFont& defaultFont, int percent);

}  // namespace cp
