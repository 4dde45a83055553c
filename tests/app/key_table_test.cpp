#include "app/window/key_table.h"
#include "main_window_fixture.h"
#include "window_controls.h"
#include "output_qt/qt_text.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>

#include <set>
#include <string>

namespace cp::test {
namespace {

// The keys that an entry's action or shortcut in the window answers to.
QList<QKeySequence> WiredKeys(const QWidget& window, std::string_view id) {
    if (const auto* action = window.findChild<QAction*>(FromUtf8(id))) return action->shortcuts();
    if (const auto* shortcut = window.findChild<QShortcut*>(FromUtf8(id))) return shortcut->keys();
    ADD_FAILURE() << "nothing in the window is named " << id;
    return {};
}

class KeyTableTest : public MainWindowTest {};

TEST_F(KeyTableTest, EveryActionAndShortcutOfTheTableIsInTheWindowWithItsKeys) {
    TformCivil& form = Open();
    for (const KeyEntry& entry : KeyTable()) {
        if (entry.use != KeyUse::Menu && entry.use != KeyUse::Window) continue;
        SCOPED_TRACE(std::string(entry.id));
        EXPECT_EQ(WiredKeys(form, entry.id), KeysOf(entry.id));
        EXPECT_FALSE(KeysOf(entry.id).isEmpty());
        for (const QKeySequence& key : KeysOf(entry.id)) EXPECT_FALSE(key.isEmpty());
    }
}

TEST_F(KeyTableTest, TheButtonsCaptionsCarryTheAltLettersOfTheTable) {
    TformCivil& form = Open();
    for (const KeyEntry& entry : KeyTable()) {
        if (entry.use != KeyUse::Caption) continue;
        SCOPED_TRACE(std::string(entry.id));
        const QString caption = ButtonCaption(entry.id);
        EXPECT_EQ(QKeySequence::mnemonic(caption), QKeySequence::fromString(FromUtf8(entry.keys)));
        EXPECT_EQ(QString(caption).remove(QLatin1Char('&')), FromUtf8(entry.what));
        if (const auto* button = form.findChild<QPushButton*>(FromUtf8(entry.id))) {
            EXPECT_EQ(button->text(), caption);
        }
    }
    EXPECT_EQ(ButtonOf(form, "bExit")->text(), "Sai&r");
    EXPECT_EQ(ButtonOf(form, "bFullText")->text(), "&Texto Completo");
}

TEST(KeyTable, NoTwoKeysOfTheWindowAreTheSameForQtWouldRunNeither) {
    std::set<QString> seen;
    for (const KeyEntry& entry : KeyTable()) {
        // A control's own keys only count while it has the focus.
        if (entry.use == KeyUse::Widget) continue;
        for (const QKeySequence& key : KeysOf(entry.id))
            EXPECT_TRUE(seen.insert(key.toString()).second) << key.toString().toStdString() << " twice";
    }
}

TEST(KeyTable, EachIdIsOnceAndEachGroupStandsTogether) {
    std::set<std::string_view> ids;
    std::set<std::string_view> groups;
    std::string_view group;
    for (const KeyEntry& entry : KeyTable()) {
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
        if (entry.group == group) continue;
        EXPECT_TRUE(groups.insert(entry.group).second) << entry.group << " is split";
        group = entry.group;
    }
}

TEST(KeyTable, ThePlatformsKeysNameTheirUsualKeyFirst) {
    for (const KeyEntry& entry : KeyTable()) {
        if (entry.standard == QKeySequence::UnknownKey) continue;
        SCOPED_TRACE(std::string(entry.id));
        ASSERT_FALSE(KeysOf(entry.id).isEmpty());
        EXPECT_EQ(KeysOf(entry.id).first(), QKeySequence::fromString(FromUtf8(entry.keys)));
    }
}

TEST(KeyTable, TheMenuAndTheDialogDropOnlyTheEllipsis) {
    EXPECT_EQ(KeyDescription(KeyEntryOf("goToArticle")), "Ir para artigo");
    EXPECT_EQ(KeyDescription(KeyEntryOf("back")), "Voltar");
    EXPECT_EQ(ShownKeys(KeyEntryOf("zoomIn")), "Ctrl++, Ctrl+=");
    EXPECT_THROW(KeyEntryOf("noSuchKey"), std::logic_error);
}

// The rows of the README's table of keys: key, what.
QList<QStringList> ReadmeKeyRows() {
    QFile readme(QStringLiteral(SOURCE_DIR "/README.md"));
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
    const qsizetype heading = lines.indexOf(QStringLiteral("## Keys"));
    EXPECT_GE(heading, 0) << "README has no \"## Keys\"";
    QList<QStringList> rows;
    bool inTable = false;
    for (qsizetype i = heading + 1; heading >= 0 && i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (!line.startsWith(QLatin1Char('|'))) {
            if (inTable) break;
            continue;
        }
        inTable = true;
        QStringList cells = line.mid(1, line.size() - 2).split(QLatin1Char('|'));
        for (QString& cell : cells) cell = cell.trimmed();
        if (cells.size() == 2 && cells[0] != "key" && !cells[0].startsWith(QLatin1Char('-'))) rows.append(cells);
    }
    return rows;
}

TEST(KeyTable, TheReadmeListsEveryKeyInTheTablesOrderWithWhatItDoes) {
    const QList<QStringList> rows = ReadmeKeyRows();
    qsizetype row = 0;
    for (const KeyEntry& entry : KeyTable()) {
        SCOPED_TRACE(std::string(entry.id));
        ASSERT_LT(row, rows.size()) << "README has no row for " << entry.keys;
        EXPECT_EQ(rows[row][0], FromUtf8(entry.keys));
        // The README may say more after a colon.
        const QString what = KeyDescription(entry);
        EXPECT_TRUE(rows[row][1] == what || rows[row][1].startsWith(what + QStringLiteral(": ")))
            << rows[row][1].toStdString() << " is not " << what.toStdString();
        ++row;
    }
    EXPECT_EQ(row, rows.size()) << "README has rows the table lacks";
}

}  // namespace
}  // namespace cp::test
