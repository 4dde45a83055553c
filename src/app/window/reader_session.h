#pragma once

#include "library/code_library.h"
#include "reading/reading_history.h"
#include "text/code.h"
#include "wordings/calendar_day.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace cp {

// A search as the reader asked for it: the find text in the codes' bytes
// and the find dialog's options.
struct SearchQuery {
    std::string text;
    QString typed;  // as typed, for the banner
    bool ignoreAccents = false;
    bool wholeWords = false;
    friend bool operator==(const SearchQuery&, const SearchQuery&) = default;
};

// What the reader is looking at, as a value.
struct ReaderState {
    std::optional<Code> code;
    std::vector<std::string> headingPath;  // of the heading shown; empty when none is
    std::optional<SearchQuery> search;     // while in search mode
    ReadingOptions reading;
    std::optional<CalendarDay> day;        // Texto em; none while the law in force is shown
    DayView dayView = DayView::AsItRead;   // how the day is shown; as it read while none is
    friend bool operator==(const ReaderState&, const ReaderState&) = default;
};

// The model whose paragraphs the section shown for `state` names by its
// places (CodeLibrary::PlacedParts): today's code's parts, or the day's own.
// `heading` is the section's; the state names its code.
SectionParts PlacedPartsOf(CodeLibrary& library, const ReaderState& state, std::string_view heading);

// The one owner of the reader's state. Commands change it; the window's
// controls and panels follow its signals (the banner and bFind's caption
// show the search, the wordings' bar the day), so none has to read another
// widget back to learn it.
class ReaderSession : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const ReaderState& State() const { return state_; }
    std::optional<Code> ShownCode() const { return state_.code; }
    const std::optional<SearchQuery>& Search() const { return state_.search; }
    ReadingOptions Reading() const { return state_.reading; }
    const std::optional<CalendarDay>& Day() const { return state_.day; }
    DayView ShownDayView() const { return state_.dayView; }
    // The headings shown during the run, for Voltar and Avançar.
    ReadingHistory& History() { return history_; }

    void SetCode(std::optional<Code> code);
    // Each heading shown, the same one again included: what the history records.
    void ShowHeading(std::vector<std::string> path);
    void SetSearch(std::optional<SearchQuery> search);
    void SetReading(ReadingOptions reading);
    // A day and how it is shown (Texto em, Comparar com o texto atual); none
    // for the law in force, which has one view.
    void SetDay(std::optional<CalendarDay> day, DayView view = DayView::AsItRead);

signals:
    void codeChanged();
    void headingShown();
    void searchChanged();
    void readingChanged();
    void dayChanged();

private:
    ReaderState state_;
    ReadingHistory history_;
};

}  // namespace cp
