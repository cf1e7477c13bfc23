/*
 * Checks the back and forward history of jumps through text offsets. Slot 0 holds the starting
 * place and push fills the slots after it; back and forward return the offset to go to, or nullopt
 * when there is none. A history is cleared and given its start before any push.
 */
#include "navigation/history.h"

#include <gtest/gtest.h>

namespace lexaro::navigation {
namespace {

// Four distinct places; only their being different matters.
constexpr text::Offset S = 10, A = 20, B = 30, C = 40;

History startedAt(text::Offset start) {
    History history;
    history.clear();
    history.setStart(start);
    return history;
}

TEST(History, RightAfterStartUpNeitherWayMoves) {
    History history = startedAt(S);
    EXPECT_EQ(history.back(), std::nullopt);
    EXPECT_EQ(history.forward(), std::nullopt);
    EXPECT_EQ(history.newest(), 0);
    EXPECT_EQ(history.depth(), 0);
}

TEST(History, WalksBackAndForwardOverTheJumps) {
    History history = startedAt(S);
    history.push(A);
    history.push(B);
    EXPECT_EQ(history.back(), A);
    EXPECT_EQ(history.back(), S);
    EXPECT_EQ(history.back(), std::nullopt);
    EXPECT_EQ(history.forward(), A);
    EXPECT_EQ(history.forward(), B);
    EXPECT_EQ(history.forward(), std::nullopt);
}

TEST(History, AJumpAfterBackStepsIsAppendedAndKeepsWhatWasAhead) {
    History history = startedAt(S);
    history.push(A);
    history.push(B);
    EXPECT_EQ(history.back(), A);
    // The jump goes behind the newest entry, not behind the current one: the slots become S, A, B,
    // C. So the next step back gives B, although the jump was made from A.
    history.push(C);
    EXPECT_EQ(history.depth(), 0);
    EXPECT_EQ(history.newest(), 3);
    EXPECT_EQ(history.back(), B);
    EXPECT_EQ(history.back(), A);
    EXPECT_EQ(history.back(), S);
    EXPECT_EQ(history.back(), std::nullopt);
}

// Slot 0 is left out of the wrap, so the start outlives any number of jumps.
TEST(History, After255JumpsTheCountGoesOnAtSlotOneAndKeepsTheStart) {
    History history = startedAt(S);
    for (int jump = 1; jump <= 255; ++jump) history.push(1000 + jump);
    EXPECT_EQ(history.newest(), 255);
    history.push(C);  // the 256th jump
    EXPECT_EQ(history.newest(), 1);
    EXPECT_EQ(history.slot(1), C);
    EXPECT_EQ(history.slot(0), S);
    EXPECT_EQ(history.slot(2), 1002);  // out of reach, not cleared
    // From slot 1 the next step back is slot 0, so the older jumps in slots 2 to 255 can no longer
    // be reached.
    EXPECT_EQ(history.back(), S);
    EXPECT_EQ(history.back(), std::nullopt);
    EXPECT_EQ(history.forward(), C);
}

TEST(History, ClearForgetsTheJumps) {
    History history = startedAt(S);
    history.push(A);
    history.clear();
    history.setStart(B);
    EXPECT_EQ(history.back(), std::nullopt);
    history.push(C);
    EXPECT_EQ(history.back(), B);
}

}  // namespace
}  // namespace lexaro::navigation
