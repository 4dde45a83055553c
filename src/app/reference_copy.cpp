// Copiar com referência: the text made for pasting, an empty line, then where
// it comes from, so that a pasted passage can be cited and found again.
#include "app/form_civil.h"
#include "app/html_viewer.h"
#include "app/reader_tools.h"
#include "app/tree_places.h"
#include "output/pastable_text.h"
#include "output/qt_text.h"
#include "reading/citation.h"

#include <QComboBox>
#include <QTreeWidget>

namespace cp {

void ReaderTools::CopyWithReference() {
    Guarded([this] {
        const QTreeWidgetItem* node = window_.DisplayTree->currentItem();
        const std::vector<std::string> path = node ? HeadingPathOf(*node) : std::vector<std::string>();
        QString withReference = PastableViewerText(*window_.html);
        if (!withReference.isEmpty()) withReference += QStringLiteral("\r\n\r\n");
        withReference += FromCp1252(ReferenceBlock(window_.cCodigo->currentIndex(), path, window_.Store().CurrentHtml));
        window_.Output().clipboard.SetText(withReference);
    });
}

}  // namespace cp
