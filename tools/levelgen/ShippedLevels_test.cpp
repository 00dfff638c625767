/*
 * Checks the level lists in the source tree's content folder against the parser, the solver, the
 * game's board, the generator and the recorded difficulty curve. ShippedLines joins a list's
 * numbered files into one vector and ReadRecords does the same for the tab-separated records, so
 * index i means level i + 1 in both and they can be read side by side. The file suite solves
 * levels and replays the moves, the Proof tests compare lists with the generator and with each
 * other, and the Curve tests mostly judge recorded numbers. The lists are reread from disk by each
 * test; the one shared object is PlayingLevelData::Shared(), which PlayOnTheModel overwrites for
 * each level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "game/coreplay/level/LevelConst.h"
#include "game/coreplay/level/LevelLineParser.h"
#include "game/coreplay/model/Board.h"
#include "game/coreplay/model/ContainerData.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelCurve.h"
#include "tools/levelgen/LevelPlan.h"
#include "tools/levelgen/LevelScore.h"
#include "tools/levelgen/LevelSolver.h"

namespace game {
namespace {

// Binary mode keeps the bytes as stored, which the byte-for-byte comparisons below need. A file
// that can't be opened gives an empty string instead of an error, so callers notice it through
// their own checks on the content.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::filesystem::path ListFolder(LevelListKind kind) {
    // The path starts at the source root given by the build, so the result doesn't depend on the
    // directory the tests run from.
    return std::filesystem::path(HEXISLE_SOURCE_DIR) / "content" / LevelGenerator::BundleFolder(kind);
}

// The shipped lines of one list, in level order, as the game splits them (line feeds only).
std::vector<std::string> ShippedLines(LevelListKind kind, int32_t total) {
    std::vector<std::string> lines;
    // Files are named after their first level, so with 100 levels per file a list of 250 is read
    // from 1.bytes, 101.bytes and 201.bytes.
    for (int32_t first = 1; first <= total; first += LevelConst::LEVEL_COUNT_PER_CONFIG_I) {
        const std::string text = ReadFile(ListFolder(kind) / (std::to_string(first) + ".bytes"));
        EXPECT_FALSE(text.empty()) << first << ".bytes";
        std::stringstream in(text);
        std::string line;
        int32_t n = 0;
        // Splitting on the line feed alone leaves a carriage return in the line, where the parser
        // would see it. A line feed at the end of the file adds no empty level.
        while (std::getline(in, line, '\n') && n < LevelConst::LEVEL_COUNT_PER_CONFIG_I) {
            lines.push_back(line);
            ++n;
        }
        // Every file but the last must be full. With 250 levels in files of 100, file 201 must
        // hold min(100, 250 - 201 + 1) = 50 lines; a missing line would shift the number of each
        // level after it.
        EXPECT_EQ(n, std::min(LevelConst::LEVEL_COUNT_PER_CONFIG_I, total - first + 1)) << first << ".bytes";
    }
    return lines;
}

// Bad JSON or a missing key throws and fails the calling test. NoLoopCount has to lie from 0 to
// total - 1, so at least one level is left outside it.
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
    // The board is built on the shared level data, so that must hold this level before the Board
    // is made.
    PlayingLevelData::Shared() = level;
    Board board(PlayingLevelData::Shared());
    for (size_t i = 0; i < level.Containers.size(); ++i) {
        // Containers are added in level order because the solver's moves name them by index:
        // Source 3 must be the same bolt here as in the search. Each gets the address of the nuts
        // in the caller's level, which therefore has to outlive the board.
        board.containers.push_back(
            ContainerData::Get(level.Capacities[i], level.Capacities[i], &level.Containers[i]));
        board.containers.back()->Init(static_cast<int32_t>(i));
        board.containers.back()->SetLock(level.LockLayerCounts[i]);
    }
    // An empty move list is right only for a board that starts out won, and such a board must need
    // no moves.
    EXPECT_EQ(board.IsWon(), moves.empty()) << "level " << number;
    for (size_t k = 0; k < moves.size(); ++k) {
        const PourAnswer answer = board.Pour(moves[k].Source, moves[k].Target);
        EXPECT_GT(answer.Moved, 0) << "level " << number << " move " << k;
        // With five moves the win must come at k = 4. A win at k = 3 would mean the solution
        // carries a move that isn't needed, or that solver and game disagree on what winning is.
        EXPECT_EQ(answer.Won, k + 1 == moves.size()) << "level " << number << " move " << k;
        EXPECT_EQ(answer.Won, board.IsWon()) << "level " << number << " move " << k;
    }
    EXPECT_TRUE(board.IsWon()) << "level " << number;
}

// One level file of a list, so the files are proven side by side.
struct ShippedFile {
    LevelListKind kind;
    // Number of the file's first level, counted from 1; it is also the file's name without the
    // extension.
    int32_t first;
};

// Gives names such as Main101 or Special1. They must be unique and hold just letters, digits and
// underscores for the test library to accept them, and the list's prefix keeps the two files
// numbered 1 apart.
std::string FileName(const ::testing::TestParamInfo<ShippedFile>& info) {
    return std::string(info.param.kind == LevelListKind::Main ? "Main" : "Special") +
           std::to_string(info.param.first);
}

class ShippedLevelsFile : public ::testing::TestWithParam<ShippedFile> {};

TEST_P(ShippedLevelsFile, EveryLineParsesAndIsSolvable) {
    const ShippedFile file = GetParam();
    const int32_t total = TotalCount(file.kind);
    const std::vector<std::string> lines = ShippedLines(file.kind, total);
    // A hard stop, because the loop below indexes the vector by level number and would run past
    // its end on a short list.
    ASSERT_EQ(static_cast<int32_t>(lines.size()), total);
    // For file 901 of 1000 levels this is min(1000, 901 + 100 - 1) = 1000. If the list ended
    // before file.first, the loop would check nothing, which is why ListsHoldTheirLevels sets a
    // minimum length.
    const int32_t last = std::min(total, file.first + LevelConst::LEVEL_COUNT_PER_CONFIG_I - 1);
    for (int32_t number = file.first; number <= last; ++number) {
        const std::string& line = lines[static_cast<size_t>(number - 1)];
        PlayingLevelData level;
        std::string error;
        ASSERT_TRUE(LevelLineParser::Parse(line, level, error)) << "level " << number << ": " << error;
        const LevelSolver::Result r =
            LevelSolver::Solve(level, LevelSolver::Mode::Prove, LevelGenerator::PROVE_BUDGET);
        // The search uses the level's own bolts only: no level needs the extra bolt.
        ASSERT_TRUE(r.Solved) << "level " << number << " is not proven solvable without the extra bolt: " << line;
        // The moves pass two judges: the solver's own check and then the game's board model. A
        // pour rule that changed on one side shows up as a disagreement here.
        ASSERT_TRUE(LevelSolver::Verify(level, r.Moves)) << "level " << number;
        PlayOnTheModel(level, r.Moves, static_cast<size_t>(number));
    }
}

// Gives ten Main files and two Special ones, twelve test cases. The limits are fixed numbers
// because the parameters are made when the tests are registered, outside any running test; if a
// list grows, raise its limit so the new files are proven too.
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
    // AllFiles counts on these minimums: a shorter list would leave some of its cases with no
    // levels to check.
    EXPECT_GE(TotalCount(LevelListKind::Main), 1000);
    EXPECT_GE(TotalCount(LevelListKind::Special), 200);
}

TEST(ShippedLevelsProof, SpecialBoardsMatchTheSpecialLayouts) {
    const std::vector<std::string> lines =
        ShippedLines(LevelListKind::Special, TotalCount(LevelListKind::Special));
    for (size_t i = 0; i < lines.size(); ++i) {
        PlayingLevelData level;
        std::string error;
        ASSERT_TRUE(LevelLineParser::Parse(lines[i], level, error));
        // The board adds the extra container to the level's own.
        const auto matches = [&](const LevelPlan::SpecialLayout& layout) {
            // A level with 11 containers of its own fits a layout whose BoardContainers is 12,
            // provided the capacities are equal too.
            return level.MaxCapacity == layout.Capacity &&
                   static_cast<int32_t>(level.Containers.size()) + 1 == layout.BoardContainers;
        };
        EXPECT_TRUE(std::any_of(LevelPlan::SpecialLayouts().begin(), LevelPlan::SpecialLayouts().end(), matches))
            << "special level " << i + 1 << ": " << lines[i];
    }
}

TEST(ShippedLevelsProof, NoTwoLevelsShareABoard) {
    // One map serves both lists, so a special level is also compared with the main ones. The key
    // is the board's signature, so boards with equal signatures count as the same.
    std::map<uint64_t, std::string> seen;
    for (const LevelListKind kind : {LevelListKind::Main, LevelListKind::Special}) {
        const std::vector<std::string> lines = ShippedLines(kind, TotalCount(kind));
        for (size_t i = 0; i < lines.size(); ++i) {
            PlayingLevelData level;
            std::string error;
            ASSERT_TRUE(LevelLineParser::Parse(lines[i], level, error));
            const std::string name = LevelGenerator::BundleFolder(kind) + " " + std::to_string(i + 1);
            // emplace leaves an existing entry alone, so on a duplicate `at` still names the level
            // that had the board first.
            const auto [at, added] = seen.emplace(LevelScore::Signature(level), name);
            EXPECT_TRUE(added) << name << " has the board of " << at->second;
        }
    }
}

TEST(ShippedLevelsProof, TheGeneratorRemakesTheShippedFilesByteForByte) {
    // The arguments after the list are the level count, the seed and the number of threads. The
    // command line tool uses 6 threads by default and this call 4, so the result must not depend
    // on how the work is shared out.
    const std::vector<GeneratedLevel> main =
        LevelGenerator::GenerateList(LevelListKind::Main, 100, LevelGenerator::SHIPPED_SEED, 4);
    EXPECT_EQ(LevelGenerator::FileText(main), ReadFile(ListFolder(LevelListKind::Main) / "1.bytes"));
    // The special boards are large: one round of the layouts shows the list is the generator's.
    const std::vector<std::string> shipped =
        ShippedLines(LevelListKind::Special, TotalCount(LevelListKind::Special));
    const std::vector<GeneratedLevel> special =
        LevelGenerator::GenerateList(LevelListKind::Special, 8, LevelGenerator::SHIPPED_SEED, 4);
    for (size_t l = 0; l < special.size(); ++l)
        EXPECT_EQ(special[l].Line, shipped[l]) << "special level " << l + 1;
    for (const LevelListKind kind : {LevelListKind::Main, LevelListKind::Special})
        EXPECT_EQ(LevelGenerator::LoopConfigText(kind),
                  ReadFile(ListFolder(kind) / LevelConst::LOOP_CONFIG_NAME_S));
}

// One row of the generator's record of a list.
struct Record {
    // Target is the difficulty the generator aimed at and Difficulty the one it measured; the
    // curve tests compare the two.
    double Target = 0.0;
    double Difficulty = 0.0;
    int32_t Moves = 0;
    // True when the record says "yes", meaning Moves is proven to be the smallest number that
    // wins.
    bool Minimal = false;
    // Share of random playouts that won, from 0 to 1.
    double WinRate = 0.0;
};

std::vector<Record> ReadRecords(LevelListKind kind) {
    const char* name = kind == LevelListKind::Main ? "mainlevel.tsv" : "speciallevel.tsv";
    std::stringstream in(ReadFile(std::filesystem::path(HEXISLE_SOURCE_DIR) / "tools/levelgen/records" / name));
    std::vector<Record> records;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and # lines don't count as rows, so they don't disturb the numbering check
        // below.
        if (line.empty() || line[0] == '#') continue;
        std::stringstream row(line);
        int32_t level = 0;
        std::string minimal;
        Record r;
        row >> level >> r.Target >> r.Difficulty >> r.Moves >> minimal >> r.WinRate;
        // Rows must be numbered 1, 2, 3 without gaps. That is what lets the tests take records[i]
        // as level i + 1.
        EXPECT_EQ(level, static_cast<int32_t>(records.size()) + 1) << name;
        r.Minimal = minimal == "yes";
        records.push_back(r);
    }
    // Also catches a missing record file, which ReadFile turns into an empty text and so into no
    // rows.
    EXPECT_EQ(static_cast<int32_t>(records.size()), LevelGenerator::LevelCount(kind)) << name;
    return records;
}

// `first` is an index, not a level number: first 0 with count 50 averages levels 1 to 50. The
// range must lie inside the records and count must not be 0.
double MeanDifficulty(const std::vector<Record>& records, size_t first, size_t count) {
    double sum = 0.0;
    for (size_t i = first; i < first + count; ++i)
        sum += records[i].Difficulty;
    return sum / static_cast<double>(count);
}

TEST(ShippedLevelsProof, TheGeneratorRemakesTheLateFilesAndTheirRecords) {
    // Remaking the whole list takes minutes: one ten of each late block of boards, each level picked
    // against the boards shipped before it, shows the late files and their records are the
    // generator's too.
    const std::vector<std::string> lines = ShippedLines(LevelListKind::Main, TotalCount(LevelListKind::Main));
    const std::vector<Record> records = ReadRecords(LevelListKind::Main);
    std::vector<int32_t> numbers;
    // The numbers have to rise, because the loop after the threads only ever adds levels to the
    // set of earlier boards. This gives 40 levels: 591 to 600, 741 to 750, 841 to 850 and 941 to
    // 950.
    for (const int32_t first : {591, 741, 841, 941})
        for (int32_t number = first; number < first + 10; ++number)
            numbers.push_back(number);
    // Sized before the threads start. Each index is handed out once by the atomic counter, so each
    // thread writes its own slots and no lock is needed.
    std::vector<std::vector<GeneratedLevel>> candidates(numbers.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < 4; ++t)
        pool.emplace_back([&] {
            for (size_t i = next++; i < numbers.size(); i = next++)
                candidates[i] = LevelGenerator::Candidates(LevelListKind::Main, numbers[i], LevelGenerator::SHIPPED_SEED);
        });
    // Picking starts after the join, since it reads the slots in order and a later pick depends on
    // the earlier ones.
    for (auto& t : pool)
        t.join();

    std::unordered_set<uint64_t> before;
    // How many levels, counted from level 1, have their signatures in `before`.
    size_t known = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto index = static_cast<size_t>(numbers[i] - 1);
        // For level 591 this adds the 590 shipped boards before it. For 592 there is nothing to
        // add, as the pick of 591 was put in below; at 741 it catches up with levels 601 to 740.
        for (; known < index; ++known) {
            PlayingLevelData level;
            std::string error;
            ASSERT_TRUE(LevelLineParser::Parse(lines[known], level, error));
            before.insert(LevelScore::Signature(level));
        }
        const GeneratedLevel* pick = LevelGenerator::Pick(candidates[i], before, -1);
        ASSERT_NE(pick, nullptr) << "level " << numbers[i];
        EXPECT_EQ(pick->Line, lines[index]) << "level " << numbers[i];
        EXPECT_EQ(pick->Score.Moves, records[index].Moves) << "level " << numbers[i];
        EXPECT_EQ(pick->Score.Minimal, records[index].Minimal) << "level " << numbers[i];
        // Moves and the proof flag must agree exactly, while the two fractions come back from
        // decimal text and are compared within a tolerance.
        EXPECT_NEAR(pick->Score.Difficulty, records[index].Difficulty, 0.01) << "level " << numbers[i];
        EXPECT_NEAR(pick->Score.PlayoutWinRate, records[index].WinRate, 0.006) << "level " << numbers[i];
        before.insert(pick->Signature);
        ++known;
    }
}

TEST(ShippedLevelsCurve, TheRecordsScoreTheShippedLevels) {
    for (const LevelListKind kind : {LevelListKind::Main, LevelListKind::Special}) {
        const std::vector<Record> records = ReadRecords(kind);
        const std::vector<std::string> lines = ShippedLines(kind, TotalCount(kind));
        // Scoring means searching, so just the first 60 main levels and the first 4 special ones
        // are scored again. Each list uses its own search budget, as the budget can decide whether
        // the move count gets proven minimal.
        const size_t sample = kind == LevelListKind::Main ? 60 : 4;
        for (size_t i = 0; i < sample; ++i) {
            PlayingLevelData level;
            std::string error;
            ASSERT_TRUE(LevelLineParser::Parse(lines[i], level, error));
            const LevelScore score = LevelGenerator::Score(
                level, kind == LevelListKind::Main ? LevelGenerator::MINIMAL_BUDGET
                                                   : LevelGenerator::SPECIAL_MINIMAL_BUDGET);
            EXPECT_EQ(score.Moves, records[i].Moves) << LevelGenerator::BundleFolder(kind) << " " << i + 1;
            EXPECT_EQ(score.Minimal, records[i].Minimal) << LevelGenerator::BundleFolder(kind) << " " << i + 1;
            EXPECT_NEAR(score.Difficulty, records[i].Difficulty, 0.01) << LevelGenerator::BundleFolder(kind) << " " << i + 1;
        }
    }
}

TEST(ShippedLevelsCurve, NoBandIsEasierThanTheBandBefore) {
    const std::vector<Record> records = ReadRecords(LevelListKind::Main);
    constexpr size_t kBand = 50;
    // With 1000 records this makes 19 comparisons, the first between levels 51 to 100 and levels 1
    // to 50. Equal means pass, and a last band of fewer than 50 levels is left out.
    for (size_t first = kBand; first + kBand <= records.size(); first += kBand)
        EXPECT_GE(MeanDifficulty(records, first, kBand), MeanDifficulty(records, first - kBand, kBand))
            << "levels " << first + 1 << " to " << first + kBand;
}

TEST(ShippedLevelsCurve, EveryTenHasItsBreatherAndItsHardPair) {
    const std::vector<Record> records = ReadRecords(LevelListKind::Main);
    // `first` is the index of a ten's first level: 10 stands for levels 11 to 20, with the hard
    // pair at 18 and 19 and the breather at 20. Levels 1 to 10 are exempt.
    for (size_t first = 10; first + 10 <= records.size(); first += 10) {
        const double middle = MeanDifficulty(records, first + 1, 6); // places 2 to 7
        EXPECT_LT(records[first + 9].Difficulty, middle) << "level " << first + 10 << " is no breather";
        EXPECT_GT(MeanDifficulty(records, first + 7, 2), middle) << "levels " << first + 8 << " and " << first + 9;
    }
}

TEST(ShippedLevelsCurve, NoLevelStrandsFarFromItsNeighbours) {
    const std::vector<Record> records = ReadRecords(LevelListKind::Main);
    for (size_t i = 10; i < records.size(); ++i) {
        EXPECT_GE(records[i].Moves, 8) << "level " << i + 1 << " is over too soon";
        // The minimum of 8 moves above holds for breathers too; just the comparison with the
        // neighbours skips them.
        if (LevelCurve::IsBreather(static_cast<int32_t>(i) + 1)) continue;
        // The designed hard pair stands out by about a third; nothing else stands out more.
        const size_t first = i - 10;
        // Up to ten levels on each side plus the level itself, 21 in all. At the end of the list
        // the window shrinks: for index 999 of 1000 it is 1000 - 989 = 11 levels.
        const size_t count = std::min(records.size(), i + 11) - first;
        const double around = MeanDifficulty(records, first, count);
        EXPECT_NEAR(records[i].Difficulty, around, 0.5 * around) << "level " << i + 1;
    }
}

TEST(ShippedLevelsCurve, FewLevelsStandFarBelowBothNeighbours) {
    // A level much shorter than the ones before and after it is a hole in the curve; only the
    // breathers are meant to be easier.
    const std::vector<Record> records = ReadRecords(LevelListKind::Main);
    std::vector<size_t> holes;
    // Move counts 30, 20, 31 make the middle level a hole, while 30, 21, 31 do not. The first and
    // last levels lack a neighbour and are left out.
    for (size_t i = 1; i + 1 < records.size(); ++i)
        if (!LevelCurve::IsBreather(static_cast<int32_t>(i) + 1) && records[i].Moves + 10 <= records[i - 1].Moves &&
            records[i].Moves + 10 <= records[i + 1].Moves)
            holes.push_back(i + 1);
    EXPECT_LE(holes.size(), 20u) << "first at level " << (holes.empty() ? 0 : holes.front());
}

TEST(ShippedLevelsCurve, TheHardPairsPastLevel800MeetTheirTarget) {
    const std::vector<Record> records = ReadRecords(LevelListKind::Main);
    double difficulty = 0.0;
    double target = 0.0;
    // Index 800 is level 801. A single hard level may fall 2 percent short, such as 49 against a
    // target of 50, but the sums below must still reach the target, so others have to make up for
    // it.
    for (size_t i = 800; i < records.size(); ++i) {
        if (!LevelCurve::IsSpike(static_cast<int32_t>(i) + 1)) continue;
        EXPECT_GE(records[i].Difficulty, 0.98 * records[i].Target) << "level " << i + 1;
        difficulty += records[i].Difficulty;
        target += records[i].Target;
    }
    EXPECT_GE(difficulty, target);
}

TEST(ShippedLevelsCurve, LateLevelsKeepThePlayerThinking) {
    // Random pours win now and then late in the list, but most late boards need a plan.
    const std::vector<Record> records = ReadRecords(LevelListKind::Main);
    double wins = 0.0;
    // Averages levels 501 to 1000. The mean must stay between 15 and 35 percent, so a change that
    // makes late boards hopeless for random play fails just like one that makes them trivial.
    for (size_t i = 500; i < 1000; ++i)
        wins += records[i].WinRate;
    EXPECT_GE(wins / 500.0, 0.15);
    EXPECT_LE(wins / 500.0, 0.35);
}

TEST(ShippedLevelsCurve, EverySpecialLevelIsProvenAndFollowsTheMainLevelsAroundItsOffer) {
    const std::vector<Record> main = ReadRecords(LevelListKind::Main);
    const std::vector<Record> special = ReadRecords(LevelListKind::Special);
    for (size_t k = 0; k < special.size(); ++k) {
        EXPECT_TRUE(special[k].Minimal) << "special level " << k + 1;
        const auto offer = static_cast<size_t>(LevelCurve::SpecialOfferLevel(static_cast<int32_t>(k) + 1));
        if (offer + 5 > main.size()) break;
        // The ten main levels around the offer: for an offer at level 30 these are indices 25 to
        // 34, levels 26 to 35. The subtraction is unsigned, so the offer level must be at least 5.
        const double around = MeanDifficulty(main, offer - 5, 10);
        EXPECT_GT(special[k].Difficulty, 0.7 * around) << "special level " << k + 1;
        EXPECT_LT(special[k].Difficulty, 1.6 * around) << "special level " << k + 1;
    }
}

} // namespace
} // namespace game
