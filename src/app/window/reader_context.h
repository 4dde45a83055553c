#pragma once

#include "app/window/message_sink.h"
#include "app/window/output_seams.h"
#include "app/window/reader_session.h"
#include "library/code_library.h"
#include "text/code.h"
#include "text/match_options.h"

#include <QWidget>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

class SearchResults;

// What the commands and panels are given of the main window in place of the
// window itself: the reader's session, the open codes, where messages and
// output go, and the few services that only the window can give. The views
// a command acts on are handed to it apart; nothing here hands out another
// view's widgets.
class ReaderContext {
public:
    // The window that owns the commands' actions, dialogs and messages.
    virtual QWidget& Window() = 0;
    // What the reader looks at; commands change it, the views follow it.
    virtual ReaderSession& Session() const = 0;
    // The open codes and everything worked out from them.
    virtual CodeLibrary& Library() const = 0;
    virtual MessageSink& Messages() = 0;
    virtual OutputSeams& Output() = 0;
    // The headings the search lists and their marks, for F3 and the list of occurrences.
    virtual SearchResults& Results() = 0;

    // The code shown; none while the list of codes shows none.
    std::optional<Code> ShownCode() const { return Session().ShownCode(); }
    // Search mode is on exactly while the session holds a search.
    bool InSearchMode() const { return Session().Search().has_value(); }
    // Both reading options.
    ReadingOptions Reading() const { return Session().Reading(); }
    // The heading shown, as its path from the top level; empty while none is.
    const std::vector<std::string>& ShownHeadingPath() const { return Session().State().headingPath; }

    // Shows `code` as picking it in the list of codes does (the same code: nothing).
    virtual void ShowCode(Code code) = 0;
    // In search mode, back to the full index as bFind does; elsewhere nothing.
    virtual void EndSearch() = 0;
    // The search the find dialog holds, run again as its button runs it.
    virtual void RunAskedSearch() = 0;
    // How the search and the marks compare the find text with the text shown.
    virtual MatchOptions FindOptions() const = 0;
    // How many occurrences of the search the code not shown holds.
    virtual std::size_t OccurrencesInOtherCode() = 0;

    // The shown code's document as the copies, the printout, the PDF and the
    // search read it (the reading options applied).
    virtual std::string_view ReadingHtml() const = 0;
    // The section of `heading` as the text view is handed it for today's
    // law, with its paragraphs' places and the search's marks.
    virtual std::string ViewerSectionOf(const std::string& heading) const = 0;
    // The formatting the page has open at `heading`'s section, to draw it inside.
    virtual std::string ShownSectionFormattingOf(const std::string& heading) const = 0;
    // While Texto em shows a past day, the text shown as a document of its
    // own with `heading`'s anchor; empty while the law in force is.
    virtual std::string PastDocument(std::string_view heading) const = 0;
    // While Texto em shows a past day, what a citation of the selection adds;
    // empty while the law in force is.
    virtual std::string DayReference() = 0;

    // The text's own bars and panels, which the window lays out: a bar
    // between the banner and the text (Texto em's), a panel below the text
    // that takes part of its height (Ocorrências). Tab goes from the text to
    // the bar's `tabStop`, then to the panel's.
    virtual void PlaceAboveText(QWidget& bar, QWidget& tabStop) = 0;
    virtual void PlaceBelowText(QWidget& panel, QWidget& tabStop) = 0;

protected:
    ~ReaderContext() = default;
};

}  // namespace cp
