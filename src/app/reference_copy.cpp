// Copiar com referência: the text Copiar gives, an empty line, then where it
// comes from, so that a pasted passage can be cited and found again.
#include "app/form_civil.h"
#include "app/html_viewer.h"
#include "app/reader_tools.h"
#include "app/tree_places.h"
#include "app/wording_commands.h"
#include "output/qt_text.h"
#include "output/viewer_copy.h"
#include "reading/citation.h"

#include <QComboBox>
#include <QTreeWidget>

namespace cp {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Keeps what Copiar would have put on the clipboard.
class CopiedText : public Clipboard {
public:
    void SetText(const QString& text) override { copied = text; }
    QString copied;
};

}  // namespace

void ReaderTools::CopyWithReference() {
    Guarded([this] {
        CopiedText text;
        CopyViewerText(*window_.html, text);
        const QTreeWidgetItem* node = window_.DisplayTree->currentItem();
        const std::vector<std::string> path = node ? HeadingPathOf(*node) : std::vector<std::string>();
        QString withReference = text.copied;
        if (!withReference.isEmpty() && !withReference.endsWith(kLineEnd)) withReference += kLineEnd;
        if (!withReference.isEmpty()) withReference += kLineEnd;
        withReference += FromCp1252(ReferenceBlock(window_.cCodigo->currentIndex(), path, window_.Store().CurrentHtml));
        // A text shown as it read on a past day says so.
        if (const auto& day = window_.wordingCommands->ShownDay()) {
            if (!withReference.endsWith(kLineEnd)) withReference += kLineEnd;
            withReference += FromCp1252(WordingDayNote(*day)) + kLineEnd;
        }
        window_.Output().clipboard.SetText(withReference);
    });
}

}  // namespace cp
