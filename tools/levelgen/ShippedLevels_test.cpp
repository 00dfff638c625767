#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/coreplay/level/LevelConst.h"
#include "game/coreplay/level/LevelLineParser.h"
#include "game/coreplay/model/ContainerData.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelSolver.h"

namespace game {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::filesystem::path ListFolder(LevelListKind kind) {
    return std::filesystem::path(HEXISLE_SOURCE_DIR) / "content" / LevelGenerator::BundleFolder(kind);
}

// The shipped lines of one list, in level order, as the game splits them (line feeds only).
std::vector<std::string> ShippedLines(LevelListKind kind, int32_t total) {
    std::vector<std::string> lines;
    for (int32_t first = 1; first <= total; first += LevelConst::LEVEL_COUNT_PER_CONFIG_I) {
        const std::string text = ReadFile(ListFolder(kind) / (std::to_string(first) + ".bytes"));
        EXPECT_FALSE(text.empty()) << first << ".bytes";
        std::stringstream in(text);
        std::string line;
        int32_t n = 0;
        while (std::getline(in, line, '\n') && n < LevelConst::LEVEL_COUNT_PER_CONFIG_I) {
            lines.push_back(line);
            ++n;
        }
        EXPECT_EQ(n, std::min(LevelConst::LEVEL_COUNT_PER_CONFIG_I, total - first + 1)) << first << ".bytes";
    }
    return lines;
}

int32_t TotalCount(LevelListKind kind) {
    const auto config = nlohmann::json::parse(ReadFile(ListFolder(kind) / LevelConst::LOOP_CONFIG_NAME_S));
    const int32_t total = config.at("TotalCount").get<int32_t>();
    const int32_t noLoop = config.at("NoLoopCount").get<int32_t>();
    EXPECT_GE(noLoop, 0);
    EXPECT_LT(noLoop, total);
    return total;
}

// Plays the solver's moves on the game's own board model: every pour moves nuts and only the last
// one wins.
void PlayOnTheModel(const PlayingLevelData& level, const std::vector<LevelSolver::Move>& moves,
                    size_t number) {
    PlayingLevelData::Shared() = level;
    std::vector<ContainerData*> board;
    for (size_t i = 0; i < level.Containers.size(); ++i) {
        board.push_back(ContainerData::Get(level.Capacities[i], level.Capacities[i], &level.Containers[i]));
        board.back()->Init(static_cast<int32_t>(i));
        board.back()->SetLock(level.LockLayerCounts[i]);
    }
    const auto won = [&] {
        for (const ContainerData* c : board)
            if (!c->IsComplete && !c->IsEmpty()) return false;
        return true;
    };
    for (size_t k = 0; k < moves.size(); ++k) {
        EXPECT_FALSE(won()) << "level " << number << " move " << k;
        EXPECT_GT(
            board[static_cast<size_t>(moves[k].Target)]->PourIn(board[static_cast<size_t>(moves[k].Source)]),
            0)
            << "level " << number << " move " << k;
    }
    EXPECT_TRUE(won()) << "level " << number;
    for (ContainerData* c : board)
        c->Release();
}

// One level file of a list, so the files are proven side by side.
struct ShippedFile {
    LevelListKind kind;
    int32_t first;
};

std::string FileName(const ::testing::TestParamInfo<ShippedFile>& info) {
    return std::string(info.param.kind == LevelListKind::Main ? "Main" : "Special") +
           std::to_string(info.param.first);
}

class ShippedLevelsFile : public ::testing::TestWithParam<ShippedFile> {};

TEST_P(ShippedLevelsFile, EveryLineParsesAndIsSolvable) {
    const ShippedFile file = GetParam();
    const int32_t total = TotalCount(file.kind);
    const std::vector<std::string> lines = ShippedLines(file.kind, total);
    ASSERT_EQ(static_cast<int32_t>(lines.size()), total);
    const int32_t last = std::min(total, file.first + LevelConst::LEVEL_COUNT_PER_CONFIG_I - 1);
    for (int32_t number = file.first; number <= last; ++number) {
        const std::string& line = lines[static_cast<size_t>(number - 1)];
        PlayingLevelData level;
        std::string error;
        ASSERT_TRUE(LevelLineParser::Parse(line, level, error)) << "level " << number << ": " << error;
        const LevelSolver::Result r =
            LevelSolver::Solve(level, LevelSolver::Mode::Prove, LevelGenerator::PROVE_BUDGET);
        ASSERT_TRUE(r.Solved) << "level " << number << " is not proven solvable: " << line;
        ASSERT_TRUE(LevelSolver::Verify(level, r.Moves)) << "level " << number;
        PlayOnTheModel(level, r.Moves, static_cast<size_t>(number));
    }
}

std::vector<ShippedFile> AllFiles() {
    std::vector<ShippedFile> files;
    for (int32_t first = 1; first <= 1000; first += 100)
        files.push_back({LevelListKind::Main, first});
    for (int32_t first = 1; first <= 200; first += 100)
        files.push_back({LevelListKind::Special, first});
    return files;
}

INSTANTIATE_TEST_SUITE_P(Lists, ShippedLevelsFile, ::testing::ValuesIn(AllFiles()), FileName);

TEST(ShippedLevelsProof, ListsHoldTheirLevels) {
    EXPECT_GE(TotalCount(LevelListKind::Main), 1000);
    EXPECT_GE(TotalCount(LevelListKind::Special), 200);
}

TEST(ShippedLevelsProof, SpecialBoardsMatchTheSpecialLayouts) {
    // Largest capacity and level containers; the board adds the extra container.
    const std::vector<std::pair<int32_t, size_t>> layouts = {{6, 6}, {8, 6},  {3, 7},  {3, 11},
                                                             {3, 9}, {3, 14}, {4, 17}, {3, 23}};
    const std::vector<std::string> lines =
        ShippedLines(LevelListKind::Special, TotalCount(LevelListKind::Special));
    for (size_t i = 0; i < lines.size(); ++i) {
        PlayingLevelData level;
        std::string error;
        ASSERT_TRUE(LevelLineParser::Parse(lines[i], level, error));
        EXPECT_EQ(level.MaxCapacity, layouts[i % 8].first) << "special level " << i + 1;
        EXPECT_EQ(level.Containers.size(), layouts[i % 8].second) << "special level " << i + 1;
    }
}

TEST(ShippedLevelsProof, TheGeneratorRemakesTheShippedFilesByteForByte) {
    std::vector<GeneratedLevel> main;
    for (int32_t l = 1; l <= 100; ++l)
        main.push_back(LevelGenerator::Generate(LevelListKind::Main, l, LevelGenerator::SHIPPED_SEED));
    EXPECT_EQ(LevelGenerator::FileText(main), ReadFile(ListFolder(LevelListKind::Main) / "1.bytes"));
    // A sample of the special list: one round of every layout.
    const std::vector<std::string> shipped =
        ShippedLines(LevelListKind::Special, TotalCount(LevelListKind::Special));
    for (int32_t l = 1; l <= 16; ++l)
        EXPECT_EQ(LevelGenerator::Generate(LevelListKind::Special, l, LevelGenerator::SHIPPED_SEED).Line,
                  shipped[static_cast<size_t>(l - 1)]);
    for (const LevelListKind kind : {LevelListKind::Main, LevelListKind::Special})
        EXPECT_EQ(LevelGenerator::LoopConfigText(kind),
                  ReadFile(ListFolder(kind) / LevelConst::LOOP_CONFIG_NAME_S));
}

} // namespace
} // namespace game
