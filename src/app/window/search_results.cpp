#include "app/window/search_results.h"

#include "app/window/reader_context.h"
#include "app/window/tree_copy.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace cp {

std::shared_ptr<ListedSections> SearchResults::Sections() {
    if (!window_.InSearchMode()) return nullptr;
    std::vector<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(&tree_); *it; ++it) nodes.push_back(*it);
    const MatchOptions options = window_.FindOptions();
    Key key{window_.ShownCode(), window_.Reading().hideNotes, window_.Session().Search()->text, options.ignoreAccents, options.hideStruck,
            options.wholeWords, nodes.empty() ? nullptr : nodes.front(), nodes.size()};
    if (sections_ && key_ == key && nodes == nodes_) return sections_;
    nodes_ = std::move(nodes);
    headings_.clear();
    for (const QTreeWidgetItem* node : nodes_) headings_.push_back(HeadingOf(*node));
    std::vector<std::string_view> headings(headings_.begin(), headings_.end());
    // The document the viewer shows, whose marks the sections' marks must be.
    if (key.code)
        sections_ = std::make_shared<ListedSections>(window_.Library().SearchCuts(*key.code, window_.Reading()),
                                                     std::move(headings), key.find, options);
    else
        sections_ = std::make_shared<ListedSections>(window_.ReadingHtml(), std::move(headings), key.find, options);
    key_ = std::move(key);
    return sections_;
}

std::optional<std::size_t> SearchResults::IndexOf(const QTreeWidgetItem* node) const {
    const auto found = std::ranges::find(nodes_, node);
    if (found == nodes_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - nodes_.begin());
}

}  // namespace cp
