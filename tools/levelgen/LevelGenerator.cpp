/*
 * Deals boards from the planned shapes, drops unplayable ones, ranks the rest by a cheap estimate
 * and scores the best in full. Candidates works from its arguments alone, so GenerateList can run
 * it for many levels at once and in any order. Picking then runs on one thread in level order,
 * because each choice depends on the boards already taken. The text methods only format a finished
 * list and write no files.
 */
#include "tools/levelgen/LevelGenerator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <sstream>
#include <thread>

#include "game/coreplay/level/LevelConst.h"
#include "game/coreplay/level/LevelLineParser.h"
#include "tools/levelgen/LevelCurve.h"

namespace game {
namespace {

// The master seed fills the high 32 bits, the list kind bit 31 and the level the bits below, so
// level 5 of each list starts from a different value. The shifts and multiplications then spread
// neighbouring levels apart. Any change here redeals every level that has no tutorial line.
uint32_t LevelSeed(uint32_t masterSeed, LevelListKind kind, int32_t level) {
    uint64_t z = (static_cast<uint64_t>(masterSeed) << 32) ^
                 (static_cast<uint64_t>(kind == LevelListKind::Special) << 31) ^
                 static_cast<uint64_t>(static_cast<uint32_t>(level));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>(z ^ (z >> 31));
}

// A deal worth playing: nothing complete at the start and not already won.
bool WorthPlaying(const PlayingLevelData& data) {
    for (const auto& nuts : data.Containers) {
        // Only containers filled to MaxCapacity can reject a deal: with 4, a container of 2,2,2
        // passes and one of 2,2,2,2 does not.
        if (static_cast<int32_t>(nuts.size()) != data.MaxCapacity) continue;
        bool single = true;
        for (const int32_t c : nuts)
            single = single && c == nuts[0];
        if (single) return false;
    }
    return LevelSolver::LowerBound(data) > 0;
}

// Enough to rank deals only; the score that is kept plays LevelScore::PLAYOUTS games.
constexpr int32_t kQuickPlayouts = 40;

// Random games may run to six times the known solution, but never get fewer than 60 moves: 8 moves
// give 60, and 20 give 120.
int32_t MoveCap(int32_t moves) {
    return std::max(60, 6 * moves);
}

// Seed for the random games of a deal, so its score does not depend on the order deals are scored.
uint32_t PlayoutSeed(const std::string& line) {
    // FNV-1a over the line's bytes. The cast to uint8_t gives the same hash whether char is signed
    // or not.
    uint32_t h = 2166136261u;
    for (const char c : line)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// Carries a deal from the quick pass to the full one. The parsed data stays with it so the board
// is not parsed again; the estimate serves the first sort and never reaches the result.
struct Deal {
    GeneratedLevel level;
    PlayingLevelData data;
    double estimate = 0.0;
};

// How far a deal is from its level's target; `shortCounts` weighs a deal easier than the target.
double Distance(const GeneratedLevel& g, double shortCounts) {
    // Negative when the deal is too easy. With target 40 and shortCounts 2, a difficulty of 37 is
    // 6 away and 42 is 2 away, or 7 if its moves are unproven.
    const double off = g.Score.Difficulty - g.Target;
    // An unproven count of moves is only an upper bound: prefer proven deals.
    return (off < 0.0 ? -shortCounts * off : off) + (g.Score.Minimal ? 0.0 : 5.0);
}

// The late hard pair is the peak of its ten: a deal that falls short of it counts double.
void SortByDistance(std::vector<GeneratedLevel>& levels, double shortCounts) {
    // A stable sort keeps ties in their earlier order; std::sort could order them differently from
    // one standard library to another.
    std::stable_sort(levels.begin(), levels.end(), [shortCounts](const GeneratedLevel& a, const GeneratedLevel& b) {
        return Distance(a, shortCounts) < Distance(b, shortCounts);
    });
}

} // namespace

double LevelGenerator::TargetOf(LevelListKind kind, int32_t level) {
    return kind == LevelListKind::Main ? LevelCurve::MainTarget(level) : LevelCurve::SpecialTarget(level);
}

LevelScore LevelGenerator::Score(const PlayingLevelData& data, int64_t minimalBudget) {
    LevelScore score;
    const LevelSolver::Result minimal = LevelSolver::Solve(data, LevelSolver::Mode::Minimal, minimalBudget);
    // When the minimal search does not finish, Minimal stays false and the moves come from the
    // proof search, which may overstate them.
    if (minimal.Solved) {
        score.Moves = static_cast<int32_t>(minimal.Moves.size());
        score.Minimal = true;
    } else {
        score.Moves =
            static_cast<int32_t>(LevelSolver::Solve(data, LevelSolver::Mode::Prove, PROVE_BUDGET).Moves.size());
    }
    score.HiddenNuts = LevelScore::Hidden(data);
    // Moves must be set by now, since they cap the random games. The seed is the same for every
    // board.
    score.PlayoutWinRate = LevelScore::WinRate(data, LevelScore::PLAYOUTS, 0x5EEDu, MoveCap(score.Moves));
    score.Difficulty = LevelScore::DifficultyOf(score.Moves, score.PlayoutWinRate, score.HiddenNuts);
    return score;
}

std::vector<GeneratedLevel> LevelGenerator::Candidates(LevelListKind kind, int32_t level, uint32_t masterSeed) {
    const double target = TargetOf(kind, level);
    const bool special = kind == LevelListKind::Special;
    std::vector<GeneratedLevel> out;
    // Tutorial lines belong to the main list only. Such a level has this one candidate, skips the
    // deal filters and keeps SeedsTried at 0 and Layout at -1.
    if (const char* fixed = special ? nullptr : LevelPlan::TutorialLine(level)) {
        PlayingLevelData data;
        std::string error;
        LevelLineParser::Parse(fixed, data, error);
        GeneratedLevel g;
        g.Line = fixed;
        g.Target = target;
        g.Score = Score(data, MINIMAL_BUDGET);
        g.Signature = LevelScore::Signature(data);
        out.push_back(std::move(g));
        return out;
    }

    // One generator feeds both the shapes and the deal seeds, so an added, removed or reordered
    // draw changes every deal after it.
    engine::Random random(LevelSeed(masterSeed, kind, level));
    const std::vector<LevelSpec> shapes = LevelPlan::Shapes(kind, level, random);
    const int32_t seedsPerShape = special ? SPECIAL_SEEDS_PER_SHAPE : SEEDS_PER_SHAPE;
    std::vector<Deal> deals;
    int32_t tried = 0;
    for (const LevelSpec& spec : shapes) {
        for (int32_t s = 0; s < seedsPerShape; ++s) {
            // Counted before the filters, so SeedsTried includes the rejected deals.
            ++tried;
            Deal d;
            d.level.Line = spec.LineFor(static_cast<int32_t>(random.NextUInt()));
            std::string error;
            if (!LevelLineParser::Parse(d.level.Line, d.data, error) || !WorthPlaying(d.data)) continue;
            const LevelSolver::Result proof = LevelSolver::Solve(d.data, LevelSolver::Mode::Prove, PROVE_BUDGET);
            if (!proof.Solved) continue;
            const auto moves = static_cast<int32_t>(proof.Moves.size());
            const double winRate =
                LevelScore::WinRate(d.data, kQuickPlayouts, PlayoutSeed(d.level.Line), MoveCap(moves));
            d.estimate = LevelScore::DifficultyOf(moves, winRate, LevelScore::Hidden(d.data));
            d.level.Target = target;
            d.level.Empties = spec.Empties;
            d.level.Layout = spec.Layout;
            deals.push_back(std::move(d));
        }
    }
    std::stable_sort(deals.begin(), deals.end(), [target](const Deal& a, const Deal& b) {
        return std::abs(a.estimate - target) < std::abs(b.estimate - target);
    });
    // The proof's moves overstate the minimal ones, so the late hard pair scores every deal in full
    // to find the one that meets its target.
    const bool latePeak = !special && level >= LevelPlan::LATE_FROM && LevelCurve::IsSpike(level);
    // Elsewhere only the closest few go on. This count can exceed the number of deals, so the loop
    // checks both limits.
    const size_t full = latePeak ? deals.size() : static_cast<size_t>(special ? SPECIAL_FULL_SCORES : FULL_SCORES);
    for (size_t i = 0; i < deals.size() && i < full; ++i) {
        // The level is moved out, so from here on only the deal's data may be read.
        GeneratedLevel g = std::move(deals[i].level);
        g.Score = Score(deals[i].data, special ? SPECIAL_MINIMAL_BUDGET : MINIMAL_BUDGET);
        // A special deal without proven minimal moves still uses up one of the full scores, so the
        // result may be short or empty.
        if (special && !g.Score.Minimal) continue;
        g.SeedsTried = tried;
        g.Signature = LevelScore::Signature(deals[i].data);
        out.push_back(std::move(g));
    }
    // Full scores replace the estimates and can change the order, so the list is sorted again.
    SortByDistance(out, latePeak ? 2.0 : 1.0);
    return out;
}

// The first pass refuses the last layout and the second allows it: with layouts 3 and 5 on offer
// after a 3, the 5 wins even if it is further from the target. Main levels have layout -1, so the
// rule never holds them back. The result points into `candidates` and lives only as long as that
// vector.
const GeneratedLevel* LevelGenerator::Pick(const std::vector<GeneratedLevel>& candidates,
                                           const std::unordered_set<uint64_t>& seen, int32_t lastLayout) {
    // Special levels vary their layout first; a taken board is never shipped twice.
    for (int pass = 0; pass < 2; ++pass)
        for (const GeneratedLevel& c : candidates)
            if (!seen.count(c.Signature) && (pass == 1 || c.Layout < 0 || c.Layout != lastLayout)) return &c;
    return nullptr;
}

std::vector<GeneratedLevel> LevelGenerator::GenerateList(LevelListKind kind, int32_t count, uint32_t masterSeed,
                                                         int32_t threads) {
    // Sized before the threads start, so each one fills its own slots without a lock and nothing
    // is reallocated under them.
    std::vector<std::vector<GeneratedLevel>> candidates(static_cast<size_t>(std::max(0, count)));
    std::atomic<int32_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread; index i is level i + 1.
        for (int32_t i = next++; i < count; i = next++)
            candidates[static_cast<size_t>(i)] = Candidates(kind, i + 1, masterSeed);
    };
    std::vector<std::thread> pool;
    for (int32_t t = 0; t < std::max(1, threads); ++t)
        pool.emplace_back(work);
    // Every thread must be finished before the slots are read below.
    for (auto& t : pool)
        t.join();

