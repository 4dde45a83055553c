#include "app/window/form_civil.h"
#include "app/dialogs/form_status.h"
#include "app/viewer/html_viewer.h"
#include "app/window/start_up.h"
#include "app_test_support.h"
#include "window_controls.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace cp::test {
namespace {

template <typename Window>
Window* Shown(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible()) return qobject_cast<Window*>(window);
    return nullptr;
}

class StartUpTest : public testing::Test {
protected:
    void SetUp() override {
        WriteCodes(directory, PenalSample(), ProcedureSample());
        store.AppPath = directory.AppPath();
    }

    // Runs the start-up; `whileRunning` looks at the windows in place of the event loop.
    int Start(const std::function<void()>& whileRunning) {
        return StartUp(store, messages, [] {}, [&] {
            whileRunning();
            return 0;
        });
    }

    ProgramDirectoryFixture directory;
    RecordingMessages messages;
    DocumentStore store;
};

TEST_F(StartUpTest, ShowsTheMainWindowWithTheFirstSectionAndCreatesTheStatusWindowHidden) {
    bool ran = false;
    const int code = Start([&] {
        ran = true;
        TformCivil* form = Shown<TformCivil>("formCivil");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), "Código Penal");
        EXPECT_TRUE(HtmlOf(*form)->toPlainText().contains("texto de PARTE GERAL"));
        ASSERT_NE(FormStatusOf(*form), nullptr);
        EXPECT_TRUE(FormStatusOf(*form)->isHidden());
        EXPECT_EQ(FormStatusOf(*form)->windowTitle(), "Código Penal");
        EXPECT_EQ(FormStatusOf(*form)->size(), QSize(288, 56));
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_TRUE(messages.startupErrors.isEmpty());
}

TEST_F(StartUpTest, AMissingIndexIsReportedAndTheWindowIsShownEmpty) {
    directory.Remove("cpenal.idx");
    Start([&] {
        TformCivil* form = Shown<TformCivil>("formCivil");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(DisplayTreeOf(*form)->topLevelItemCount(), 0);
        EXPECT_TRUE(HtmlOf(*form)->toPlainText().isEmpty());
        EXPECT_TRUE(FindingOf(*form)->isHidden());
    });
    ASSERT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(messages.errors[0], QString::fromStdString("Cannot open file " + directory.DataPath("cpenal.idx").string()));
}

TEST_F(StartUpTest, AnUnreadableDocumentEndsWith217BeforeAnyWindowExists) {
    for (const char* missing : {"cpenal.htm", "cpropenal.htm"}) {
        SCOPED_TRACE(missing);
        WriteCodes(directory, PenalSample(), ProcedureSample());
        directory.Remove(missing);
        messages.startupErrors.clear();
        bool applicationSetUp = false;
        bool loopRan = false;

        testing::internal::CaptureStderr();
        const int code = StartUp(store, messages, [&] { applicationSetUp = true; }, [&] {
            loopRan = true;
            return 0;
        });
        const std::string standardError = testing::internal::GetCapturedStderr();

        EXPECT_EQ(code, 217);
        EXPECT_TRUE(applicationSetUp);
        EXPECT_FALSE(loopRan);
        EXPECT_EQ(Shown<TformCivil>("formCivil"), nullptr);
        ASSERT_EQ(messages.startupErrors.size(), 1);
        const QString text = messages.startupErrors[0];
        EXPECT_TRUE(text.startsWith("Runtime error 217")) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromStdString(directory.DataPath(missing).string()))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8("arquivo ou diret\xC3\xB3rio n\xC3\xA3o encontrado"))) << text.toStdString();
        EXPECT_EQ(standardError, text.toStdString() + "\n");
        EXPECT_TRUE(messages.errors.isEmpty());
    }
}

TEST_F(StartUpTest, AFifoInPlaceOfADocumentEndsWith217AtOnce) {
    directory.Remove("cpropenal.htm");
    ASSERT_EQ(::mkfifo(directory.DataPath("cpropenal.htm").c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    const int code = Start([] { ADD_FAILURE() << "the event loop ran"; });
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 217);
    ASSERT_EQ(messages.startupErrors.size(), 1);
    EXPECT_TRUE(messages.startupErrors[0].contains(QString::fromStdString(directory.DataPath("cpropenal.htm").string()) +
                                                   ": não é um arquivo comum"))
        << messages.startupErrors[0].toStdString();
}

TEST_F(StartUpTest, AFifoInPlaceOfTheIndexIsReportedAndTheWindowIsShown) {
    directory.Remove("cpenal.idx");
    ASSERT_EQ(::mkfifo(directory.DataPath("cpenal.idx").c_str(), 0600), 0);
    bool shown = false;
    Start([&] { shown = Shown<TformCivil>("formCivil") != nullptr; });
    EXPECT_TRUE(shown);
    ASSERT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(messages.errors[0], QString::fromStdString("Cannot open file " + directory.DataPath("cpenal.idx").string() +
                                                         ": não é um arquivo comum"));
}

TEST(Program, WithoutADisplayAnUnreadableDocumentGoesToStandardErrorWithExitCode217) {
    // The program reads its documents beside its own file, so a copy of it
    // in an empty folder has none.
    ProgramDirectoryFixture directory;
    const std::filesystem::path program = std::filesystem::path(directory.AppPath()) / "codigo-penal";
    std::filesystem::copy_file(CODIGO_PENAL_PROGRAM, program);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program.string()), {});
    ASSERT_TRUE(process.waitForFinished(30000));

    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 217);
    const QString standardError = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(standardError.startsWith("Runtime error 217: " +
                                         QString::fromStdString(directory.DataPath("cpenal.htm").string())))
        << standardError.toStdString();
}

}  // namespace
}  // namespace cp::test
