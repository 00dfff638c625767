/*
 * Rates a level board in two ways: by playing random pours on it and by hashing its structure.
 * Each playout starts from a copy of the same starting board and repeats win check, pour listing
 * and random pick until it is won, stuck or at the move cap. One generator runs through all
 * playouts, so the seed fixes the whole result. The signature instead refines bolt and colour
 * hashes from each other, so that neither colour ids nor bolt order reach it.
 */
#include "tools/levelgen/LevelScore.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/random/Random.h"
#include "game/coreplay/model/PourRule.h"
#include "tools/levelgen/SolverBoard.h"

namespace game {
namespace {

struct Pour {
    int32_t source;
    int32_t target;
};

bool IsComplete(const Box& b, int32_t levelMax) {
    return PourRule::IsComplete(b, PourRule::IsSingle(b), levelMax);
}

// Clears `out` first so the caller can reuse one vector for every step. After a pour from 2 to 5,
// the pair 5 to 2 is left out for the next step only; the starting value -1, -1 matches no pair.
void LegalPours(const std::vector<Box>& boxes, int32_t levelMax, const Pour& last, std::vector<Pour>& out) {
    out.clear();
    const auto n = static_cast<int32_t>(boxes.size());
    for (int32_t i = 0; i < n; ++i) {
        const Box& s = boxes[static_cast<size_t>(i)];
        if (PourRule::IsEmpty(s) || IsComplete(s, levelMax) || s.LockLayerCount >= PourRule::Count(s)) continue;
        for (int32_t j = 0; j < n; ++j) {
            if (i == j || (i == last.target && j == last.source)) continue;
            const Box& t = boxes[static_cast<size_t>(j)];
            if (PourRule::IsFull(t)) continue;
            if (PourRule::IsEmpty(t)) {
                // Only an unlocked single-coloured bolt is held back here; one with locked layers
                // may still pour into an empty bolt.
                if (s.LockLayerCount == 0 && PourRule::IsSingle(s)) continue;
            } else if (t.fillers.back() != s.fillers.back()) {
                continue;
            }
            out.push_back({i, j});
        }
    }
}

// The result depends on the order of mixing, so values without a meaningful order must be sorted
// before they go in.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

} // namespace

double LevelScore::WinRate(const PlayingLevelData& level, int32_t playouts, uint32_t seed, int32_t moveCap) {
    if (playouts <= 0) return 0.0;
    engine::Random random(seed);
    const std::vector<Box> start = StartBoard(level);
    std::vector<Box> boxes;
    std::vector<Pour> pours;
    int32_t won = 0;
    for (int32_t game = 0; game < playouts; ++game) {
        boxes = start;
        Pour last{-1, -1};
        for (int32_t step = 0; step < moveCap; ++step) {
            if (PourRule::IsSolved(boxes, level.MaxCapacity)) break;
            LegalPours(boxes, level.MaxCapacity, last, pours);
            if (pours.empty()) break;
            last = pours[static_cast<size_t>(random.Range(0, static_cast<int32_t>(pours.size())))];
            PourRule::Pour(boxes[static_cast<size_t>(last.source)], boxes[static_cast<size_t>(last.target)]);
        }
        // Tested again after the loop because the pour of the last allowed step may win, and the
        // loop ends before looking at it.
        won += PourRule::IsSolved(boxes, level.MaxCapacity) ? 1 : 0;
    }
    return static_cast<double>(won) / playouts;
}

int32_t LevelScore::Hidden(const PlayingLevelData& level) {
    int32_t hidden = 0;
    for (const int32_t locks : level.LockLayerCounts)
        hidden += locks;
    return hidden;
}

// For example, 20 moves, a win rate of 0.5 and 4 hidden nuts give 20 + 6 + 1 = 27.
double LevelScore::DifficultyOf(int32_t moves, double winRate, int32_t hidden) {
    return moves + 12.0 * (1.0 - winRate) + 0.25 * hidden;
}

uint64_t LevelScore::Signature(const PlayingLevelData& level) {
    // Colour refinement: a colour is known by where its nuts sit, a bolt by the colours it holds in
    // order; three rounds separate any boards a player could tell apart in practice.
    const size_t bolts = level.Containers.size();
    // Every colour starts equal, so the first round tells bolts apart only by capacity, locks and
    // nut count.
    std::map<int32_t, uint64_t> colour;
    for (const auto& nuts : level.Containers)
        for (const int32_t c : nuts)
            colour[c] = 1;
    std::vector<uint64_t> bolt(bolts, 0);
    for (int round = 0; round < 3; ++round) {
        for (size_t b = 0; b < bolts; ++b) {
            uint64_t h = Mix(Mix(0, static_cast<uint64_t>(level.Capacities[b])),
                             static_cast<uint64_t>(level.LockLayerCounts[b]));
            for (const int32_t c : level.Containers[b])
                h = Mix(h, colour[c]);
            bolt[b] = h;
        }
        std::map<int32_t, std::vector<uint64_t>> seen;
        for (size_t b = 0; b < bolts; ++b)
            for (size_t i = 0; i < level.Containers[b].size(); ++i)
                seen[level.Containers[b][i]].push_back(Mix(bolt[b], i));
        for (auto& [c, places] : seen) {
            // Places were collected in bolt order; sorting them keeps that order out of the
            // colour's hash.
            std::sort(places.begin(), places.end());
            uint64_t h = 7;
            for (const uint64_t p : places)
                h = Mix(h, p);
            colour[c] = h;
        }
    }
    std::vector<uint64_t> sorted = bolt;
    std::sort(sorted.begin(), sorted.end());
    uint64_t h = Mix(0, bolts);
    for (const uint64_t b : sorted)
        h = Mix(h, b);
    return h;
}

} // namespace game
