#pragma once

#include "wordings/calendar_day.h"
#include "wordings/wordings_file.h"

#include <QObject>
#include <QString>

#include <functional>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QWidget;

namespace cp {

class HtmlViewer;
class ReaderContext;
class WordingsPanel;
struct ArticlePart;

// The question "Texto em..." asks; tests answer it without a person.
class WordingDialogs {
public:
    virtual ~WordingDialogs() = default;
    // The date typed, "DD/MM/AAAA"; none when cancelled.
    virtual std::optional<QString> AskDate(QWidget* owner, const QString& suggested) = 0;
};

class SystemWordingDialogs : public WordingDialogs {
public:
    std::optional<QString> AskDate(QWidget* owner, const QString& suggested) override;
};

// Redações (the wordings of the part under the caret) and Texto em... (the
// section as it read on a day, until Esc or "Texto atual"). The wordings of
// both codes are read when the window is made.
class WordingCommands : public QObject {
    Q_OBJECT
public:
    // Acts on the window's text view, on the section of the heading shown.
    WordingCommands(ReaderContext& window, HtmlViewer& html);

    void SetDialogs(WordingDialogs& dialogs) { dialogs_ = &dialogs; }

    void ShowWordings();
    void TextOnDateClick();
    // Shows the selected heading's section as it read on `day`.
    void ShowTextOn(const CalendarDay& day);
    // Back to the law in force.
    void ShowCurrentText();
    // While a past day is shown: the section as a word diff from that day's
    // text to today's, until Texto em... or Esc.
    void CompareWithCurrent();

    // The day shown, none while the law in force is.
    const std::optional<CalendarDay>& ShownDay() const;
    // The section of `heading` as it read on `day`, the banner saying
    // so; today's, Texto em ended, when the code has no wordings.
    std::string PastSectionOf(const std::string& heading, const CalendarDay& day);
    // While a past day is shown, the text shown as a document of its own with
    // `heading`'s anchor, the banner first: what the printout and the PDF
    // take in place of the code's document. Empty while the law in force is.
    std::string ShownDocument(std::string_view heading) const;
    // While a past day is shown, what a citation of the part under the caret
    // or the selection adds (DayReferenceNote); empty while the law in force is.
    std::string DayReference();

private:
    const CodeWordings* CurrentWordings();
    // The part under the caret or the selection, else the article; the
    // section's first article when the caret is in none.
    // `selectedOnly`: a caret with no selection stands for the whole article,
    // as Copiar com referência cites it.
    std::vector<const PartChain*> PartsAtCaret(const CodeWordings& wordings, QString& title, bool selectedOnly = false);
    // The selected heading's section loaded again, as the day now has it.
    void ReloadSection();
    // The bar and "Texto atual" as the session's day has them.
    void FollowDay();
    void Guarded(const std::function<void()>& command);

    ReaderContext& window_;
    // Named by the key table's ids and the controls' names, as tests and
    // screen readers find them.
    QAction* wordings = nullptr;
    QAction* textOnDate = nullptr;
    QAction* currentText = nullptr;
    QAction* compareWithCurrent = nullptr;
    QWidget* bannerBar = nullptr;
    QLabel* banner = nullptr;
    QPushButton* bCurrentText = nullptr;
    QPushButton* bCompare = nullptr;
    WordingsPanel* panel = nullptr;  // made when first shown
    HtmlViewer& html_;
    SystemWordingDialogs systemDialogs_;
    WordingDialogs* dialogs_ = &systemDialogs_;
    std::string loadFailure_;  // why the wordings could not be read
    std::string pastSection_;  // the HTML shown while a past day is
    std::string pastBanner_;   // the banner of the day's text, Windows-1252
};

}  // namespace cp
