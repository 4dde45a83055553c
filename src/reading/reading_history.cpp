#include "reading/reading_history.h"

namespace cp {
namespace {

// Enough for any session; the oldest places go first.
constexpr std::size_t kMostPlaces = 1000;

}  // namespace

void ReadingHistory::Visit(const ReadingPlace& place) {
    if (const ReadingPlace* current = Current(); current && *current == place) return;
    if (!places_.empty()) places_.resize(current_ + 1);
    places_.push_back(place);
    if (places_.size() > kMostPlaces) places_.erase(places_.begin());
    current_ = places_.size() - 1;
}

void ReadingHistory::KeepPosition(int position) {
    if (!places_.empty()) places_[current_].position = position;
}

std::optional<ReadingPlace> ReadingHistory::Back() {
    if (!CanGoBack()) return std::nullopt;
    return places_[--current_];
}

std::optional<ReadingPlace> ReadingHistory::Forward() {
    if (!CanGoForward()) return std::nullopt;
    return places_[++current_];
}

}  // namespace cp
