#pragma once
// The places the reader jumped to, for the back and forward buttons.

#include <array>
#include <cstdint>
#include <optional>

#include "text/scripture_layout.h"

namespace lexaro::navigation {

class History {
public:
    static constexpr int kSlots = 256;

    // Forgets every jump; slot 0 keeps its value until setStart.
    void clear();
    // The start-up position, which back can always return to.
    void setStart(text::Offset offset) { slots_[0] = offset; }
    // Records a jump: the view now stands at the new newest slot. After slot 255 the
    // count goes on at 1, so slot 0 is never overwritten.
    void push(text::Offset offset);
    // One step back or forward: the offset to show, or nothing at the ends.
    std::optional<text::Offset> back();
    std::optional<text::Offset> forward();
    // Stand at the newest slot again without moving the view.
    void resetDepth() { depth_ = 0; }

    std::uint8_t newest() const { return newest_; }
    std::uint8_t depth() const { return depth_; }
    text::Offset slot(int index) const { return slots_[index]; }

private:
    std::array<text::Offset, kSlots> slots_{};
    std::uint8_t newest_ = 0;
    std::uint8_t depth_ = 0;
};

}  // namespace lexaro::navigation
