#include "heading_texts.h"

#include "text/cp1252.h"
#include "text/trim.h"

#include <map>

namespace cp {
namespace {

constexpr std::string_view kJoin = " - ";

// The articles inside a keyword heading's section: up to the next heading of
// the same or a higher rank.
std::string ArticleRange(const std::vector<FoundHeading>& headings, std::size_t at) {
    const FoundHeading& heading = headings[at];
    std::string first, last;
    std::size_t count = 0;
    for (std::size_t i = at + 1; i < headings.size() && headings[i].level > heading.level; ++i) {
        if (headings[i].articleKey.empty()) continue;
        if (first.empty()) first = headings[i].articleKey;
        last = headings[i].articleKey;
        ++count;
    }
    if (count == 0) return {};
    if (count == 1) return "(art. " + first + ")";
    return "(arts. " + first + (count == 2 ? " e " : " a ") + last + ")";
}

std::map<std::string, std::vector<std::size_t>> GroupByText(const std::vector<FoundHeading>& headings) {
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < headings.size(); ++i) groups[UpperCase(headings[i].text)].push_back(i);
    return groups;
}

}  // namespace

std::string CleanHeadingText(std::string_view text) {
    std::string clean;
    bool blank = false;
    for (char c : TrimControls(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 32 || byte == 0xA0) {
            blank = true;
            continue;
        }
        if (c == '<' || c == '>') continue;
        if (blank && !clean.empty()) clean += ' ';
        blank = false;
        clean += c == '"' ? '\'' : c;
    }
    return clean;
}

void AssignHeadingTexts(std::vector<FoundHeading>& headings) {
    for (FoundHeading& heading : headings) {
        const std::string label = CleanHeadingText(heading.label);
        const std::string name = CleanHeadingText(heading.name);
        heading.text = name.empty() ? label : label + std::string(kJoin) + name;
    }
    for (const auto& [text, members] : GroupByText(headings)) {
        if (members.size() < 2) continue;
        for (std::size_t i : members) {
            const std::string range = ArticleRange(headings, i);
            if (!range.empty()) headings[i].text += " " + range;
        }
    }
    for (const auto& [text, members] : GroupByText(headings)) {
        for (std::size_t n = 1; n < members.size(); ++n) {
            headings[members[n]].text += " (" + std::to_string(n + 1) + ")";
        }
    }
}

}  // namespace cp
