#include "reading/heading_citation.h"

#include "reading/article_lookup.h"
#include "reading/citation.h"
#include "reading/linked_codes.h"
#include "text/cp1252.h"
#include "text/heading_level.h"

#include <algorithm>
#include <optional>

namespace cp {
namespace {

// The index's node of the heading whose section holds the target.
std::optional<StructureTree::NodeId> HeadingNode(const LinkTarget& target, std::string_view document,
                                                 const StructureTree& index) {
    const std::string heading = HeadingAt(document, target.begin);
    for (StructureTree::NodeId node = 0; node < index.Size(); ++node)
        if (index.At(node).text == heading) return node;
    return std::nullopt;
}

}  // namespace

std::string_view HeadingNameOf(std::string_view name) {
    const bool feminine = name.starts_with("Parte") || name.starts_with("Se\xE7\xE3o") || name.starts_with("Subse\xE7\xE3o");
    return feminine ? " da " : " do ";
}

namespace {

template <typename Text>
std::string CitedFromTheInnermost(std::span<const Text> topDown) {
    std::string text;
    int below = kLevelWithoutKeyword;
    for (auto heading = topDown.rbegin(); heading != topDown.rend(); ++heading) {
        const int level = HeadingLevel(*heading);
        if (level >= below) continue;
        below = level;
        const std::string name = ShortHeadingName(*heading);
        text += (text.empty() ? std::string() : std::string(HeadingNameOf(name))) + name;
    }
    return text;
}

}  // namespace

std::string HeadingPathCitation(std::span<const std::string> topDown) { return CitedFromTheInnermost(topDown); }
std::string HeadingPathCitation(std::span<const std::string_view> topDown) { return CitedFromTheInnermost(topDown); }

bool IsHeadingTarget(const LinkTarget& target, const BothCodesParts& parts) {
    return target.article >= parts(target.code).articles.size();
}

std::string HeadingTargetCitation(const LinkTarget& target, std::string_view document, const StructureTree& index) {
    if (const std::optional<StructureTree::NodeId> node = HeadingNode(target, document, index)) {
        const std::string citation = HeadingPathCitation(PathTo(index, *node));
        if (!citation.empty()) return WithCodeName(citation, target.code);
    }
    return std::string(target.code.Name());
}

std::string HeadingTargetToolTip(const LinkTarget& target, std::string_view document, const StructureTree& index) {
    std::string tip = HeadingTargetCitation(target, document, index);
    if (const std::optional<StructureTree::NodeId> node = HeadingNode(target, document, index)) tip += ": " + index.At(*node).text;
    return tip;
}

}  // namespace cp
