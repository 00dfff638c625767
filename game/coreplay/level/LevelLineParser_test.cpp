#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/SystemRandom.h"
#include "game/coreplay/level/LevelLineParser.h"

namespace game {
namespace {

using Nuts = std::vector<std::vector<int32_t>>;

PlayingLevelData ParseOk(const std::string& line) {
    PlayingLevelData data;
    std::string error;
    EXPECT_TRUE(LevelLineParser::Parse(line, data, error)) << line << ": " << error;
    return data;
}

TEST(LevelLineParserRead, WorkedRandomExampleDealsTheQuotedContainers) {
    const PlayingLevelData data = ParseOk("4-4-4_4-4|true|1|false");
    EXPECT_EQ(data.Containers, (Nuts{{0, 0, 1, 1}, {1, 0, 1, 0}, {}}));
    EXPECT_EQ(data.LockLayerCounts, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(data.Capacities, (std::vector<int32_t>{4, 4, 4}));
}

TEST(LevelLineParserRead, SameRandomLineGivesTheSameLayoutEveryTime) {
    const std::string line = "5-5-5-5-5-5_5-5-5-5| TRUE |-987654321|True";
    const PlayingLevelData a = ParseOk(line);
    const PlayingLevelData b = ParseOk(line);
    EXPECT_EQ(a.Containers, b.Containers);
    ASSERT_EQ(a.Containers.size(), 6u);
    EXPECT_EQ(a.Containers[0].size(), 5u);
    EXPECT_TRUE(a.Containers[4].empty());
    EXPECT_EQ(a.LockLayerCounts, (std::vector<int32_t>{4, 4, 4, 4, 0, 0}));
}

TEST(LevelLineParserRead, FixedLineKeepsEmptyEntriesAndSkipsBadPieces) {
    const PlayingLevelData data = ParseOk("5-4-4-5|false|1_2_x_2,,3__3,0|true");
    EXPECT_EQ(data.Containers, (Nuts{{1, 2, 2}, {}, {3, 3}, {0}}));
    EXPECT_EQ(data.LockLayerCounts, (std::vector<int32_t>{2, 0, 1, 0}));
    EXPECT_EQ(data.MaxCapacity, 5);
    EXPECT_EQ(data.MinCapacity, 4);
}

TEST(LevelLineParserRead, MalformedLinesAreRefusedWithAReason) {
    const std::vector<std::string> bad = {
        "4-4-4_4-4|true|1",                 // a field missing
        "4-4-4_4-4|true|1|false|x",         // a field too many
        "4-4-4_4-3|true|1|false",           // counts do not fill whole containers
        "4-4-4_4-4-4-4|true|1|false",       // more nuts than room
        "4-4-0_4-4|true|1|false",           // capacity 0
        "4-9_4|false|0,|false",             // capacity above 8
        "4-4|false|0_12,|false",            // colour id 12
        "4-4|false|0_-1,|false",            // negative colour id
        "4-4|false|0_0_0_0_0,|false",       // more nuts than the capacity
        "4-4-4|false|0,1|false",            // too few containers for the capacities
        "4-4-4_4-4|maybe|1|false",          // random flag
        "4-4-4_4-4|true|1|no",              // lock flag
        "4-4-4_4-4|true|1.5|false",         // seed not an integer
        "4-4-4_4-4|true|99999999999|false", // seed beyond 32 bits
        "4-4-4|true|1|false",               // colour counts missing in random mode
        "4-a-4_4|true|1|false",             // capacity not an integer
        "4-4-4_4-4_1|true|1|false",         // three parts in the first field
        "4-4-4-4-4-4-4-4-4-4-4-4-4-4_4-4-4-4-4-4-4-4-4-4-4-4-4|true|1|false", // 13 colours
        "",
    };
    for (const auto& line : bad) {
        PlayingLevelData data;
        data.MaxCapacity = 77;
        std::string error;
        EXPECT_FALSE(LevelLineParser::Parse(line, data, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
        EXPECT_EQ(data.MaxCapacity, 77) << "a refused line must leave the record untouched: " << line;
    }
}

TEST(LevelLineParserRead, CarriageReturnAtTheEndOfALineIsWhiteSpace) {
    const PlayingLevelData data = ParseOk("4-4-4_4-4|true|1|false\r");
    EXPECT_EQ(data.Containers[0], (std::vector<int32_t>{0, 0, 1, 1}));
}

// The shuffle as first described: each nut inserted at its drawn place, moving the ones behind it.
std::vector<int32_t> InsertOneByOne(const std::vector<int32_t>& counts, int32_t seed) {
    engine::SystemRandom random(seed);
    std::vector<int32_t> nuts;
    for (size_t color = 0; color < counts.size(); ++color)
        for (int32_t k = 0; k < counts[color]; ++k)
            nuts.insert(nuts.begin() + random.Next(0, static_cast<int32_t>(nuts.size())), static_cast<int32_t>(color));
    return nuts;
}

TEST(LevelLineParserShuffle, DealsTheSameOrderAsInsertingOneByOne) {
    const struct {
        std::vector<int32_t> counts;
        int32_t seed;
    } cases[] = {{{}, 1},           {{1}, 7},          {{4, 4}, 1},         {{3, 0, 5}, -2},
                 {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0}, {{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, 2147483647},
                 {{100, 37, 250, 1, 64}, -2147483647 - 1}, {{1000, 999, 1001}, 12345}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelLineParser::ShuffleNuts(c.counts, c.seed), InsertOneByOne(c.counts, c.seed)) << c.seed;
}

// A random line of 100 KB: 50,000 containers of 8, dealt from 400,000 nuts. Moving nuts one by one
// makes this take minutes; placed by rank it is a blink.
TEST(LevelLineParserShuffle, ALongRandomLineDealsEveryNut) {
    constexpr int32_t kContainers = 50000;
    std::string capacities;
    for (int32_t i = 0; i < kContainers; ++i) capacities += i == 0 ? "8" : "-8";
    std::string counts;
    for (int32_t color = 0; color < 12; ++color)
        counts += (color == 0 ? "" : "-") + std::to_string(color < 8 ? 33333 : 33334);
    const std::string line = capacities + "_" + counts + "|true|99|false";
    ASSERT_GE(line.size(), 100000u);
    const PlayingLevelData data = ParseOk(line);
    ASSERT_EQ(data.Containers.size(), static_cast<size_t>(kContainers));
    std::vector<int32_t> seen(12, 0);
    for (const auto& container : data.Containers) {
        ASSERT_EQ(container.size(), 8u);
        for (const int32_t nut : container) ++seen.at(static_cast<size_t>(nut));
    }
    EXPECT_EQ(seen[0], 33333);
    EXPECT_EQ(seen[11], 33334);
}

} // namespace
} // namespace game
