#include "app/window/start_up.h"

#include "app/window/artwork.h"
#include "app/window/failure_guard.h"
#include "app/window/form_civil.h"
#include "app/dialogs/form_status.h"
#include "app/window/qt_translations.h"
#include "text/failure.h"
#include "output_qt/qt_text.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace cp {

namespace {

// Where no display can be opened, Qt ends the process from inside the
// application's constructor; the failure has already gone to standard error,
// so the process ends with the failure's exit code instead.
void EndWithStartupCodeOnFatal(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) std::_Exit(kUnreadableDocumentExitCode);
}

int ReportUnreadableDocument(const Failure& failure, MessageSink& messages,
                             const std::function<void()>& setUpApplication) {
    const std::string text = UnreadableDocumentText(failure.what());
    std::cerr << text << std::endl;
    const QtMessageHandler previous = qInstallMessageHandler(EndWithStartupCodeOnFatal);
    setUpApplication();
    qInstallMessageHandler(previous);
    messages.ShowStartupError(FromUtf8(text));
    return kUnreadableDocumentExitCode;
}

void SetApplicationTitle() {
    QGuiApplication::setApplicationDisplayName(kApplicationTitle);
}

}  // namespace

std::string UnreadableDocumentText(const std::string& failure) {
    return "Runtime error " + std::to_string(kUnreadableDocumentExitCode) + ": " + failure;
}

int StartUp(DocumentStore& store, MessageSink& messages, const std::function<void()>& setUpApplication,
            const std::function<int()>& runEventLoop) {
    try {
        store.LoadDocuments();
    } catch (const Failure& failure) {
        return ReportUnreadableDocument(failure, messages, setUpApplication);
    }
    setUpApplication();
    SetApplicationTitle();
    TformCivil formCivil(store, messages);
    TformStatus formStatus;
    formCivil.SetStatusForm(formStatus);
    CentreOnScreen(formCivil);
    formCivil.show();
    return runEventLoop();
}

int RunProgram(int argc, char** argv) {
    DocumentStore store(ProgramDirectory());
    MessageBoxSink messages;
    std::unique_ptr<QApplication> application;
    const auto setUpApplication = [&] {
        application = std::make_unique<QApplication>(argc, argv);
        InstallQtTranslations(*application);
        QGuiApplication::setWindowIcon(ProgramIcon());
        // Ties the window to the desktop's menu entry (Wayland uses it for the icon).
        QGuiApplication::setDesktopFileName(QStringLiteral("codigo-penal"));
    };
    return StartUp(store, messages, setUpApplication, [] { return QApplication::exec(); });
}

}  // namespace cp
