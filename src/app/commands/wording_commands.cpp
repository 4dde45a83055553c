// Redações and Texto em...: the earlier wordings of the codes in the window.
#include "app/commands/wording_commands.h"

#include "app/window/failure_guard.h"
#include "app/window/reader_context.h"
#include "app/viewer/html_viewer.h"
#include "app/window/key_table.h"
#include "app/window/message_sink.h"
#include "app/window/plain_text.h"
#include "app/viewer/viewer_paragraphs.h"
#include "app/dialogs/wordings_panel.h"
#include "output_qt/qt_text.h"
#include "reading/article_parts.h"
#include "reading/citation.h"
#include "text/failure.h"
#include "text/section_html.h"
#include "wordings/day_reference.h"
#include "wordings/section_on_date.h"
#include "wordings/text_on_date.h"

#include <algorithm>

#include <QAction>
#include <QTextCursor>
#include <QTextDocument>
#include <QDate>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace cp {

std::optional<QString> SystemWordingDialogs::AskDate(QWidget* owner, const QString& suggested) {
    bool ok = false;
    const QString typed = QInputDialog::getText(owner, QStringLiteral("Texto em"),
                                                QStringLiteral("Data do fato (DD/MM/AAAA):"), QLineEdit::Normal,
                                                suggested, &ok);
    if (!ok) return std::nullopt;
    return typed;
}

WordingCommands::WordingCommands(ReaderContext& window, HtmlViewer& html)
    : QObject(&window.Window()), window_(window), html_(html) {
    try {
        window.Library().ReadWordings();
    } catch (const Failure& failure) {
        loadFailure_ = failure.what();
    }
    const auto add = [&](std::string_view id, void (WordingCommands::*command)()) {
        QAction* action = NewKeyAction(id, &window_.Window());
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, command);
        window_.Window().addAction(action);
        return action;
    };
    wordings = add("wordings", &WordingCommands::ShowWordings);
    textOnDate = add("textOnDate", &WordingCommands::TextOnDateClick);
    currentText = add("currentText", &WordingCommands::ShowCurrentText);
    currentText->setEnabled(false);
    compareWithCurrent = add("compareWithCurrent", &WordingCommands::CompareWithCurrent);
    compareWithCurrent->setEnabled(false);

    bannerBar = new QWidget(&window.Window());
    bannerBar->setObjectName(QStringLiteral("pTextoEm"));
    bannerBar->setAutoFillBackground(true);
    QPalette palette = bannerBar->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xC2));
    bannerBar->setPalette(palette);
    banner = new QLabel(bannerBar);
    banner->setObjectName(QStringLiteral("lTextoEm"));
    banner->setWordWrap(true);
    banner->setTextFormat(Qt::PlainText);  // it names acts as the notes write them
    bCurrentText = new QPushButton(QStringLiteral("Texto atual"), bannerBar);
    bCurrentText->setObjectName(QStringLiteral("bTextoAtual"));
    bCompare = new QPushButton(QStringLiteral("Comparar com o texto atual"), bannerBar);
    bCompare->setObjectName(QStringLiteral("bCompararComAtual"));
    auto* barLayout = new QHBoxLayout(bannerBar);
    barLayout->setContentsMargins(6, 3, 6, 3);
    // The banner lists every recent act and every part in doubt: at most four
    // lines of it stand over the text, the rest scrolls.
    auto* bannerScroll = new QScrollArea(bannerBar);
    bannerScroll->setWidget(banner);
    bannerScroll->setWidgetResizable(true);
    bannerScroll->setFrameShape(QFrame::NoFrame);
    bannerScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bannerScroll->viewport()->setAutoFillBackground(false);
    banner->setAutoFillBackground(false);
    bannerScroll->setMaximumHeight(banner->fontMetrics().lineSpacing() * 4 + 4);
    barLayout->addWidget(bannerScroll, 1);
    barLayout->addWidget(bCompare);
    barLayout->addWidget(bCurrentText);
    connect(bCurrentText, &QPushButton::clicked, this, &WordingCommands::ShowCurrentText);
    window.PlaceAboveText(*bannerBar, *bCurrentText);
    connect(bCompare, &QPushButton::clicked, this, &WordingCommands::CompareWithCurrent);
    bannerBar->hide();

    connect(&window_.Session(), &ReaderSession::dayChanged, this, &WordingCommands::FollowDay);
}

