// Salvar em PDF: the printout of the selected heading as a file, without any
// printer.
#include "app/form_civil.h"
#include "app/html_viewer.h"
#include "app/reader_tools.h"
#include "app/tree_copy.h"
#include "app/wording_commands.h"
#include "output/pdf_export.h"
#include "output/qt_text.h"
#include "reading/citation.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTreeWidget>

namespace cp {

void ReaderTools::SaveAsPdf() {
    Guarded([this] {
        const QTreeWidgetItem* node = window_.DisplayTree->currentItem();
        const std::string heading = node ? HeadingOf(*node) : std::string();
        QString name = FromCp1252(SafeFileName(heading));
        if (name.isEmpty()) name = QGuiApplication::applicationDisplayName();
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QDir(folder).exists()) folder = QDir::homePath();
        const std::optional<QString> chosen =
            dialogs_->ChoosePdfFile(&window_, QDir(folder).filePath(name + QStringLiteral(".pdf")));
        if (!chosen) return;
        const std::string past = window_.wordingCommands->ShownDocument(heading);
        const std::string_view document = past.empty() ? std::string_view(window_.Store().CurrentHtml) : past;
        if (!node || !SaveSectionAsPdf(*chosen, *window_.htmlPrint->document(), document, heading,
                                       QGuiApplication::applicationDisplayName()))
            window_.Messages().ShowError(&window_, PdfFailureMessage());
    });
}

}  // namespace cp
