#pragma once

#include "search/mark_walk.h"
#include "text/code.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace cp {

class ReaderContext;

// The headings that the search lists now, in the order of the tree, with
// the marks of their sections: what F3 and the list of occurrences walk.
// Worked out again whenever the search, the code, the options or the tree
// have changed since.
class SearchResults {
public:
    // `tree`: the window's DisplayTree, whose headings are the ones listed.
    SearchResults(ReaderContext& window, QTreeWidget& tree) : window_(window), tree_(tree) {}

    // Null outside search mode. Shared, so that a list built from them
    // outlives a change of search.
    std::shared_ptr<ListedSections> Sections();
    // The listed heading's node, and a node's index among the listed.
    QTreeWidgetItem* Node(std::size_t heading) const { return nodes_[heading]; }
    std::optional<std::size_t> IndexOf(const QTreeWidgetItem* node) const;

private:
    struct Key {
        std::optional<Code> code;
        bool hideNotes = false;  // which form of its document
        std::string find;
        bool ignoreAccents = false, hideStruck = false, wholeWords = false;
        const QTreeWidgetItem* first = nullptr;
        std::size_t nodes = 0;
        bool operator==(const Key&) const = default;
    };

    ReaderContext& window_;
    QTreeWidget& tree_;
    std::optional<Key> key_;
    std::vector<QTreeWidgetItem*> nodes_;
    std::vector<std::string> headings_;  // the listed headings' texts, which the sections' views point into
    std::shared_ptr<ListedSections> sections_;
};

}  // namespace cp
