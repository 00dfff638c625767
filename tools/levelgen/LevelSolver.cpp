#include "tools/levelgen/LevelSolver.h"

#include <algorithm>
#include <array>
#include <queue>

#include "game/coreplay/model/BoardRule.h"
#include "game/coreplay/model/PourRule.h"
#include "tools/levelgen/SolverBoard.h"

namespace game {
namespace {

// Capacity, lock count, nut count and up to eight 4-bit colours in one word. Capacity is the
// highest field, so sorting a board's words groups interchangeable containers together: the
// sorted words are the board up to swapping containers of equal capacity.
using Code = uint64_t;

Code Encode(const Box& b) {
    Code c = static_cast<Code>(b.Capacity) << 60 | static_cast<Code>(b.LockLayerCount) << 56 |
             static_cast<Code>(b.fillers.n) << 52;
    for (int32_t i = 0; i < b.fillers.n; ++i)
        c |= static_cast<Code>(b.fillers[i]) << (4 * i);
    return c;
}

Box Decode(Code c) {
    Box b;
    b.Capacity = static_cast<int32_t>(c >> 60);
    b.LockLayerCount = static_cast<int32_t>((c >> 56) & 0xF);
    const auto n = static_cast<int32_t>((c >> 52) & 0xF);
    for (int32_t i = 0; i < n; ++i)
        b.fillers.push_back(static_cast<int8_t>((c >> (4 * i)) & 0xF));
    return b;
}

std::vector<Code> Canonical(const std::vector<Box>& boxes) {
    std::vector<Code> codes(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        codes[i] = Encode(boxes[i]);
    std::sort(codes.begin(), codes.end());
    return codes;
}

// A lower bound on the pours still needed that drops by at most one per pour (so A* with it finds
// shortest solutions): every run above a container's bottom run must leave it once; a container
// smaller than the level's largest can never complete, so its last run must leave it too; and a
// colour whose runs lie at the bottom of more full-size containers than it can fill must leave
// all but that many of them.
class Bound {
public:
    explicit Bound(const PlayingLevelData& level) : levelMax_(level.MaxCapacity) {
        for (const auto& nuts : level.Containers)
            for (const int32_t c : nuts)
                ++fills_[static_cast<size_t>(c)];
        for (auto& f : fills_)
            f = levelMax_ > 0 ? f / levelMax_ : 0;
    }

    int32_t Of(const Code* codes, size_t n) const {
        std::array<int32_t, 16> bottoms{};
        int32_t h = 0;
        for (size_t k = 0; k < n; ++k) {
            const Code c = codes[k];
            const auto count = static_cast<int32_t>((c >> 52) & 0xF);
            if (count == 0) continue;
            int32_t runs = 1;
            for (int32_t i = 1; i < count; ++i)
                runs += ((c >> (4 * i)) & 0xF) != ((c >> (4 * (i - 1))) & 0xF);
            h += runs - 1;
            if (static_cast<int32_t>(c >> 60) < levelMax_)
                ++h;
            else
                ++bottoms[c & 0xF];
        }
        for (size_t color = 0; color < bottoms.size(); ++color)
            h += std::max(0, bottoms[color] - fills_[color]);
        return h;
    }

private:
    int32_t levelMax_;
    std::array<int32_t, 16> fills_{};
};

// Every distinct board met so far, stored once, found again by hash.
class StateStore {
public:
    explicit StateStore(size_t width) : width_(width) { table_.assign(1 << 16, -1); }

    size_t Size() const { return parent_.size(); }
    const Code* At(int32_t id) const { return arena_.data() + static_cast<size_t>(id) * width_; }

    // The id of the board, and whether it was new.
    std::pair<int32_t, bool> Insert(const std::vector<Code>& codes, int32_t parent, int32_t g) {
        if ((parent_.size() + 1) * 2 > table_.size()) Grow();
        size_t slot = Hash(codes.data()) & (table_.size() - 1);
        while (table_[slot] >= 0) {
            if (std::equal(codes.begin(), codes.end(), At(table_[slot]))) return {table_[slot], false};
            slot = (slot + 1) & (table_.size() - 1);
        }
        const auto id = static_cast<int32_t>(parent_.size());
        table_[slot] = id;
        arena_.insert(arena_.end(), codes.begin(), codes.end());
        parent_.push_back(parent);
        g_.push_back(g);
        closed_.push_back(false);
        return {id, true};
    }

    std::vector<int32_t> parent_;
    std::vector<int32_t> g_;
    std::vector<bool> closed_;

private:
    uint64_t Hash(const Code* codes) const {
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (size_t i = 0; i < width_; ++i) {
            h ^= codes[i] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h *= 0xFF51AFD7ED558CCDull;
        }
        return h ^ (h >> 29);
    }

    void Grow() {
        std::vector<int32_t> bigger(table_.size() * 2, -1);
        for (int32_t id = 0; id < static_cast<int32_t>(parent_.size()); ++id) {
            size_t slot = Hash(At(id)) & (bigger.size() - 1);
            while (bigger[slot] >= 0)
                slot = (slot + 1) & (bigger.size() - 1);
            bigger[slot] = id;
        }
        table_.swap(bigger);
    }

    size_t width_;
    std::vector<Code> arena_;
    std::vector<int32_t> table_;
};

struct Open {
    int32_t f;
    int32_t h;
    int32_t g;
    int32_t id;
    // The priority queue pops the largest: invert so the lowest f (then h, then oldest) comes first.
    bool operator<(const Open& o) const {
        if (f != o.f) return f > o.f;
        if (h != o.h) return h > o.h;
        return id > o.id;
    }
};

bool IsWon(const Code* codes, size_t n, int32_t levelMax) {
    std::vector<Box> boxes(n);
    for (size_t i = 0; i < n; ++i)
        boxes[i] = Decode(codes[i]);
    return PourRule::IsSolved(boxes, levelMax);
}

// Turns the chain of sorted boards back into pours on the level's own container order.
std::vector<LevelSolver::Move> MovesAlong(const PlayingLevelData& level,
                                          const std::vector<std::vector<Code>>& chain) {
    std::vector<LevelSolver::Move> moves;
    std::vector<Box> boxes = StartBoard(level);
    for (size_t step = 1; step < chain.size(); ++step) {
        bool found = false;
        for (size_t i = 0; i < boxes.size() && !found; ++i) {
            for (size_t j = 0; j < boxes.size() && !found; ++j) {
                if (i == j) continue;
                std::vector<Box> next = boxes;
                const LevelSolver::Move move{static_cast<int32_t>(i), static_cast<int32_t>(j)};
                if (BoardRule::Pour(next, move.Source, move.Target, level.MaxCapacity).Moved <= 0 ||
                    Canonical(next) != chain[step])
                    continue;
                moves.push_back(move);
                boxes = std::move(next);
                found = true;
            }
        }
        if (!found) return {};
    }
    return moves;
}

} // namespace

int32_t LevelSolver::LowerBound(const PlayingLevelData& level) {
    const std::vector<Code> codes = Canonical(StartBoard(level));
    return Bound(level).Of(codes.data(), codes.size());
}

LevelSolver::Result LevelSolver::Solve(const PlayingLevelData& level, Mode mode, int64_t stateBudget) {
    Result result;
    const std::vector<Box> start = StartBoard(level);
    const size_t n = start.size();
    const int32_t levelMax = level.MaxCapacity;
    const int32_t weight = mode == Mode::Minimal ? 1 : 3;
    const Bound bound(level);

    StateStore store(n);
    std::priority_queue<Open> open;
    const std::vector<Code> root = Canonical(start);
    store.Insert(root, -1, 0);
    const int32_t h0 = bound.Of(root.data(), n);
    open.push({weight * h0, h0, 0, 0});

    int32_t goal = -1;
    if (h0 == 0 && IsWon(root.data(), n, levelMax)) goal = 0;
    std::vector<Code> child(n);
    std::vector<Box> boxes(n);
    while (goal < 0 && !open.empty()) {
        const Open top = open.top();
        open.pop();
        if (store.closed_[static_cast<size_t>(top.id)] || top.g != store.g_[static_cast<size_t>(top.id)])
            continue;
        // A* meets the goal when it is taken from the queue; the weighted search as soon as it is made.
        if (mode == Mode::Minimal && top.h == 0 && IsWon(store.At(top.id), n, levelMax)) {
            goal = top.id;
            break;
        }
        if (result.StatesExpanded >= stateBudget) break;
        store.closed_[static_cast<size_t>(top.id)] = true;
        ++result.StatesExpanded;

        const std::vector<Code> parent(store.At(top.id), store.At(top.id) + n);
        for (size_t i = 0; i < n; ++i)
            boxes[i] = Decode(parent[i]);
        for (size_t i = 0; i < n && goal < 0; ++i) {
            if (boxes[i].fillers.n == 0 || (i > 0 && parent[i] == parent[i - 1])) continue;
            for (size_t j = 0; j < n; ++j) {
                // Identical containers give identical results: try only the first of a kind.
                if (i == j || (j > 0 && j - 1 != i && parent[j] == parent[j - 1])) continue;
                Box source = boxes[i];
                Box target = boxes[j];
                if (PourRule::Pour(source, target) <= 0) continue;
                child = parent;
                child[i] = Encode(source);
                child[j] = Encode(target);
                std::sort(child.begin(), child.end());
                const int32_t g = top.g + 1;
                const auto [id, isNew] = store.Insert(child, top.id, g);
                if (!isNew) {
                    if (store.closed_[static_cast<size_t>(id)] || store.g_[static_cast<size_t>(id)] <= g)
                        continue;
                    store.g_[static_cast<size_t>(id)] = g;
                    store.parent_[static_cast<size_t>(id)] = top.id;
                }
                const int32_t h = bound.Of(child.data(), n);
                if (mode == Mode::Prove && h == 0 && IsWon(child.data(), n, levelMax)) {
                    goal = id;
                    break;
                }
                open.push({g + weight * h, h, g, id});
            }
        }
    }

    if (goal < 0) {
        result.Exhausted = open.empty() && result.StatesExpanded < stateBudget;
        result.Proven = result.Exhausted;
        return result;
    }
    std::vector<std::vector<Code>> chain;
    for (int32_t id = goal; id >= 0; id = store.parent_[static_cast<size_t>(id)])
        chain.emplace_back(store.At(id), store.At(id) + n);
    std::reverse(chain.begin(), chain.end());
    result.Moves = MovesAlong(level, chain);
    result.Solved = chain.size() == 1 || !result.Moves.empty();
    result.Proven = result.Solved && mode == Mode::Minimal;
    return result;
}

bool LevelSolver::Verify(const PlayingLevelData& level, const std::vector<Move>& moves) {
    std::vector<Box> boxes = StartBoard(level);
    BoardRule::PourAnswer last;
    for (const Move& m : moves) {
        last = BoardRule::Pour(boxes, m.Source, m.Target, level.MaxCapacity);
        if (last.Moved <= 0) return false;
    }
    return moves.empty() ? BoardRule::IsWon(boxes, level.MaxCapacity) : last.Won;
}

} // namespace game
