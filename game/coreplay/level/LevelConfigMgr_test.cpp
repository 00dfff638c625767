/*
 * Checks how level numbers become lines and how those lines become records. The Locate cases need
 * no files: they pass a configuration and compare the looped level, the file and the line. The
 * fixture cases set a text loader before Initialize, because the loop configurations are read
 * through it, then ask for levels and compare raw lines, the shared record and the logged errors.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/coreplay/level/LevelConfigMgr.h"
#include "game/coreplay/level/LevelConst.h"
#include "game/coreplay/testing/ShippedLevelText.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

TEST(LevelConfigMgrLocate, LoopsPastTheEndOverTheReplayedRange) {
    const LevelTotalConfig config{1000, 20};
    // With 1000 levels of which 20 are not replayed, the loop spans 980: 1001 gives 20 + 0 + 1 =
    // 21, 1980 gives 20 + 979 + 1 = 1000, and 1981 wraps to 21 again. The largest int32_t shows
    // that the arithmetic does not overflow.
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {1, 1},       {1000, 1000}, {1001, 21},
        {1980, 1000}, {1981, 21},   {2147483647, 20 + (2147483647 - 1001) % 980 + 1}};
    for (const auto& [level, expected] : cases) {
        std::string error;
        const auto where = LevelConfigMgr::Locate(level, config, error);
        ASSERT_TRUE(where) << level;
        EXPECT_EQ(where->Level, expected) << level;
    }
}

TEST(LevelConfigMgrLocate, MapsLevelsToFilesAndLines) {
    const LevelTotalConfig config{1000, 20};
    // A file holds 100 lines, so level 200 is index 99 of file 101. Level 1001 is looped to 21
    // first, which puts it at index 20 of file 1.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> cases = {
        {1, 1, 0}, {100, 1, 99}, {101, 101, 0}, {200, 101, 99}, {1001, 1, 20}};
    for (const auto& [level, file, line] : cases) {
        std::string error;
        const auto where = LevelConfigMgr::Locate(level, config, error);
        ASSERT_TRUE(where);
        EXPECT_EQ(where->FileFirstLevel, file) << level;
        EXPECT_EQ(where->LineIndex, line) << level;
    }
}

TEST(LevelConfigMgrLocate, RefusesNumbersBelowOneAndConfigurationsWithNoLoopRange) {
    // The loop range is TotalCount minus NoLoopCount: 0 for 1000 and 1000, negative for 1200. A
    // negative NoLoopCount is refused although its range would be positive, and an empty list
    // refuses even level 1.
    const std::vector<std::pair<int32_t, LevelTotalConfig>> cases = {
        {0, {1000, 20}},      {-5, {1000, 20}},   {1001, {1000, 1000}},
        {1001, {1000, 1200}}, {1001, {1000, -1}}, {1, {0, 0}}};
    for (const auto& [level, config] : cases) {
        std::string error;
        EXPECT_FALSE(LevelConfigMgr::Locate(level, config, error)) << level;
        EXPECT_FALSE(error.empty());
    }
    // Without looping, a configuration that cannot loop still serves its levels.
    std::string error;
    EXPECT_TRUE(LevelConfigMgr::Locate(1000, {1000, 1000}, error));
}

class LevelConfigMgrTest : public ::testing::Test {
protected:
    // The parsed record is shared between cases, so each one starts by clearing what the last
    // left.
    void SetUp() override { PlayingLevelData::Shared().Clear(); }
    LevelConfigMgr mgr;
};

TEST_F(LevelConfigMgrTest, ReadsTheShippedListsAcrossTheFileBoundary) {
    mgr.SetTextLoader(testsupport::ShippedLevelText);
    mgr.Initialize();
    EXPECT_EQ(mgr.mainLevelConfigData.TotalCount, 1000);
    EXPECT_EQ(mgr.mainLevelConfigData.NoLoopCount, 800);
    EXPECT_EQ(mgr.specialLevelConfigData.TotalCount, 200);
    EXPECT_EQ(mgr.specialLevelConfigData.NoLoopCount, 100);
    const std::string first = *testsupport::ShippedLevelText(LevelConst::MAIN_ADDRESS_PREFIX_S, "1.bytes");
    const std::string second = *testsupport::ShippedLevelText(LevelConst::MAIN_ADDRESS_PREFIX_S, "101.bytes");
    std::string info;
    ASSERT_NE(mgr.GetMainLevelData(100, info), nullptr);
    // The newline in front shows that info is a whole line, and the one behind it that the raw
    // line comes without its line break.
    EXPECT_TRUE(first.ends_with("\n" + info + "\n")); // the last line of 1.bytes
    ASSERT_NE(mgr.GetMainLevelData(101, info), nullptr);
    EXPECT_EQ(second.substr(0, second.find('\n')), info);
    std::string looped;
    // Past the end each list loops over its later levels.
    ASSERT_NE(mgr.GetMainLevelData(1001, looped), nullptr);
    ASSERT_NE(mgr.GetMainLevelData(801, info), nullptr);
    EXPECT_EQ(looped, info);
    ASSERT_NE(mgr.GetSpecialLevelData(201, looped), nullptr);
    ASSERT_NE(mgr.GetSpecialLevelData(101, info), nullptr);
    EXPECT_EQ(looped, info);
    // The first special board: seven bolts of three (the extra container makes eight).
    ASSERT_NE(mgr.GetSpecialLevelData(1, info), nullptr);
    EXPECT_EQ(mgr.GetLevelDataByString(info)->Containers.size(), 7u);
    EXPECT_EQ(PlayingLevelData::Shared().MaxCapacity, 3);
}

TEST_F(LevelConfigMgrTest, BadLinesAndNumbersAreRefusedWithTheirPlace) {
    std::map<std::string, std::string> files = {
        {"0LoopConfig.json", "{\"TotalCount\":300,\"NoLoopCount\":300}"},
        {"1.bytes", "4-4-4_4-4|true|1|false\n4-9_4|false|0,|false\n"},
        {"101.bytes", "4-4-4_4-4|true|1|false"},
    };
    // The bundle key is ignored, so both lists read these same files.
    mgr.SetTextLoader([&](std::string_view, std::string_view name) -> std::optional<std::string> {
        const auto it = files.find(std::string(name));
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    mgr.Initialize();
    testsupport::LogCapture log;
    std::string info = "unchanged";
    ASSERT_NE(mgr.GetMainLevelData(1, info), nullptr);
    EXPECT_EQ(mgr.GetMainLevelData(2, info), nullptr);
    EXPECT_TRUE(
        log.Contains("[Coreplay]: Malformed level line in listlevels/mainlevel/1.bytes line 2: capacity 9"));
    // Level 105 is index 4 of file 101, which holds a single line; the message counts lines from
    // 1.
    EXPECT_EQ(mgr.GetMainLevelData(105, info), nullptr);
    EXPECT_TRUE(log.Contains("Level line missing in listlevels/mainlevel/101.bytes line 5 (level 105)"));
    EXPECT_EQ(mgr.GetMainLevelData(0, info), nullptr);
    EXPECT_TRUE(log.Contains("Level 0 of listlevels/mainlevel cannot be found: level number 0 is below 1"));
    EXPECT_EQ(mgr.GetMainLevelData(301, info), nullptr);
    EXPECT_TRUE(log.Contains("NoLoopCount 300 leaves no levels to loop over"));
    EXPECT_EQ(mgr.GetMainLevelData(250, info), nullptr); // no file 201.bytes
    // Still the line of level 1: the refused calls after it left the caller's string alone.
    EXPECT_EQ(info, "4-4-4_4-4|true|1|false");
    EXPECT_EQ(mgr.GetLevelDataByString("garbage"), nullptr);
    EXPECT_TRUE(log.Contains("Malformed level line \"garbage\""));
}

} // namespace
} // namespace game
