#pragma once

#include "text/code.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace cp {

// A heading as the reader had it shown: the code, the heading texts from the
// top level down to it, whether it was a search result, and how far down its
// section the view stood (pixels).
struct ReadingPlace {
    Code code = Code::Penal();
    std::vector<std::string> path;
    bool inSearch = false;
    int position = 0;
    friend bool operator==(const ReadingPlace&, const ReadingPlace&) = default;
};

// The headings shown during the run, for Voltar and Avançar. Visiting a new
// place drops the places ahead of the current one, as browsers do.
class ReadingHistory {
public:
    // The same place twice in a row counts once; the same heading at another
    // position (a link within the section) is a place of its own.
    void Visit(const ReadingPlace& place);
    // Where the view stands now in the current place, kept for the way back
    // to it.
    void KeepPosition(int position);
    // The place to show, which becomes the current one; none at either end.
    std::optional<ReadingPlace> Back();
    std::optional<ReadingPlace> Forward();

    bool CanGoBack() const { return current_ > 0; }
    bool CanGoForward() const { return current_ + 1 < places_.size(); }
    const ReadingPlace* Current() const { return places_.empty() ? nullptr : &places_[current_]; }

private:
    std::vector<ReadingPlace> places_;
    std::size_t current_ = 0;
};

}  // namespace cp
