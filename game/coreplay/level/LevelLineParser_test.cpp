#include <gtest/gtest.h>

#include <string>
#include <vector>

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

} // namespace
} // namespace game
