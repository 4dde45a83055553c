#include "app/viewer/viewer_places.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace cp {

ViewerPlaces PlacesIn(const QTextDocument& document) {
    ViewerPlaces places;
    const auto note = [](std::vector<std::optional<int>>& marks, std::size_t index, int position) {
        if (marks.size() <= index) marks.resize(index + 1);
        marks[index] = position;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor()) continue;
            // Qt gives a run of anchors' names to the one character behind them.
            for (const QString& name : format.anchorNames()) {
                const std::optional<Place> place = PlaceNamed(name.toStdString());
                if (!place) continue;
                const int position = fragment.position();
                switch (place->kind) {
                case PlaceKind::Paragraph: places.paragraphs.push_back({place->index, position}); break;
                case PlaceKind::MarkFirst: note(places.markFirst, place->index, position); break;
                case PlaceKind::MarkLast: note(places.markLast, place->index, position); break;
                }
            }
        }
    }
    std::ranges::stable_sort(places.paragraphs, [](const ViewerPlaces::Found& a, const ViewerPlaces::Found& b) {
        return a.position != b.position ? a.position < b.position : a.index < b.index;
    });
    return places;
}

}  // namespace cp
