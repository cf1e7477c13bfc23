#pragma once
// A window that searches something of its own with Ctrl+F (a map, its places) says so with this
// property; the program's find key, grabbed for the whole desktop, is then passed on to it
// instead of opening the Bible search.

namespace lexaro::ui {

inline constexpr char kOwnsFindKey[] = "lexaro_ownsFindKey";

}  // namespace lexaro::ui
