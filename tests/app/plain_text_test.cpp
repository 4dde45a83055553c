// Text from the data and text the reader types is shown as text: message
// boxes, tooltips, Ir para's echo (the Texto em banner: with the real codes);
// and the window never uses a wordings file that the readers refuse.
#include "app/window/message_sink.h"
#include "app/window/plain_text.h"
#include "app/commands/reader_tools.h"
#include "app/commands/wording_commands.h"
#include "main_window_fixture.h"
#include "wordings_file_variants.h"
#include "window_controls.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

#include <filesystem>

namespace cp::test {
namespace {

// Shows `text` through the real message box and gives back the box's label,
// closing the box as soon as it is up.
struct ShownBox {
    Qt::TextFormat format = Qt::AutoText;
    QString text;
};

ShownBox ShowThroughTheMessageBox(const QString& text) {
    ShownBox shown;
    int tries = 0;
    std::function<void()> closeWhenUp = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            shown = {label ? label->textFormat() : box->textFormat(), label ? label->text() : box->text()};
            box->done(QMessageBox::Ok);
            return;
        }
        if (++tries < 500) QTimer::singleShot(10, closeWhenUp);
    };
    QTimer::singleShot(0, closeWhenUp);
    MessageBoxSink().ShowError(nullptr, text);
    return shown;
}

TEST(MessageBoxSinkTest, ShowsMarkupTypedInAsText) {
    const QString typed = QStringLiteral("Data inválida: \"01/01/2000<b>x</b><img src=x>\". Escreva-a como DD/MM/AAAA.");
    const ShownBox shown = ShowThroughTheMessageBox(typed);
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.text, typed);
}

TEST(PlainToolTipTest, ReadsAsTheTextItShows) {
    for (const QString& text : {QStringLiteral("CAPÍTULO I - DOS CRIMES CONTRA A VIDA"),
                                QStringLiteral("Lei<img src=x><b>BOLD</b> nº 99.013"), QStringLiteral("a &amp; b <i>"),
                                QStringLiteral("<p>Código Penal</p>\nlinha 2")}) {
        QTextDocument shown;
        const QString tip = PlainToolTip(text);
        if (Qt::mightBeRichText(tip)) shown.setHtml(tip);
        else shown.setPlainText(tip);
        EXPECT_EQ(shown.toPlainText(), text) << text.toStdString();
    }
    EXPECT_EQ(PlainToolTip(QStringLiteral("CAPÍTULO I")), QStringLiteral("CAPÍTULO I"));
}

class PlainTextWindowTest : public MainWindowTest {};

TEST_F(PlainTextWindowTest, IrParaEchoesACitationOfAnyLengthWithinTheBox) {
    Open();
    ReaderToolsOf(*window)->GoToArticle(QString(3000, QLatin1Char('x')));
    ASSERT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(messages.errors[0], QStringLiteral("Artigo não encontrado: ") + QString(kLongestEcho - 1, QLatin1Char('x')) +
                                      QChar(0x2026));
    ReaderToolsOf(*window)->GoToArticle(QStringLiteral("<b>x</b>"));
    ASSERT_EQ(messages.errors.size(), 2);
    EXPECT_EQ(messages.errors[1], QStringLiteral("Artigo não encontrado: <b>x</b>"));
}

// The window reads the wordings files once, at start-up: a file the readers
// refuse is never used, and Redações says why, with verificar's message and
// the file's path.
TEST_F(PlainTextWindowTest, RefusesEachBadWordingsFileWithVerificarsMessage) {
    for (const red_variants::Variant& variant : red_variants::RefusedVariants()) {
        directory.Write("cpenal.red", variant.text);
        messages.errors.clear();
        window.reset();
        WordingCommandsOf(Open())->ShowWordings();
        ASSERT_EQ(messages.errors.size(), 1) << variant.name;
        const std::string path = (std::filesystem::path(store.DataDirectoryPath()) / "cpenal.red").string();
        EXPECT_EQ(messages.errors[0], QStringLiteral("As redações anteriores não puderam ser lidas: ") +
                                          QString::fromStdString(path) + QStringLiteral(": ") +
                                          QString::fromStdString(variant.message))
            << variant.name;
    }
}

}  // namespace
}  // namespace cp::test
