#include "tests/layers/LayerRules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct IncludeCase {
    const char* source;
    const char* include;
    bool allowed;
};

class LayerOrderTable : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(LayerOrderTable, AllowsOnlyIncludesFromBelow) {
    const IncludeCase c = GetParam();
    const LayerRules rules(LayerRules::Order());
    const std::optional<std::string> violation = rules.Violation(c.source, c.include);
    EXPECT_EQ(!violation.has_value(), c.allowed)
        << c.source << " -> " << c.include << ": " << violation.value_or("allowed");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerOrderTable,
    ::testing::Values(
        // Downwards and within a layer.
        IncludeCase{"game/framework/save/PrefsUtil.cpp", "engine/prefs/PlayerPrefs.h", true},
        IncludeCase{"game/framework/device/DeviceInfo.cpp", "sdk/android/AndroidPluginUtil.h", true},
        IncludeCase{"game/meta/assets/AssetLabCtr.h", "game/coreplay/model/AssetType.h", true},
        IncludeCase{"game/coreplay/level/GameDataCtrl.cpp", "game/coreplay/model/PourRule.h", true},
        IncludeCase{"app/main.cpp", "game/assetbundles/load/BundleTextSource.h", true},
        IncludeCase{"tools/levelgen/LevelSolver.cpp", "game/coreplay/model/PourRule.h", true},
        // Upwards: refused.
        IncludeCase{"game/framework/localization/LocalizationManager.cpp",
                    "game/assetbundles/load/LocalAssetBundleMgr.h", false},
        IncludeCase{"game/coreplay/level/GameDataCtrl.h", "game/meta/assets/AssetType.h", false},
        IncludeCase{"game/shell/events/GameEventHub_test.cpp", "game/meta/assets/AssetType.h", false},
        IncludeCase{"engine/ui/Text.cpp", "game/framework/log/LogUtil.h", false},
        IncludeCase{"engine/core/Player.cpp", "sdk/device/SystemInfo.h", false},
        IncludeCase{"sdk/device/SystemInfo.cpp", "game/framework/core/AppEvent.h", false},
        IncludeCase{"game/assetbundles/load/ABLoader.cpp", "app/DesktopPlatform.h", false},
        // Inside the framework and the bundle subsystem: product code of a folder stands only on
        // the folders before it; test code answers to its module's rule.
        IncludeCase{"game/framework/ui/ScreenAdapter.cpp", "game/framework/core/AppEventHub.h", true},
        IncludeCase{"game/framework/log/LogUtil.cpp", "game/framework/core/Singleton.h", false},
        IncludeCase{"game/framework/save/PrefsUtil.cpp", "game/framework/net/HttpUtil.h", false},
        IncludeCase{"game/assetbundles/remote/ABDownloadMgr.cpp",
                    "game/assetbundles/lists/RemoteAssetsLists.h", true},
        IncludeCase{"game/assetbundles/load/RemoteAssetBundleMgr.cpp",
                    "game/assetbundles/remote/RemoteAssetsListConfigMgr.h", false},
        IncludeCase{"game/assetbundles/lists/ABVersionCacheMgr.cpp",
                    "game/assetbundles/remote/RemoteAssetsListConfigMgr.h", false},
        IncludeCase{"game/assetbundles/settings/ABPathUtil.cpp", "game/assetbundles/load/ABLoader.h", false},
        IncludeCase{"game/assetbundles/lists/ABVersionCacheMgr_test.cpp",
                    "game/assetbundles/remote/RemoteAssetsListConfigMgr.h", true},
        IncludeCase{"game/assetbundles/lists/ABVersionCacheMgr_test.cpp",
                    "game/assetbundles/testing/BundleTestEnv.h", true},
        IncludeCase{"game/assetbundles/lists/ABVersionCacheMgr_test.cpp", "game/shell/audio/AudioManager.h",
                    false},
        IncludeCase{"game/meta/island/IslandMgr.cpp", "game/meta/assets/PlayerAssetMgr.h", true},
        IncludeCase{"game/meta/link/PlayerAssetCoreplayLink.cpp", "game/meta/island/IslandSceneResMgr.h",
                    true},
        IncludeCase{"game/meta/assets/PlayerAssetDataCtrl.cpp", "game/meta/island/IslandSceneResMgr.h",
                    false},
        IncludeCase{"game/meta/island/IslandMgr.cpp", "game/meta/link/PlayerAssetCoreplayLink.h", false},
        IncludeCase{"game/meta/island/IslandMgr_test.cpp", "game/meta/link/PlayerAssetCoreplayLink.h", true},
        IncludeCase{"game/meta/home/HomeView.cpp", "game/meta/shop/ShopMgr.h", true},
        IncludeCase{"game/meta/shop/ShopMgr.cpp", "game/meta/home/HomeView.h", false},
        IncludeCase{"game/meta/link/PlayerAssetCoreplayLink.cpp", "game/meta/shop/ShopMgr.h", false},
        // Inside the shell: the screens' base never reaches the start-up or the settings screens,
        // the start-up never the settings; a module's root (its type registration) sees it all.
        IncludeCase{"game/shell/launch/WelcomePop.cpp", "game/shell/launch/ServerLinks.h", true},
        IncludeCase{"game/shell/settings/RateMgr.cpp", "game/shell/launch/AppFocusCtrl.h", true},
        IncludeCase{"game/shell/render/CurrentScreen.cpp", "game/shell/ui/UIManager.h", true},
        IncludeCase{"game/shell/ui/UIManager.cpp", "game/shell/launch/LoadingMasks.h", false},
        IncludeCase{"game/shell/ui/UIManager.cpp", "game/shell/settings/SettingPop.h", false},
        IncludeCase{"game/shell/launch/GameLauncher.cpp", "game/shell/settings/SettingMgr.h", false},
        IncludeCase{"game/shell/ui/UIBase.cpp", "game/shell/render/CurrentScreen.h", false},
        IncludeCase{"game/shell/ShellComponentTypes.cpp", "game/shell/settings/SettingPop.h", true},
        IncludeCase{"game/shell/ui/UIManager_test.cpp", "game/shell/settings/SettingPop.h", true},
        // Inside the puzzle: the board model stands on nothing of the level flow, the views or the
        // screens; the flow never reaches the views, the views never the screens; tests see it all.
        IncludeCase{"game/coreplay/level/CoreplayMgr.h", "game/coreplay/model/Board.h", true},
        IncludeCase{"game/coreplay/model/ContainerData.cpp", "game/coreplay/level/PlayingLevelData.h", false},
        IncludeCase{"game/coreplay/model/Board.cpp", "game/coreplay/level/CoreplayMgr.h", false},
        IncludeCase{"game/coreplay/model/Board.h", "game/coreplay/view/ContainerHandler.h", false},
        IncludeCase{"game/coreplay/level/CoreplayMgr.cpp", "game/coreplay/view/ContainerHandler.h", false},
        IncludeCase{"game/coreplay/view/ContainerHandler.cpp", "game/coreplay/level/CoreplayMgr.h", true},
        IncludeCase{"game/coreplay/view/GameView.cpp", "game/coreplay/ui/GamePanel.h", false},
        IncludeCase{"game/coreplay/ui/GamePanel.cpp", "game/coreplay/view/GameView.h", true},
        IncludeCase{"game/coreplay/CoreplayTypes.cpp", "game/coreplay/ui/GamePanel.h", true},
        IncludeCase{"game/coreplay/model/Board_test.cpp", "game/coreplay/level/LevelLineParser.h", true},
        // Inside the services: the backend never reaches the analytics, the analytics never the
        // ad policy, nothing the start-up's ports.
        IncludeCase{"game/services/analytics/GameAnalytics.cpp", "game/services/backend/CrashReporter.h", true},
        IncludeCase{"game/services/backend/RegistHelper.cpp", "game/services/analytics/GameAnalytics.h", false},
        IncludeCase{"game/services/analytics/EventSender.cpp", "game/services/ads/ADManager.h", false},
        IncludeCase{"game/services/ads/ADManager.cpp", "game/services/startup/ServicesPorts.h", false},
        IncludeCase{"game/services/startup/ServicesPorts.cpp", "game/services/ads/ADManager.h", true},
        // The services stand on the meta game and below; nothing below reaches them, and they
        // never reach the application.
        IncludeCase{"game/services/ads/ADManager.cpp", "game/meta/assets/PlayerAssetMgr.h", true},
        IncludeCase{"game/services/ads/ADManager.cpp", "game/coreplay/level/LevelConfigMgr.h", true},
        IncludeCase{"app/core/GameApp.cpp", "game/services/ads/ADManager.h", true},
        IncludeCase{"game/meta/island/IslandMgr.cpp", "game/services/ads/ADManager.h", false},
        IncludeCase{"game/meta/island/IslandMgr_test.cpp", "game/services/ads/ADManager.h", false},
        IncludeCase{"game/shell/audio/AudioManager.cpp", "game/services/ads/ADManager.h", false},
        IncludeCase{"game/services/ads/ADManager.cpp", "app/core/GameApp.h", false},
        IncludeCase{"game/services/ads/ADManager.cpp", "game/services/testing/AdTestEnv.h", false},
        // Tools: test code may use them, product code never.
        IncludeCase{"game/assetbundles/testing/BundleTestEnv.h", "tools/bundler/BundleBuilder.h", true},
        IncludeCase{"game/coreplay/level/LevelConfigMgr_test.cpp", "tools/bundler/BundleBuilder.h", true},
        IncludeCase{"game/assetbundles/load/ABLoader.cpp", "tools/bundler/BundleBuilder.h", false},
        IncludeCase{"engine/assets/Prefab.cpp", "tools/bundler/ZipWriter.h", false},
        // Test support: test code may use it from its own layer and below; product code never.
        IncludeCase{"game/coreplay/level/LevelConfigMgr_test.cpp",
                    "game/assetbundles/testing/BundleTestEnv.h", true},
        IncludeCase{"game/framework/net/HttpUtil_test.cpp", "game/assetbundles/testing/RemoteTestEnv.h",
                    false},
        IncludeCase{"game/framework/net/HttpUtil.cpp", "game/framework/testing/NetTestFixture.h", false},
        IncludeCase{"engine/ui/UISystem.cpp", "engine/ui/testing/UITestScene.h", false},
        IncludeCase{"engine/core/Player.cpp", "tests/support/Anything.h", false},
        // Headers of outside libraries included with quotes are not the table's business.
        IncludeCase{"engine/net/testing/TestHttpServer.h", "httplib.h", true}));

TEST(LayerRulesTestCode, KnowsTestFilesAndTestingFolders) {
    EXPECT_TRUE(LayerRules::IsTestCode("engine/core/Player_test.cpp"));
    EXPECT_TRUE(LayerRules::IsTestCode("engine/net/testing/TestHttpServer.cpp"));
    EXPECT_TRUE(LayerRules::IsTestCode("game/assetbundles/testing/BundleTestEnv.h"));
    EXPECT_FALSE(LayerRules::IsTestCode("engine/core/Player.cpp"));
    EXPECT_FALSE(LayerRules::IsTestCode("game/coreplay/model/ContainerData_test.h.in"));
}

TEST(LayerRulesOwnTable, AnotherTableIsHonoured) {
    // A table with one layer above another: the lower may not reach up, the upper may reach down.
    const LayerRules rules({{"low/", {"low/"}}, {"high/", {"low/", "high/"}}});
    EXPECT_FALSE(rules.Violation("high/a.cpp", "low/b.h").has_value());
    EXPECT_TRUE(rules.Violation("low/b.cpp", "high/a.h").has_value());
    EXPECT_FALSE(rules.Violation("elsewhere/c.cpp", "high/a.h").has_value());
}

} // namespace
} // namespace game
