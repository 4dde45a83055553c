// The reader's state after each command, as a value: what the session holds
// is what the window shows.
#include "app/dialogs/find_dialog.h"
#include "app/window/reader_session.h"
#include "app/commands/reader_tools.h"
#include "app/commands/viewer_commands.h"
#include "app/commands/wording_commands.h"
#include "app/window/tree_places.h"
#include "main_window_fixture.h"
#include "window_controls.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace cp::test {
namespace {

class ReaderSessionTest : public MainWindowTest {};

using Path = std::vector<std::string>;

TEST_F(ReaderSessionTest, HoldsWhatEachCommandLeavesOnScreen) {
    TformCivil& form = Open();
    const SearchQuery art3{"Art. 3", "Art. 3", false, false};
    const struct Step {
        const char* command;
        std::function<void()> run;
        ReaderState state;
    } steps[] = {
        {"start-up", [] {}, {Code::Penal(), Path{"PARTE GERAL"}, {}, {}, {}}},
        {"a change of code", [&] { CodeListOf(form)->setCurrentIndex(1); },
         {Code::Procedure(), Path{"LIVRO I"}, {}, {}, {}}},
        {"a heading picked", [&] { DisplayTreeOf(form)->setCurrentItem(TopLevel(1)); },
         {Code::Procedure(), Path{"LIVRO II"}, {}, {}, {}}},
        {"back to the other code", [&] { CodeListOf(form)->setCurrentIndex(0); },
         {Code::Penal(), Path{"PARTE GERAL"}, {}, {}, {}}},
        {"a search",
         [&] {
             FindDlgOf(form)->textField->setText("Art. 3");
             form.FindDlgFind();
         },
         {Code::Penal(), Path{"PARTE ESPECIAL"}, art3, {}, {}}},
        {"struck wording hidden", [&] { ActionOf(form, "hideRevoked")->trigger(); },
         {Code::Penal(), Path{"PARTE ESPECIAL"}, art3, {.hideStruck = true}, {}}},
        {"the search ended", [&] { ButtonOf(form, "bFind")->click(); },
         {Code::Penal(), Path{"PARTE GERAL"}, {}, {.hideStruck = true}, {}}},
        {"notes hidden", [&] { ActionOf(form, "hideNotes")->trigger(); },
         {Code::Penal(), Path{"PARTE GERAL"}, {}, {true, true}, {}}},
        {"Ir para", [&] { ReaderToolsOf(form)->GoToArticle("CPP 20"); },
         {Code::Procedure(), Path{"LIVRO II", "Art. 20"}, {}, {true, true}, {}}},
        {"Voltar", [&] { ReaderToolsOf(form)->Back(); },
         {Code::Penal(), Path{"PARTE GERAL"}, {}, {true, true}, {}}},
        {"Texto em without wordings", [&] { WordingCommandsOf(form)->ShowTextOn({2000, 1, 1}); },
         {Code::Penal(), Path{"PARTE GERAL"}, {}, {true, true}, {}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        step.run();
        const ReaderState& state = form.Session().State();
        EXPECT_EQ(state.code, step.state.code);
        EXPECT_EQ(state.headingPath, step.state.headingPath);
        EXPECT_TRUE(state.search == step.state.search);
        EXPECT_EQ(state.reading, step.state.reading);
        EXPECT_EQ(state.day, step.state.day);
        // The controls that show the state agree with it.
        EXPECT_EQ(FindingOf(form)->isHidden(), !state.search.has_value());
        EXPECT_EQ(CodeListOf(form)->currentIndex(), state.code->Item());
        EXPECT_EQ(ActionOf(form, "hideRevoked")->isChecked(), state.reading.hideStruck);
        EXPECT_EQ(ActionOf(form, "hideNotes")->isChecked(), state.reading.hideNotes);
        ASSERT_TRUE(DisplayTreeOf(form)->currentItem());
        EXPECT_EQ(HeadingPathOf(*DisplayTreeOf(form)->currentItem()), state.headingPath);
    }
}

TEST_F(ReaderSessionTest, SaysWhatChangedOnceAndNothingWhenNothingDid) {
    TformCivil& form = Open();
    ReaderSession& session = form.Session();
    int searches = 0, readings = 0, codes = 0;
    QObject::connect(&session, &ReaderSession::searchChanged, [&] { ++searches; });
    QObject::connect(&session, &ReaderSession::readingChanged, [&] { ++readings; });
    QObject::connect(&session, &ReaderSession::codeChanged, [&] { ++codes; });
    session.SetReading({});
    session.SetSearch(std::nullopt);
    EXPECT_EQ(searches + readings, 0);
    ActionOf(form, "hideRevoked")->trigger();
    CodeListOf(form)->setCurrentIndex(1);
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(codes, 1);
}

TEST_F(ReaderSessionTest, TheReadingOptionsChecksFollowTheSessionWhoeverChangesIt) {
    TformCivil& form = Open();
    const QString shown = Shown();
    form.Session().SetReading({.hideNotes = true, .hideStruck = true});
    EXPECT_TRUE(ActionOf(form, "hideNotes")->isChecked());
    EXPECT_TRUE(ActionOf(form, "hideRevoked")->isChecked());
    EXPECT_EQ(form.Session().Reading(), (ReadingOptions{.hideNotes = true, .hideStruck = true}));
    form.Session().SetReading({});
    EXPECT_FALSE(ActionOf(form, "hideNotes")->isChecked());
    EXPECT_FALSE(ActionOf(form, "hideRevoked")->isChecked());
    EXPECT_EQ(form.Session().Reading(), ReadingOptions{});
    EXPECT_EQ(Shown(), shown);
}

}  // namespace
}  // namespace cp::test