const std::optional<CalendarDay>& WordingCommands::ShownDay() const {
    return window_.Session().Day();
}

void WordingCommands::FollowDay() {
    const bool past = ShownDay().has_value();
    currentText->setEnabled(past);
    compareWithCurrent->setEnabled(past);
    bannerBar->setVisible(past);
}

void WordingCommands::Guarded(const std::function<void()>& command) {
    ReportFailures(window_.Messages(), &window_.Window(), command);
}

const CodeWordings* WordingCommands::CurrentWordings() {
    const std::optional<Code> code = window_.ShownCode();
    const CodeWordings* wordings = code ? window_.Library().Wordings(*code) : nullptr;
    if (wordings) return wordings;
    window_.Messages().ShowError(&window_.Window(), loadFailure_.empty()
        ? QStringLiteral("Nenhuma redação anterior foi importada para este código. Importe as páginas não "
                         "compiladas (codigo-penal-texto importar --redacoes).")
        : QStringLiteral("As redações anteriores não puderam ser lidas: ") + FromUtf8(loadFailure_));
    return nullptr;
}

std::vector<const PartChain*> WordingCommands::PartsAtCaret(const CodeWordings& wordings, QString& title, bool selectedOnly) {
    std::vector<const PartChain*> chains;
    const std::optional<CalendarDay>& day = ShownDay();
    const std::vector<std::string>& path = window_.ShownHeadingPath();
    const std::optional<Code> code = window_.ShownCode();
    if (path.empty() || !code) return chains;
    CodeLibrary& library = window_.Library();
    // Today's section is a stretch of the code's parts; a past one has parts of its own.
    const CodeParts& parts = day ? library.PartsOfSectionOn(*code, path.back(), window_.Reading(), *day) : library.Parts(*code);
    const auto [sectionFirst, sectionEnd] = day ? std::pair<std::size_t, std::size_t>(0, parts.paragraphs.size())
                                                 : library.SectionParagraphs(*code, path.back());
    const QTextCursor cursor = html_.textCursor();
    const QTextDocument& shown = *html_.document();
    const ViewerParagraphs places = day ? ViewerParagraphs::ByText(shown, parts.paragraphs, sectionFirst, sectionEnd)
                                        : ViewerParagraphs(shown, parts.paragraphs, sectionFirst, sectionEnd,
                                                           library.ParagraphsAsShown(*code, window_.Reading()));
    // A caret right behind a paragraph's last word (its notes hidden) is still in it.
    const auto touched = places.ParagraphsIn(cursor.selectionStart(), cursor.selectionEnd());
    std::optional<std::size_t> first, last;
    if (touched) {
        first = touched->first;
        last = touched->second - 1;
    }
    const Article* article = nullptr;
    std::optional<std::size_t> part;
    if (first) {
        for (const Article& a : parts.articles) {
            if (a.firstParagraph <= *first && *first < a.endParagraph) article = &a;
        }
        if (article && cursor.hasSelection() && *last >= article->endParagraph) part.reset();
        else if (article) part = article->PartHolding(*first, *last + 1);
    }
    if (!article) {
        for (const Article& a : parts.articles) {
            if (a.endParagraph > sectionFirst && a.firstParagraph < sectionEnd) {
                article = &a;
                break;
            }
        }
    }
    if (!article) return chains;
    const ArticleChains* articleChains = wordings.FindArticle(article->number);
    if (!articleChains) return chains;
    if (part && (cursor.hasSelection() || !selectedOnly)) {
        if (const PartChain* chain = articleChains->FindPart(article->parts[*part].id)) {
            title = FromCp1252(Cp1252View(chain->citation));
            return PartWithSubparts(*articleChains, *chain);
        }
    }
    title = FromCp1252(Cp1252View(ArticleCitation(*article)));
    for (const PartChain& chain : articleChains->parts) chains.push_back(&chain);
    return chains;
}

std::string WordingCommands::DayReference() {
    const std::optional<CalendarDay>& day = ShownDay();
    const std::optional<Code> code = window_.ShownCode();
    const CodeWordings* wordings = day && code ? window_.Library().Wordings(*code) : nullptr;
    if (!wordings) return {};
    QString title;
    return DayReferenceNote(*wordings, PartsAtCaret(*wordings, title, true), *day);
}

