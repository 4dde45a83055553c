#include "page_edits.h"

#include <algorithm>

namespace cp {

std::string ApplyEdits(std::string_view page, std::vector<PageEdit> edits) {
    // An insertion at an offset goes in front of the bytes that another edit
    // replaces from there: behind their replacement it would land inside
    // whatever those bytes began (a tag, say).
    std::stable_sort(edits.begin(), edits.end(), [](const PageEdit& a, const PageEdit& b) {
        return a.at != b.at ? a.at < b.at : a.length == 0 && b.length != 0;
    });
    std::string result;
    std::size_t added = 0;
    for (const PageEdit& edit : edits) added += edit.replacement.size();
    result.reserve(page.size() + added);
    std::size_t from = 0;
    for (const PageEdit& edit : edits) {
        const std::size_t at = std::max(edit.at, from);
        result.append(page.substr(from, at - from));
        result += edit.replacement;
        from = std::min(page.size(), std::max(from, edit.at + edit.length));
    }
    result.append(page.substr(from));
    return result;
}

}  // namespace cp
