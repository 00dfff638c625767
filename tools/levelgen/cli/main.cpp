// levelgen: writes the shipped level lists and a record of each level's proven moves.
//   levelgen --out CONTENT_DIR [--records DIR] [--seed N] [--threads N] [--minimal-budget N]
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/coreplay/level/LevelConst.h"
#include "game/coreplay/level/LevelLineParser.h"
#include "tools/levelgen/LevelGenerator.h"

namespace {

using game::GeneratedLevel;
using game::LevelGenerator;
using game::LevelListKind;
using game::LevelSolver;

struct Options {
    std::string out;
    std::string records;
    uint32_t seed = LevelGenerator::SHIPPED_SEED;
    int threads = 8;
    int64_t minimalBudget = 300000;
};

struct Outcome {
    GeneratedLevel level;
    LevelSolver::Result minimal;
};

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    return static_cast<bool>(f);
}

bool MakeList(LevelListKind kind, const Options& o) {
    const int32_t count = LevelGenerator::LevelCount(kind);
    std::vector<Outcome> outcomes(static_cast<size_t>(count));
    std::atomic<int32_t> next{0};
    std::atomic<int32_t> done{0};
    std::mutex printLock;
    auto work = [&] {
        for (int32_t i = next++; i < count; i = next++) {
            Outcome& out = outcomes[static_cast<size_t>(i)];
            out.level = LevelGenerator::Generate(kind, i + 1, o.seed);
            if (!out.level.Line.empty() && o.minimalBudget > 0) {
                game::PlayingLevelData data;
                std::string error;
                game::LevelLineParser::Parse(out.level.Line, data, error);
                out.minimal = LevelSolver::Solve(data, LevelSolver::Mode::Minimal, o.minimalBudget);
            }
            const int32_t n = ++done;
            if (n % 50 == 0 || n == count) {
                std::lock_guard lock(printLock);
                std::fprintf(stderr, "%s: %d of %d levels\n", LevelGenerator::BundleFolder(kind).c_str(), n,
                             count);
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < o.threads; ++t)
        pool.emplace_back(work);
    for (auto& t : pool)
        t.join();

    const std::filesystem::path folder = std::filesystem::path(o.out) / LevelGenerator::BundleFolder(kind);
    std::string records = "# level\tmoves\tminimal\trelax\tseeds\tproof_states\n";
    records += "# master seed " + std::to_string(o.seed) + "\n";
    for (int32_t first = 1; first <= count; first += game::LevelConst::LEVEL_COUNT_PER_CONFIG_I) {
        std::vector<GeneratedLevel> file;
        for (int32_t l = first; l < first + game::LevelConst::LEVEL_COUNT_PER_CONFIG_I && l <= count; ++l) {
            const Outcome& out = outcomes[static_cast<size_t>(l - 1)];
            if (out.level.Line.empty()) {
                std::fprintf(stderr, "level %d of %s: no solvable deal found\n", l,
                             LevelGenerator::BundleFolder(kind).c_str());
                return false;
            }
            file.push_back(out.level);
            const bool minimal = out.minimal.Solved && out.minimal.Proven;
            const size_t moves = minimal ? out.minimal.Moves.size() : out.level.Proof.Moves.size();
            records += std::to_string(l) + "\t" + std::to_string(moves) + "\t" + (minimal ? "yes" : "no") +
                       "\t" + std::to_string(out.level.Relax) + "\t" + std::to_string(out.level.SeedsTried) +
                       "\t" + std::to_string(out.level.Proof.StatesExpanded) + "\n";
        }
        if (!WriteFile(folder / (std::to_string(first) + ".bytes"), LevelGenerator::FileText(file)))
            return false;
    }
    if (!WriteFile(folder / game::LevelConst::LOOP_CONFIG_NAME_S, LevelGenerator::LoopConfigText(kind)))
        return false;
    if (!o.records.empty()) {
        const std::string name = kind == LevelListKind::Main ? "mainlevel.tsv" : "speciallevel.tsv";
        if (!WriteFile(std::filesystem::path(o.records) / name, records)) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--out")
            o.out = value;
        else if (key == "--records")
            o.records = value;
        else if (key == "--seed")
            o.seed = static_cast<uint32_t>(std::stoul(value));
        else if (key == "--threads")
            o.threads = std::max(1, std::stoi(value));
        else if (key == "--minimal-budget")
            o.minimalBudget = std::stoll(value);
        else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (o.out.empty()) {
        std::fprintf(stderr, "usage: levelgen --out CONTENT_DIR [--records DIR] [--seed N] [--threads N] "
                             "[--minimal-budget N]\n");
        return 2;
    }
    const bool ok = MakeList(LevelListKind::Main, o) && MakeList(LevelListKind::Special, o);
    return ok ? 0 : 1;
}
