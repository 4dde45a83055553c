// The output buttons: copy to the clipboard, the whole document in the
// browser, and printing of the selected heading.
#include "app/window/form_civil.h"

#include "app/viewer/html_viewer.h"
#include "app/window/tree_copy.h"
#include "output_qt/print_section.h"
#include "output_qt/viewer_copy.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPointer>
#include <QTreeWidget>
#include <QUrl>

#include <optional>
#include <string>

namespace cp {

void TformCivil::bCopyClick() {
    Guarded([this] { CopyViewerText(*html, output_.clipboard); });
}

void TformCivil::bFullTextClick() {
    Guarded([this] { OpenFullText(Code::FromItem(cCodigo->currentIndex()), store_.AppPath, output_.opener, ReportNoBrowser()); });
}

void TformCivil::OpenWebLink(const QUrl& link) {
    output_.opener.Open(link.toString(QUrl::FullyEncoded), QString(), ReportFailure(LinkFailureMessage(link.toString())));
}

DocumentOpener::FailureReport TformCivil::ReportNoBrowser() {
    return ReportFailure(NoBrowserMessage());
}

DocumentOpener::FailureReport TformCivil::ReportFailure(const QString& message) {
    // The opener may fail after this window has gone.
    return [window = QPointer<TformCivil>(this), message] {
        if (window) window->messages_.ShowError(window, message);
    };
}

void TformCivil::bPrintClick() {
    Guarded([this] {
        const QTreeWidgetItem* node = DisplayTree->currentItem();
        const std::optional<std::string> heading = node ? std::optional(HeadingOf(*node)) : std::nullopt;
        // The hidden viewer lays the section out at its own fixed width, so the
        // printout depends neither on the window's size nor on search mode.
        // Texto em...: the printout is of the text shown.
        const std::string past = heading ? PastDocument(*heading) : std::string();
        if (PrintSection(output_.printer, *htmlPrint->document(), past.empty() ? ReadingHtml() : past, heading,
                         QGuiApplication::applicationDisplayName(), HideRevoked()) == PrintOutcome::Failed)
            messages_.ShowError(this, PrintFailureMessage());
    });
}

}  // namespace cp
