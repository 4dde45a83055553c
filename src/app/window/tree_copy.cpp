#include "app/window/tree_copy.h"

#include "output_qt/qt_text.h"

#include <QByteArray>
#include <QList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <vector>

namespace cp {

namespace {

// The label is Unicode for the screen; the bytes stay beside it, since the
// anchor of a heading is found by its exact bytes.
constexpr int kHeadingBytesRole = Qt::UserRole;

QTreeWidgetItem* NodeItem(const StructureTree::Node& node) {
    auto* item = new QTreeWidgetItem(QStringList{FromCp1252(Cp1252View(node.text))});
    item->setData(0, kHeadingBytesRole, QByteArray(node.text.data(), static_cast<qsizetype>(node.text.size())));
    return item;
}

}  // namespace

void FillDisplayTree(QTreeWidget& view, const StructureTree& tree) {
    view.clear();
    // Nodes are stored in pre-order, so every parent's item exists before its
    // children's. The items are built detached and handed over in one call.
    std::vector<QTreeWidgetItem*> items(tree.Size(), nullptr);
    QList<QTreeWidgetItem*> topLevel;
    topLevel.reserve(static_cast<qsizetype>(tree.TopLevel().size()));
    for (StructureTree::NodeId id = 0; id < tree.Size(); ++id) {
        const StructureTree::Node& node = tree.At(id);
        items[id] = NodeItem(node);
        if (node.parent == StructureTree::kNoParent)
            topLevel.append(items[id]);
        else
            items[node.parent]->addChild(items[id]);
    }
    view.addTopLevelItems(topLevel);
}

std::string HeadingOf(const QTreeWidgetItem& node) {
    const QByteArray bytes = node.data(0, kHeadingBytesRole).toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace cp
