/*
 * Keeps jump offsets in a fixed array, with depth_ counting the steps back from newest_.
 */
#include "navigation/history.h"

namespace lexaro::navigation {

void History::clear() {
    newest_ = 0;
    depth_ = 0;
}

void History::push(text::Offset offset) {
    depth_ = 0;
    newest_ = newest_ == 255 ? 1 : newest_ + 1;
    slots_[newest_] = offset;
}

std::optional<text::Offset> History::back() {
    // Equal values mean the view stands at slot 0, the farthest back it can go.
    if (depth_ == newest_) return std::nullopt;
    ++depth_;
    return slots_[newest_ - depth_];
}

std::optional<text::Offset> History::forward() {
    if (depth_ == 0) return std::nullopt;
    --depth_;
    return slots_[newest_ - depth_];
}

}  // namespace lexaro::navigation
