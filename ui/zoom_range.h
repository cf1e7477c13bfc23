#pragma once
// The text sizes the reader's zoom steps through, in points; the same for the Bible text and the
// commentary viewer.

namespace lexaro::ui {

inline constexpr int kSmallestTextSize = 6;
inline constexpr int kLargestTextSize = 72;

}  // namespace lexaro::ui