void WordingCommands::ShowWordings() {
    Guarded([this] {
        const CodeWordings* wordings = CurrentWordings();
        if (!wordings) return;
        QString title;
        const std::vector<const PartChain*> parts = PartsAtCaret(*wordings, title);
        if (parts.empty()) {
            window_.Messages().ShowError(&window_.Window(), QStringLiteral("Nenhum artigo nesta seção."));
            return;
        }
        if (!panel) panel = new WordingsPanel(&window_.Window());
        panel->Show(*wordings, parts, QStringLiteral("Redações do %1").arg(title));
    });
}

void WordingCommands::TextOnDateClick() {
    Guarded([this] {
        if (!CurrentWordings()) return;
        const QString suggested = ShownDay() ? FromCp1252(Cp1252View(FormatCalendarDay(*ShownDay()))) : QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        const std::optional<QString> typed = dialogs_->AskDate(&window_.Window(), suggested);
        if (!typed) return;
        const std::optional<CalendarDay> day = ParseCalendarDay(ToCp1252(typed->trimmed()));
        if (!day) {
            window_.Messages().ShowError(
                &window_.Window(), QStringLiteral("Data inválida: \"%1\". Escreva-a como DD/MM/AAAA.").arg(EchoedText(*typed)));
            return;
        }
        const std::optional<Code> shown = window_.ShownCode();
        if (!shown) return;
        const Code code = *shown;
        if (*day < CodeInForce(code)) {
            window_.Messages().ShowError(&window_.Window(), FromCp1252(Cp1252View(CodeInForceSentence(code))));
            return;
        }
        ShowTextOn(*day);
    });
}

void WordingCommands::ShowTextOn(const CalendarDay& day) {
    window_.Session().SetDay(day);
    ReloadSection();
}

std::string WordingCommands::PastSectionOf(const std::string& heading, const CalendarDay& day) {
    const std::optional<Code> code = window_.ShownCode();
    const CodeWordings* wordings = code ? window_.Library().Wordings(*code) : nullptr;
    if (!wordings) {
        window_.Session().SetDay(std::nullopt);
        return window_.ViewerSectionOf(heading);
    }
    const SectionOnDate& section = window_.Library().SectionOn(*code, heading, window_.Reading(), day);
    pastSection_ = section.html;
    pastBanner_ = SectionOnDateBanner(section, day);
    banner->setText(FromCp1252(Cp1252View(pastBanner_)));
    return pastSection_;
}

void WordingCommands::ReloadSection() {
    Guarded([this] {
        if (const std::vector<std::string>& path = window_.ShownHeadingPath(); !path.empty()) {
            const std::optional<CalendarDay>& day = ShownDay();
            html_.LoadHtml(day ? PastSectionOf(path.back(), *day) : window_.ViewerSectionOf(path.back()),
                           window_.ShownSectionFormattingOf(path.back()));
        } else {
            window_.Session().SetDay(std::nullopt);
        }
    });
}

void WordingCommands::CompareWithCurrent() {
    Guarded([this] {
        const std::optional<Code> code = window_.ShownCode();
        const CodeWordings* wordings = code ? window_.Library().Wordings(*code) : nullptr;
        const std::vector<std::string>& path = window_.ShownHeadingPath();
        const std::optional<CalendarDay>& day = ShownDay();
        if (!wordings || path.empty() || !day) return;
        pastSection_ = SectionComparisonHtml(*wordings, window_.Library().SectionOf(*code, path.back(), window_.Reading()), *day);
        html_.LoadHtml(pastSection_);
        banner->setText(FromCp1252(Cp1252View("De " + FormatCalendarDay(*day) + " at\xE9 o texto atual: riscado o que saiu, sublinhado o "
                                   "que entrou; cada parte mudada com os atos que a mudaram. " + pastBanner_)));
    });
}

std::string WordingCommands::ShownDocument(std::string_view heading) const {
    if (!ShownDay()) return {};
    return AnchorOf(heading) + "<p><b>" + ToCp1252(FromCp1252(Cp1252View(pastBanner_)).toHtmlEscaped()) + "</b></p>\n" + pastSection_;
}

void WordingCommands::ShowCurrentText() {
    if (!ShownDay()) return;
    window_.Session().SetDay(std::nullopt);
    ReloadSection();
}

}  // namespace cp
