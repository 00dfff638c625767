// The level lists read from the real remote-class bundles the build makes from content/.
#include <gtest/gtest.h>

#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/testing/BundleTestEnv.h"
#include "game/coreplay/level/LevelConfigMgr.h"
#include "game/coreplay/testing/ShippedLevelText.h"

namespace game {
namespace {

TEST(LevelConfigMgrBundles, LoadsLoopConfigurationsAndLinesFromTheShippedBundles) {
    testsupport::BundleTestEnv env(HEXISLE_SOURCE_DIR "/content");
    ASSERT_TRUE(env.InitLists());
    PlayingLevelData::Shared().Clear();
    LevelConfigMgr mgr;
    mgr.Initialize();
    EXPECT_EQ(mgr.mainLevelConfigData.TotalCount, 1000);
    EXPECT_EQ(mgr.mainLevelConfigData.NoLoopCount, 800);
    EXPECT_GE(mgr.specialLevelConfigData.TotalCount, 200);

    // Level 101 is the first line of the second file; level 1001 loops back to level 801.
    for (const auto& [level, sameAs] : std::vector<std::pair<int32_t, int32_t>>{{101, 101}, {1001, 801}}) {
        std::string fromBundle, fromSource;
        ASSERT_NE(mgr.GetMainLevelData(level, fromBundle), nullptr) << level;
        LevelConfigMgr reference;
        reference.SetTextLoader(testsupport::ShippedLevelText);
        reference.Initialize();
        ASSERT_NE(reference.GetMainLevelData(sameAs, fromSource), nullptr);
        EXPECT_EQ(fromBundle, fromSource) << level;
    }
    // Every load gave its hold back.
    EXPECT_FALSE(RemoteAssetBundleMgr::CheckAbInMemory("listlevels/mainlevel"));
    // The packed copies are the listed versions, so nothing is downloaded.
    EXPECT_FALSE(ABDownloadMgr::ExistABIsDownloading());
}

} // namespace
} // namespace game
