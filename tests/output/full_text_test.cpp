#include "output/full_text.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace cp {
namespace {

class StubOpener : public DocumentOpener {
public:
    explicit StubOpener(bool succeeds) : succeeds_(succeeds) {}
    bool Open(const QString& path, const QString& workingDirectory) override {
        ++calls;
        openedPath = path;
        openedIn = workingDirectory;
        return succeeds_;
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
    FullTextResult result;
    const char* file;  // nullptr: the opener is not called
};

TEST(OpenFullText, OpensTheChosenCodesDocumentFromTheDataDirectory) {
    const Case cases[] = {
        {0, true, FullTextResult::Opened, "cpenal.htm"},
        {1, true, FullTextResult::Opened, "cpropenal.htm"},
        {0, false, FullTextResult::Failed, "cpenal.htm"},
        {1, false, FullTextResult::Failed, "cpropenal.htm"},
        {-1, true, FullTextResult::Nothing, nullptr},
        {2, false, FullTextResult::Nothing, nullptr},
    };
    for (const Case& c : cases) {
        StubOpener opener(c.openerSucceeds);
        EXPECT_EQ(OpenFullText(c.item, "/opt/codigo penal/", opener), c.result) << c.item;
        if (c.file == nullptr) {
            EXPECT_EQ(opener.calls, 0) << c.item;
            continue;
        }
        EXPECT_EQ(opener.calls, 1);
        EXPECT_EQ(opener.openedPath, QString("/opt/codigo penal/dados/") + c.file);
        EXPECT_EQ(opener.openedIn, "/opt/codigo penal/dados");
    }
}

TEST(DesktopOpener, AMissingFileIsAFailure) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    EXPECT_FALSE(DesktopOpener().Open(directory.filePath("cpenal.htm"), directory.path()));
    EXPECT_FALSE(DesktopOpener().Open(directory.path(), directory.path()));
}

}  // namespace
}  // namespace cp
