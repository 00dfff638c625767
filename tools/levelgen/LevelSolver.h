// Searches the moves of a level board under the game's own pour and completion rules: proves a
// level solvable and, within a budget of states, finds its minimal number of moves.
#pragma once

#include <cstdint>
#include <vector>

#include "game/coreplay/model/PlayingLevelData.h"

namespace game {

class LevelSolver {
public:
    enum class Mode {
        Prove,   // any solution, found fast by a weighted search
        Minimal, // the shortest solution (A* with a consistent lower bound)
    };

    struct Move {
        int32_t Source = 0;
        int32_t Target = 0;
        bool operator==(const Move&) const = default;
    };

    struct Result {
        bool Solved = false;
        // Minimal mode only: the search finished, so Moves is shortest (when solved) or the level
        // has no solution at all (when not solved).
        bool Proven = false;
        // Every reachable state was visited without finding a win: no solution exists.
        bool Exhausted = false;
        std::vector<Move> Moves;
        int64_t StatesExpanded = 0;
    };

    // Searches from the level's starting board (containers in level order, without the extra
    // container), expanding at most `stateBudget` states.
    static Result Solve(const PlayingLevelData& level, Mode mode, int64_t stateBudget);

    // Replays the moves from the starting board; true when each pour moves nuts and the last one
    // leaves the board won.
    static bool Verify(const PlayingLevelData& level, const std::vector<Move>& moves);

    // The search's lower bound on the moves still needed from the starting board.
    static int32_t LowerBound(const PlayingLevelData& level);
};

} // namespace game
