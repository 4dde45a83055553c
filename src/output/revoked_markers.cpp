#include "output/revoked_markers.h"

#include <algorithm>

namespace cp {
namespace {

// Blanks and the line and paragraph breaks of a laid-out text, a table's
// frame marks among them.
bool IsBreakOrBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u00A0' || c == u'\u2028' ||
           c == u'\u2029' || c == u'\uFDD0' || c == u'\uFDD1';
}

bool OnlyBreaksAndBlanks(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), IsBreakOrBlank);
}

}  // namespace

RevokedMarkers::RevokedMarkers(std::u16string_view text, const std::vector<Run>& struck) {
    std::vector<Run> passages;
    for (const Run& run : struck) {
        if (run.from >= run.to || run.to > text.size()) continue;
        if (!passages.empty() && OnlyBreaksAndBlanks(text.substr(passages.back().to, run.from - passages.back().to)))
            passages.back().to = run.to;
        else
            passages.push_back(run);
    }
    marked_.reserve(text.size() + passages.size() * (kBefore.size() + kAfter.size()));
    std::size_t copied = 0;
    const auto mark = [&](std::size_t position, std::u16string_view marker) {
        marked_.append(text.substr(copied, position - copied));
        copied = position;
        markers_.push_back({position, marked_.size(), marker.size()});
        marked_.append(marker);
    };
    for (const Run& passage : passages) {
        mark(passage.from, kBefore);
        mark(passage.to, kAfter);
    }
    marked_.append(text.substr(copied));
}

std::size_t RevokedMarkers::MarkedOffset(std::size_t position) const {
    std::size_t added = 0;
    for (const Marker& marker : markers_) {
        if (marker.position > position) break;
        added += marker.length;
    }
    return position + added;
}

std::size_t RevokedMarkers::ShownPosition(std::size_t offset) const {
    std::size_t added = 0;
    for (const Marker& marker : markers_) {
        if (marker.offset > offset) break;
        if (offset < marker.offset + marker.length) return marker.position;
        added += marker.length;
    }
    return offset - added;
}

}  // namespace cp
