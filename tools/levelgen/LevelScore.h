// How hard a level is for a player: its proven moves, how often random play runs into a dead end,
// and how many nuts start hidden. The generator keeps the seed whose difficulty is closest to the
// level's target on the curve.
#pragma once

#include <cstdint>
#include <string>

#include "game/coreplay/model/PlayingLevelData.h"

namespace game {

struct LevelScore {
    int32_t Moves = 0;
    bool Minimal = false;
    double PlayoutWinRate = 0.0;
    int32_t HiddenNuts = 0;
    double Difficulty = 0.0;

    // Plays `playouts` games of random pours from the starting board and answers the share won.
    // A game is lost when no pour is left or it runs past `moveCap` pours without a win. Random
    // play skips pours no player makes: out of a complete bolt, a whole single-coloured bolt into
    // an empty one, and straight back what the last pour moved.
    static double WinRate(const PlayingLevelData& level, int32_t playouts, uint32_t seed, int32_t moveCap);

    // Nuts that start locked (shown dark): the solver sees them, a player does not.
    static int32_t Hidden(const PlayingLevelData& level);

    // Moves, raised by the share of random games that fail and by the hidden nuts.
    static double DifficultyOf(int32_t moves, double winRate, int32_t hidden);

    // The board up to swapped colours and reordered bolts: equal boards give equal signatures.
    static uint64_t Signature(const PlayingLevelData& level);

    static constexpr int32_t PLAYOUTS = 120;
};

} // namespace game
