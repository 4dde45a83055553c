#pragma once

#include "output_qt/opener_command.h"
#include "text/code.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>

namespace cp {

// Hands a local file or a web address to the desktop's program for it.
class DocumentOpener {
public:
    // Runs once, on the user-interface thread, when the opening failed.
    using FailureReport = std::function<void()>;

    virtual ~DocumentOpener() = default;
    // `target` is an absolute file path or an http(s) address;
    // `workingDirectory` is for openers that take one. Returns at once: the
    // opener is never waited for, and its failure, which may come later, goes
    // to `failed`.
    virtual void Open(const QString& target, const QString& workingDirectory, FailureReport failed) = 0;
};

// The desktop's opener run as a program of its own. Its start failing, or it
// ending with an error (as xdg-open does when it finds no browser), is a
// failure. A missing file counts as one at once, since the opener itself
// would only report it later, in another program.
class DesktopOpener : public DocumentOpener {
public:
    explicit DesktopOpener(OpenerCommand command = SystemOpenerCommand());
    ~DesktopOpener() override;
    void Open(const QString& target, const QString& workingDirectory, FailureReport failed) override;

private:
    OpenerCommand command_;
    // Parent of the openers still running.
    QObject running_;
};

// Opens the whole document of the code from the data directory under
// `appPath`; no code (no item of the list chosen) does nothing. On a failure
// `failed` shows NoBrowserMessage().
void OpenFullText(std::optional<Code> code, std::string_view appPath, DocumentOpener& opener, DocumentOpener::FailureReport failed);

QString NoBrowserMessage();

// What the reader sees when the opener fails on a web link of a section.
QString LinkFailureMessage(const QString& address);

}  // namespace cp
