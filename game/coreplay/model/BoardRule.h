// The puzzle's rules on a whole board: whether two positions name a pour, what a pour did (nuts
// moved, the target completed, the level won), and when a board is won. The board model and the
// level tools run these same templates over their own containers (values or pointers).
#pragma once

#include <cstdint>
#include <iterator>

#include "game/coreplay/model/PourRule.h"

namespace game::BoardRule {

// A board is a range of containers, or of pointers to them, as PourRule describes them.
template <class C> C& Item(C& c) {
    return c;
}
template <class C> C& Item(C* c) {
    return *c;
}

// What one pour on the board did; a refused pour moved nothing and changed nothing.
struct PourAnswer {
    int32_t Moved = 0;
    // The target now holds one colour at the level's largest capacity.
    bool Completed = false;
    // Every container of the board is complete or empty.
    bool Won = false;
};

// Whether source and target are two different positions on the board.
template <class Range> bool IsMove(const Range& board, int32_t source, int32_t target) {
    const auto n = static_cast<int32_t>(std::size(board));
    return source >= 0 && target >= 0 && source < n && target < n && source != target;
}

// Won: every container complete or empty. A board without containers has nothing to sort and is
// not a win.
template <class Range> bool IsWon(const Range& board, int32_t levelMaxCapacity) {
    if (std::size(board) == 0) return false;
    for (const auto& c : board) {
        const auto& container = Item(c);
        if (!PourRule::IsEmpty(container) &&
            !PourRule::IsComplete(container, PourRule::IsSingle(container), levelMaxCapacity))
            return false;
    }
    return true;
}

// The answer for `moved` nuts just poured onto the container at `target`.
template <class Range>
PourAnswer Answer(const Range& board, int32_t target, int32_t moved, int32_t levelMaxCapacity) {
    if (moved <= 0) return {};
    const auto& t = Item(board[static_cast<size_t>(target)]);
    return {moved, PourRule::IsComplete(t, PourRule::IsSingle(t), levelMaxCapacity),
            IsWon(board, levelMaxCapacity)};
}

// Pours from the container at `source` onto the one at `target` by PourRule::Pour.
template <class Range>
PourAnswer Pour(Range& board, int32_t source, int32_t target, int32_t levelMaxCapacity) {
    if (!IsMove(board, source, target)) return {};
    const int32_t moved =
        PourRule::Pour(Item(board[static_cast<size_t>(source)]), Item(board[static_cast<size_t>(target)]));
    return Answer(board, target, moved, levelMaxCapacity);
}

} // namespace game::BoardRule
