// Solver speed in states per second on the 50 hardest shipped levels (most moves in their
// recorded solutions), for the shortest-solution search and for the proof search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/coreplay/level/LevelLineParser.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelSolver.h"

namespace {

using game::LevelGenerator;
using game::LevelListKind;
using game::LevelSolver;
using game::PlayingLevelData;

// Pairs a parsed level with the move count from its record, so that levels can be ranked without
// solving them here.
struct Ranked {
    int moves = 0;
    int order = 0;
    PlayingLevelData level;
};

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<std::string> lines;
    // Splits at '\n' only, and the binary mode leaves any '\r' at the end of its line. A file that
    // cannot be opened gives an empty list.
    for (std::string line; std::getline(f, line);)
        lines.push_back(line);
    return lines;
}

const std::vector<PlayingLevelData>& Hardest() {
    // Built once, on the first call, and shared by both benchmarks. Run asks for it before its
    // timed loop, so reading and parsing stay out of the figures.
    static const std::vector<PlayingLevelData> hardest = [] {
        const std::filesystem::path root(HEXISLE_SOURCE_DIR);
        std::vector<Ranked> all;
        for (const LevelListKind kind : {LevelListKind::Main, LevelListKind::Special}) {
            const std::string folder = LevelGenerator::BundleFolder(kind);
            const std::string list = kind == LevelListKind::Main ? "mainlevel" : "speciallevel";
            const auto records = Lines(root / "tools/levelgen/records" / (list + ".tsv"));
            for (const std::string& record : records) {
                // Only the first two columns of a record are read: the level's number and its
                // moves.
                if (record.empty() || record[0] == '#') continue;
                std::istringstream in(record);
                int number = 0;
                int moves = 0;
                in >> number >> moves;
                // A content file is named after its first level and covers a hundred numbers. The
                // integer division finds that name: 250 gives 249 / 100 * 100 + 1 = 201, and the
                // level is at index 49 of 201.bytes. Subtracting 1 first keeps 200 in the file of
                // 101.
                const int first = (number - 1) / 100 * 100 + 1;
                const auto file = Lines(root / "content" / folder / (std::to_string(first) + ".bytes"));
                Ranked r;
                r.moves = moves;
                r.order = static_cast<int>(all.size());
                std::string error;
                // A level that does not parse is left out of the ranking and the loop goes on.
                if (game::LevelLineParser::Parse(file[static_cast<size_t>(number - first)], r.level, error))
                    all.push_back(std::move(r));
            }
        }
        // Stable, so levels with equal moves keep their reading order, main list first, and the
        // cut at 50 picks the same ones in each run.
        std::stable_sort(all.begin(), all.end(),
                         [](const Ranked& a, const Ranked& b) { return a.moves > b.moves; });
        std::vector<PlayingLevelData> top;
        for (size_t i = 0; i < all.size() && i < 50; ++i)
            top.push_back(all[i].level);
        return top;
    }();
    return hardest;
}

void Run(benchmark::State& state, LevelSolver::Mode mode, int64_t budget) {
    const auto& levels = Hardest();
    int64_t states = 0;
    for (auto _ : state) {
        for (const PlayingLevelData& level : levels) {
            const LevelSolver::Result r = LevelSolver::Solve(level, mode, budget);
            // Unsolved levels count too: the rate measures search work, not levels solved.
            states += r.StatesExpanded;
            benchmark::DoNotOptimize(r.Solved);
        }
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    // kIsRate divides the total by the elapsed time, so 600,000 states in 2 seconds show as
    // 300,000.
    state.counters["states_per_second"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
}

void BM_SolverMinimalOnHardest(benchmark::State& state) {
    Run(state, LevelSolver::Mode::Minimal, 300000);
}
void BM_SolverProveOnHardest(benchmark::State& state) {
    Run(state, LevelSolver::Mode::Prove, LevelGenerator::PROVE_BUDGET);
}

BENCHMARK(BM_SolverMinimalOnHardest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolverProveOnHardest)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
