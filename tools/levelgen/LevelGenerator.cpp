#include "tools/levelgen/LevelGenerator.h"

#include "game/coreplay/level/LevelConst.h"
#include "game/coreplay/level/LevelLineParser.h"

namespace game {
namespace {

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
        if (static_cast<int32_t>(nuts.size()) != data.MaxCapacity) continue;
        bool single = true;
        for (const int32_t c : nuts)
            single = single && c == nuts[0];
        if (single) return false;
    }
    return LevelSolver::LowerBound(data) > 0;
}

} // namespace

GeneratedLevel LevelGenerator::Generate(LevelListKind kind, int32_t level, uint32_t masterSeed) {
    engine::Random random(LevelSeed(masterSeed, kind, level));
    GeneratedLevel out;
    for (int32_t relax = 0; relax <= MAX_RELAX; ++relax) {
        const LevelSpec spec = LevelPlan::For(kind, level, relax, random);
        for (int32_t attempt = 0; attempt < SEEDS_PER_PLAN; ++attempt) {
            ++out.SeedsTried;
            const std::string line = spec.LineFor(static_cast<int32_t>(random.NextUInt()));
            PlayingLevelData data;
            std::string error;
            if (!LevelLineParser::Parse(line, data, error) || !WorthPlaying(data)) continue;
            LevelSolver::Result proof = LevelSolver::Solve(data, LevelSolver::Mode::Prove, PROVE_BUDGET);
            if (!proof.Solved) continue;
            out.Line = line;
            out.Relax = relax;
            out.Proof = std::move(proof);
            return out;
        }
    }
    return out;
}

std::string LevelGenerator::FileText(const std::vector<GeneratedLevel>& levels) {
    std::string text;
    for (const auto& l : levels)
        text += l.Line + "\n";
    return text;
}

int32_t LevelGenerator::LevelCount(LevelListKind kind) {
    return kind == LevelListKind::Main ? LevelPlan::MAIN_LEVEL_COUNT : LevelPlan::SPECIAL_LEVEL_COUNT;
}

std::string LevelGenerator::LoopConfigText(LevelListKind kind) {
    const int32_t noLoop = kind == LevelListKind::Main ? MAIN_NO_LOOP_COUNT : 0;
    return "{\"TotalCount\":" + std::to_string(LevelCount(kind)) +
           ",\"NoLoopCount\":" + std::to_string(noLoop) + "}\n";
}

std::string LevelGenerator::BundleFolder(LevelListKind kind) {
    return kind == LevelListKind::Main ? LevelConst::MAIN_ADDRESS_PREFIX_S
                                       : LevelConst::SPECIAL_ADDRESS_PREFIX_S;
}

} // namespace game
