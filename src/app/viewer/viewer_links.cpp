#include "app/viewer/viewer_links.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace cp {

std::vector<ViewerLink> LinksOf(const QTextDocument& document) {
    std::vector<ViewerLink> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const QTextCharFormat format = part.charFormat();
            // The address alone decides: see DrawLinksWithoutUnderline.
            if (format.anchorHref().isEmpty()) continue;
            const int begin = part.position();
            const int end = begin + part.length();
            if (!links.empty() && links.back().end == begin && links.back().address == format.anchorHref())
                links.back().end = end;
            else
                links.push_back({begin, end, format.anchorHref()});
        }
    }
    return links;
}

void DrawLinksWithoutUnderline(QTextDocument& document) {
    const std::vector<ViewerLink> links = LinksOf(document);
    if (links.empty()) return;
    QTextCharFormat plain;
    plain.setUnderlineStyle(QTextCharFormat::NoUnderline);
    plain.setAnchor(true);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const ViewerLink& link : links) {
        cursor.setPosition(link.begin);
        cursor.setPosition(link.end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(plain);
    }
    cursor.endEditBlock();
}

std::optional<ViewerLink> LinkBeside(const QTextDocument& document, int position, bool forward) {
    const std::vector<ViewerLink> links = LinksOf(document);
    if (forward) {
        for (const ViewerLink& link : links)
            if (link.begin >= position) return link;
        return std::nullopt;
    }
    for (auto link = links.rbegin(); link != links.rend(); ++link)
        if (link->end <= position) return *link;
    return std::nullopt;
}

}  // namespace cp
