#include "anchor_placement.h"

#include "html_tags.h"
#include "text/heading_level.h"
#include "text/html_attributes.h"
#include "text/html_elements.h"

#include <algorithm>

namespace cp {
namespace {

constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);

bool IsTablePart(std::string_view name) {
    const TablePart part = ElementNamed(name).tablePart;
    return part == TablePart::Inner || part == TablePart::Cell;
}

// A block that a line can begin in: a table or its parts too, not a rule.
bool HoldsLines(std::string_view name) {
    const HtmlElement& element = ElementNamed(name);
    return element.kind == ElementKind::Block && !element.empty;
}

bool IsBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsHtmlSpace); }

// The blocks open at a point of the page, nested as a browser nests them,
// closely enough to tell which block a line begins in.
class OpenBlocks {
public:
    void Take(const HtmlTag& tag, std::size_t index) {
        if (!HoldsLines(tag.name)) return;
        const bool table = ElementNamed(tag.name).tablePart == TablePart::Table;
        const bool tablePart = IsTablePart(tag.name);
        if (tag.closing) {
            CloseThrough(tag.name, tag.name);
            return;
        }
        // The pages are read in quirks mode: a table does not end a paragraph.
        if (!table && !tablePart) CloseThrough("p", "p");
        if (tag.name == "li") CloseThrough("li", "li");
        if (tag.name == "dd" || tag.name == "dt") CloseThrough("dd", "dt");
        if (tag.name == "td" || tag.name == "th" || tag.name == "tr") CloseThrough("td", "th");
        if (tag.name == "tr") CloseThrough("tr", "tr");
        open_.push_back({tag.name, index});
    }

    // The tag that starts the block holding text here: the table as a whole
    // for text in a table, or kNowhere.
    std::size_t Holder() const {
        if (open_.empty()) return kNowhere;
        if (!IsTablePart(open_.back().name)) return open_.back().tag;
        for (std::size_t at = open_.size(); at-- > 0;) {
            if (open_[at].name == "table") return open_[at].tag;
        }
        return open_.back().tag;
    }

private:
    struct Block {
        std::string name;
        std::size_t tag;
    };

    // Closes the nearest open `a` or `b` and what it holds, not looking
    // past the table that holds the current block.
    void CloseThrough(std::string_view a, std::string_view b) {
        for (std::size_t at = open_.size(); at-- > 0;) {
            if (open_[at].name == a || open_[at].name == b) {
                open_.resize(at);
                return;
            }
            if (open_[at].name == "table" && a != "table") return;
        }
    }

    std::vector<Block> open_;
};

bool OpensFormattingOrBlock(const HtmlTag& tag) {
    return !tag.closing && (ElementNamed(tag.name).kind == ElementKind::Formatting || HoldsLines(tag.name));
}

// In front of the block's start tag, and of the start tags of formatting and
// of blocks around it that stand right before it with only blanks between.
std::size_t BeforeBlock(std::string_view page, const std::vector<HtmlTag>& tags, std::size_t block) {
    std::size_t place = tags[block].begin;
    for (std::size_t at = block; at-- > 0;) {
        const HtmlTag& tag = tags[at];
        if (!OpensFormattingOrBlock(tag) || !IsBlank(page.substr(tag.end, place - tag.end))) break;
        place = tag.begin;
    }
    while (place > 0 && IsHtmlSpace(page[place - 1])) --place;
    return place;
}

// Whether an anchor of `later` right behind that of `earlier` would end the
// section of `earlier` there. Parts and books run over their first title.
bool EndsSectionOf(int earlier, int later) {
    if (earlier == kLevelWithoutKeyword) return true;
    if (earlier <= 1) return false;
    return later <= earlier;
}

}  // namespace

std::vector<std::size_t> AnchorPlaces(std::string_view page, const std::vector<FoundHeading>& headings) {
    const std::vector<HtmlTag> tags = ListTags(page);
    OpenBlocks blocks;
    std::size_t nextTag = 0;
    std::vector<std::size_t> places;
    places.reserve(headings.size());
    std::size_t sharedBlock = kNowhere;  // the block in front of which the last anchors stand
    std::vector<int> sharedLevels;       // the levels of those headings
    for (std::size_t h = 0; h < headings.size(); ++h) {
        const FoundHeading& heading = headings[h];
        for (; nextTag < tags.size() && tags[nextTag].begin < heading.anchorAt; ++nextTag) blocks.Take(tags[nextTag], nextTag);
        const std::size_t holder = blocks.Holder();
        const bool holdsEarlierLine = holder != kNowhere && h > 0 && tags[holder].begin < headings[h - 1].anchorAt;
        std::size_t place = heading.anchorAt;
        if (holder != kNowhere && !holdsEarlierLine) {
            place = BeforeBlock(page, tags, holder);
            sharedBlock = holder;
            sharedLevels.assign(1, heading.level);
        } else if (holder != kNowhere && holder == sharedBlock &&
                   std::none_of(sharedLevels.begin(), sharedLevels.end(),
                                [&](int earlier) { return EndsSectionOf(earlier, heading.level); })) {
            place = places.back();
            sharedLevels.push_back(heading.level);
        } else {
            sharedBlock = kNowhere;
        }
        places.push_back(place);
    }
    return places;
}

}  // namespace cp
