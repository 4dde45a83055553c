#pragma once

#include <QString>

#include <optional>
#include <vector>

class QTextDocument;

namespace cp {

// A link of a laid-out document: its characters [begin, end) and where it
// goes. Neighbouring stretches with the same address are one link.
struct ViewerLink {
    int begin = 0;
    int end = 0;
    QString address;
};

std::vector<ViewerLink> LinksOf(const QTextDocument& document);

// Takes the underline off every link, merged into each run's own format, so
// that struck wording inside a link stays struck. A named anchor at a link's
// first character leaves the rest of the link without Qt's anchor flag
// (though with its address), which this gives back, so that the whole link
// is one to click.
void DrawLinksWithoutUnderline(QTextDocument& document);

// The first link at or after `position` (`forward`), or the last one that
// ends at or before it; none past the last (before the first).
std::optional<ViewerLink> LinkBeside(const QTextDocument& document, int position, bool forward);

}  // namespace cp
