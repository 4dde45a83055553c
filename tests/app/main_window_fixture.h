#pragma once

#include "app/window/form_civil.h"
#include "app/viewer/html_viewer.h"
#include "app_test_support.h"
#include "output_qt/qt_text.h"
#include "text/document_store.h"
#include "window_controls.h"

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace cp::test {

// A main window over the two small codes, created as at start-up and shown.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { WriteCodes(directory, PenalSample(), ProcedureSample()); }

    TformCivil& Open() {
        store.AppPath = directory.AppPath();
        store.LoadDocuments();
        window = std::make_unique<TformCivil>(store, messages);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    QString Shown() const { return HtmlOf(*window)->toPlainText(); }
    static QString WordsOf(std::string_view heading) { return FromCp1252(Cp1252View(SmallCode::WordsOf(heading))); }
    QTreeWidgetItem* TopLevel(int index) const { return DisplayTreeOf(*window)->topLevelItem(index); }

    ProgramDirectoryFixture directory;
    RecordingMessages messages;
    DocumentStore store;
    std::unique_ptr<TformCivil> window;
};

}  // namespace cp::test
