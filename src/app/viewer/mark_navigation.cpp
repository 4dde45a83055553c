#include "app/viewer/mark_navigation.h"

#include "app/viewer/view_place.h"
#include "app/viewer/viewer_places.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace cp {
namespace {

void Select(QTextEdit& viewer, const MarkSpan& mark) {
    QTextCursor cursor(viewer.document());
    cursor.setPosition(mark.from);
    cursor.setPosition(mark.to, QTextCursor::KeepAnchor);
    viewer.setTextCursor(cursor);
    ShowInUpperThird(viewer, mark.from);
}

}  // namespace

std::vector<MarkSpan> MarksIn(const QTextDocument& document) {
    const ViewerPlaces places = PlacesIn(document);
    std::vector<MarkSpan> marks;
    for (std::size_t mark = 0; mark < places.markFirst.size() && mark < places.markLast.size(); ++mark) {
        const std::optional<int> first = places.markFirst[mark];
        const std::optional<int> last = places.markLast[mark];
        if (first && last && *first <= *last) marks.push_back({*first, *last + 1});
    }
    return marks;
}

bool SelectMarkBeside(QTextEdit& viewer, MarkDirection direction) {
    const std::vector<MarkSpan> marks = MarksIn(*viewer.document());
    const QTextCursor cursor = viewer.textCursor();
    if (direction == MarkDirection::Next) {
        const auto next = std::find_if(marks.begin(), marks.end(),
                                       [&](const MarkSpan& mark) { return mark.from >= cursor.selectionEnd(); });
        if (next == marks.end()) return false;
        Select(viewer, *next);
    } else {
        const auto previous = std::find_if(marks.rbegin(), marks.rend(),
                                           [&](const MarkSpan& mark) { return mark.to <= cursor.selectionStart(); });
        if (previous == marks.rend()) return false;
        Select(viewer, *previous);
    }
    return true;
}

bool SelectMarkAt(QTextEdit& viewer, std::size_t index) {
    const std::vector<MarkSpan> marks = MarksIn(*viewer.document());
    if (marks.empty()) return false;
    Select(viewer, marks[std::min(index, marks.size() - 1)]);
    return true;
}

std::optional<std::size_t> SelectedMark(const QTextEdit& viewer) {
    const std::vector<MarkSpan> marks = MarksIn(*viewer.document());
    const QTextCursor cursor = viewer.textCursor();
    const auto mark = std::ranges::find_if(marks, [&](const MarkSpan& m) {
        return m.from == cursor.selectionStart() && m.to == cursor.selectionEnd();
    });
    if (mark == marks.end()) return std::nullopt;
    return static_cast<std::size_t>(mark - marks.begin());
}

}  // namespace cp
