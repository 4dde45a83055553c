#include "output_qt/full_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace cp {
namespace {

class StubOpener : public DocumentOpener {
public:
    explicit StubOpener(bool succeeds) : succeeds_(succeeds) {}
    void Open(const QString& target, const QString& workingDirectory, FailureReport failed) override {
        ++calls;
        openedPath = target;
        openedIn = workingDirectory;
        if (!succeeds_) failed();
    }
    int calls = 0;
    QString openedPath;
    QString openedIn;

private:
    bool succeeds_;
};

struct Case {
    int item;
    bool openerSucceeds;
    const char* file;  // nullptr: the opener is not called
};

TEST(OpenFullText, OpensTheChosenCodesDocumentFromTheDataDirectory) {
    const Case cases[] = {
        {0, true, "cpenal.htm"},  {1, true, "cpropenal.htm"}, {0, false, "cpenal.htm"},
        {1, false, "cpropenal.htm"}, {-1, true, nullptr},     {2, false, nullptr},
    };
    for (const Case& c : cases) {
        StubOpener opener(c.openerSucceeds);
        int failures = 0;
        OpenFullText(Code::FromItem(c.item), "/opt/codigo penal/", opener, [&] { ++failures; });
        if (c.file == nullptr) {
            EXPECT_EQ(opener.calls, 0) << c.item;
            EXPECT_EQ(failures, 0) << c.item;
            continue;
        }
        EXPECT_EQ(opener.calls, 1);
        EXPECT_EQ(failures, c.openerSucceeds ? 0 : 1);
        EXPECT_EQ(opener.openedPath, QString("/opt/codigo penal/dados/") + c.file);
        EXPECT_EQ(opener.openedIn, "/opt/codigo penal/dados");
    }
}

// The desktop's opener stood in for by a script that ends as told and leaves
// the target it was given beside itself.
class DesktopOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        document = directory.filePath("cpenal.htm");
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    OpenerCommand StandIn(int exitCode) {
        const QString script = directory.filePath(QString("opener-%1").arg(exitCode));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString("#!/bin/sh\nprintf '%s' \"$1\" > \"%1\"\nexit %2\n").arg(given, QString::number(exitCode)).toUtf8());
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return {script, {}};
    }
    // The stand-in has written what it was given; its end takes a moment more.
    bool HasRun() { return QTest::qWaitFor([&] { return QFile::exists(given); }, 10000) && (QTest::qWait(200), true); }
    QString Given() {
        QFile file(given);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir directory;
    QString document;
    QString given = directory.filePath("given");
};

TEST_F(DesktopOpenerTest, AnOpenerEndingWithAnErrorIsAFailureReportedLater) {
    DesktopOpener opener(StandIn(3));
    int failures = 0;
    opener.Open(document, directory.path(), [&] { ++failures; });
    EXPECT_EQ(failures, 0);  // not waited for
    EXPECT_TRUE(QTest::qWaitFor([&] { return failures == 1; }, 10000));
    EXPECT_EQ(Given(), document);
}

TEST_F(DesktopOpenerTest, AnOpenerEndingWellIsNoFailure) {
    DesktopOpener opener(StandIn(0));
    int failures = 0;
    opener.Open("https://www.planalto.gov.br/ccivil_03/decreto-lei/del2848compilado.htm#art1", QString(),
                [&] { ++failures; });
    ASSERT_TRUE(HasRun());
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Given(), "https://www.planalto.gov.br/ccivil_03/decreto-lei/del2848compilado.htm#art1");
}

TEST_F(DesktopOpenerTest, AnOpenerThatCannotBeStartedIsAFailure) {
    DesktopOpener opener({directory.filePath("no-such-opener"), {}});
    int failures = 0;
    opener.Open(document, directory.path(), [&] { ++failures; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return failures == 1; }, 10000));
}

TEST_F(DesktopOpenerTest, AMissingFileIsAFailureAtOnce) {
    DesktopOpener opener(StandIn(0));
    int failures = 0;
    opener.Open(directory.filePath("cpropenal.htm"), directory.path(), [&] { ++failures; });
    opener.Open(directory.path(), directory.path(), [&] { ++failures; });
    EXPECT_EQ(failures, 2);
}

}  // namespace
}  // namespace cp
