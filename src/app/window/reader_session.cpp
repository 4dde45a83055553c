#include "app/window/reader_session.h"

namespace cp {

SectionParts PlacedPartsOf(CodeLibrary& library, const ReaderState& state, std::string_view heading) {
    return library.PlacedParts(*state.code, heading, state.reading, state.day, state.dayView);
}

void ReaderSession::SetCode(std::optional<Code> code) {
    if (state_.code == code) return;
    state_.code = code;
    emit codeChanged();
}

void ReaderSession::ShowHeading(std::vector<std::string> path) {
    state_.headingPath = std::move(path);
    emit headingShown();
}

void ReaderSession::SetSearch(std::optional<SearchQuery> search) {
    if (state_.search == search) return;
    state_.search = std::move(search);
    emit searchChanged();
}

void ReaderSession::SetReading(ReadingOptions reading) {
    if (state_.reading == reading) return;
    state_.reading = reading;
    emit readingChanged();
}

void ReaderSession::SetDay(std::optional<CalendarDay> day, DayView view) {
    if (!day) view = DayView::AsItRead;
    if (state_.day == day && state_.dayView == view) return;
    state_.day = day;
    state_.dayView = view;
    emit dayChanged();
}

}  // namespace cp