    // In level order, so each level knows the boards before it.
    std::vector<GeneratedLevel> levels;
    std::unordered_set<uint64_t> seen;
    int32_t lastLayout = -1;
    for (auto& options : candidates) {
        const GeneratedLevel* pick = Pick(options, seen, lastLayout);
        // A level without a pick still takes an empty entry, so the ones after it keep their
        // numbers.
        levels.push_back(pick ? *pick : GeneratedLevel{});
        if (pick) {
            seen.insert(pick->Signature);
            lastLayout = pick->Layout;
        }
    }
    return levels;
}

std::string LevelGenerator::FileText(const std::vector<GeneratedLevel>& levels) {
    std::string text;
    for (const auto& l : levels)
        text += l.Line + "\n";
    return text;
}

std::string LevelGenerator::RecordText(const std::vector<GeneratedLevel>& levels, uint32_t masterSeed) {
    std::ostringstream r;
    r << "# level\ttarget\tdifficulty\tmoves\tminimal\twin_rate\thidden\tempties\tseeds\n";
    r << "# master seed " << masterSeed << "\n";
    // Applies to the doubles only: a rate of 0.8 prints as 0.80, while counts stay whole.
    r.setf(std::ios::fixed);
    r.precision(2);
    for (size_t i = 0; i < levels.size(); ++i) {
        const GeneratedLevel& l = levels[i];
        // The columns must keep the order of the header line above.
        r << i + 1 << '\t' << l.Target << '\t' << l.Score.Difficulty << '\t' << l.Score.Moves << '\t'
          << (l.Score.Minimal ? "yes" : "no") << '\t' << l.Score.PlayoutWinRate << '\t' << l.Score.HiddenNuts
          << '\t' << l.Empties << '\t' << l.SeedsTried << '\n';
    }
    return r.str();
}

int32_t LevelGenerator::LevelCount(LevelListKind kind) {
    return kind == LevelListKind::Main ? LevelPlan::MAIN_LEVEL_COUNT : LevelPlan::SPECIAL_LEVEL_COUNT;
}

std::string LevelGenerator::LoopConfigText(LevelListKind kind) {
    const int32_t noLoop = kind == LevelListKind::Main ? MAIN_NO_LOOP_COUNT : SPECIAL_NO_LOOP_COUNT;
    return "{\"TotalCount\":" + std::to_string(LevelCount(kind)) +
           ",\"NoLoopCount\":" + std::to_string(noLoop) + "}\n";
}

std::string LevelGenerator::BundleFolder(LevelListKind kind) {
    return kind == LevelListKind::Main ? LevelConst::MAIN_ADDRESS_PREFIX_S
                                       : LevelConst::SPECIAL_ADDRESS_PREFIX_S;
}

} // namespace game
