// The shipped island configuration and animation tunables, read from the bundles the build makes
// from content/.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/assetbundles/testing/BundleTestEnv.h"
#include "game/coreplay/level/LevelLineParser.h"
#include "game/coreplay/testing/ShippedLevelText.h"
#include "game/framework/testing/Forget.h"
#include "game/meta/island/IslandAniSO.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandConst.h"
#include "game/meta/island/IslandSceneSO.h"

namespace game {
namespace {

// Building coins a won level pays: every nut on its board.
std::vector<int32_t> ShippedLevelNuts(int32_t count) {
    // A missing level text fails here and then counts as empty, so the loop below reads nothing
    // and the returned list is empty.
    const std::optional<std::string> text = testsupport::ShippedLevelText("listlevels/mainlevel", "1.bytes");
    EXPECT_TRUE(text);
    std::istringstream lines(text.value_or(""));
    std::vector<int32_t> nuts;
    std::string line;
    // One line holds one level. The size is tested before a line is read, and a text with fewer
    // lines than `count` gives a shorter list, so callers must go by the size they get back.
    while (static_cast<int32_t>(nuts.size()) < count && std::getline(lines, line)) {
        PlayingLevelData level;
        std::string error;
        EXPECT_TRUE(LevelLineParser::Parse(line, level, error)) << error;
        int32_t n = 0;
        for (const auto& container : level.Containers)
            n += static_cast<int32_t>(container.size());
        // A line that fails to parse has already failed the test, but still adds its entry, so
        // that index k stays the level on line k + 1.
        nuts.push_back(n);
    }
    return nuts;
}

TEST(IslandContent, ShippedChainIsFiveNamedIslandsThenThePlaceholder) {
    testsupport::BundleTestEnv env(HEXISLE_SOURCE_DIR "/content");
    ASSERT_TRUE(env.InitLists());
    // The manager is forgotten on both sides of the read: before it, so that Init works on this
    // environment's content, and after it, so that later tests do not meet this state.
    testsupport::Forget<IslandConfigMgr>();
    IslandConfigMgr& config = IslandConfigMgr::Instance();
    config.Init();
    // This is a copy, so the checks below do not depend on the manager once it is forgotten.
    const std::vector<IslandItemConfig> chain = config.CurReliableSceneList;
    testsupport::Forget<IslandConfigMgr>();
    // This has to stop the test on failure, because back() and front() below need a chain that is
    // not empty.
    ASSERT_EQ(chain.size(), 6u);
    EXPECT_EQ(chain.back().sceneId, 9999);
    EXPECT_TRUE(chain.back().consumeList.empty());

    // Should the key file be missing, "{}" still parses and its "list" comes out as null. Each
    // name check then fails with its name instead of the parse throwing.
    const std::string keyText = testsupport::ShippedLevelText("common/localization", "key.json").value_or("{}");
    const nlohmann::json keys = nlohmann::json::parse(keyText)["list"];
    for (size_t i = 0; i < chain.size(); ++i) {
        const IslandItemConfig& item = chain[i];
        EXPECT_NE(std::find(keys.begin(), keys.end(), item.Name), keys.end()) << item.Name;
        for (const std::string* colour : {&item.TopColor, &item.BottomColor}) {
            // Only pure white is refused: (1, 1, 0.9) passes, while (1, 1, 1) fails and reports
            // the island and the string it came from.
            const engine::Color c = IslandConfigMgr::GetColorByColorString(*colour);
            EXPECT_FALSE(c.r == 1.0f && c.g == 1.0f && c.b == 1.0f) << item.sceneId << " " << *colour;
        }
        // The placeholder needs a name and colours because it is shown, but it has no number in
        // the sequence and no costs, so the remaining checks leave it out.
        if (item.sceneId == 9999) continue;
        // Ids follow the chain order from 1: index 0 is island 1 and index 4 is island 5.
        EXPECT_EQ(item.sceneId, static_cast<int32_t>(i) + 1);
        EXPECT_GE(item.consumeList.size(), 6u) << item.sceneId;
        EXPECT_LE(item.consumeList.size(), 10u) << item.sceneId;
        for (const int32_t cost : item.consumeList) {
            // With the remainder check this allows 20, 40, 60 and so on; a cost of 0 would pass
            // the remainder check alone.
            EXPECT_GE(cost, 20) << item.sceneId;
            EXPECT_EQ(cost % 20, 0) << item.sceneId;
        }
    }

    // Every step of every island has its cost, and only those: a step beyond the list would cost 1.
    for (const IslandItemConfig& item : chain) {
        // The placeholder is included, so a bundle must exist under islandscene_9999 as well.
        const std::string key = "listisland/islandscene_" + std::to_string(item.sceneId) + "/so";
        const auto bundle =
            engine::AssetBundle::LoadFromFile(std::string(HEXISLE_BINARY_DIR) + "/remote-server/remote/" + key + ".ab", 0, 12);
        ASSERT_TRUE(bundle) << key;
        const auto text = bundle->LoadAsset<engine::TextAsset>(IslandConst::IslandSceneBuildSO);
        ASSERT_TRUE(text) << key;
        std::string error;
        const std::optional<IslandSceneSO> so = IslandSceneSO::FromJson(text->text(), error);
        ASSERT_TRUE(so) << error;
        EXPECT_EQ(so->sceneID, item.sceneId);
        EXPECT_EQ(so->canBuild, item.sceneId != 9999);
        // For the placeholder both sizes must be 0, since its cost list was checked to be empty
        // above.
        ASSERT_EQ(so->sceneStepList.size(), item.consumeList.size()) << item.sceneId;
        // Step ids start at 1 and have no gaps, so the step at index k is the one paid for by
        // consumeList[k].
        for (size_t k = 0; k < so->sceneStepList.size(); ++k)
            EXPECT_EQ(so->sceneStepList[k].stepId, static_cast<int32_t>(k) + 1) << item.sceneId;
        bundle->Unload(true);
    }

    // The first island takes about 8 to 10 won levels of the shipped list.
    int32_t firstIsland = 0;
    for (const int32_t cost : chain.front().consumeList)
        firstIsland += cost;
    // Twelve levels are read although ten is the limit. An island that is too dear then ends at 11
    // or 12 and fails, where a list of only ten would stop at 10 and pass.
    const std::vector<int32_t> nuts = ShippedLevelNuts(12);
    int32_t paid = 0;
    int32_t levels = 0;
    // Counts whole levels until the sum covers the cost. With a cost of 100 and 30 nuts a level,
    // the sums are 30, 60, 90 and 120, which makes 4 levels.
    while (paid < firstIsland && levels < static_cast<int32_t>(nuts.size()))
        paid += nuts[static_cast<size_t>(levels++)];
    EXPECT_GE(levels, 8);
    EXPECT_LE(levels, 10);
}

TEST(IslandContent, AnimationAssetSetsEveryTunableAndBuildModeZoomsIn) {
    testsupport::BundleTestEnv env(HEXISLE_SOURCE_DIR "/content");
    // This load is paired with the ReleaseAsset at the end of the test, after the last use of the
    // text.
    const auto asset = LocalAssetBundleMgr::LoadAssetSync<engine::TextAsset>(LocalAssetKeys::IslandAniConfig);
    ASSERT_TRUE(asset);
    const nlohmann::json json = nlohmann::json::parse(asset->text());
    // Presence is checked on the raw JSON, because a number in the parsed object does not tell
    // whether the asset set it.
    for (const char* field :
         {"CompleteSwichToNextDelay", "SmallIslandCameraSize", "BigIslandCameraSize", "ChangeBigIslandSizeAniTime",
          "ChangeBigIslandSizeAniEase", "ChangeSmallIslandSizeAniTime", "ChangeSmallIslandSizeAniEase",
          "SwitchIslandDelay", "IslandFinishFXTime", "IslandUnlockFXTime", "TransSceneMoveTime",
          "IslandUnlockColorTime", "IslandUnlockColorCurve", "TransSceneMoveEase", "RotateXCurve",
          "RotateCircleXCount", "RotateYCurve", "RotateCircleYCount", "RotateZCurve", "RotateCircleZCount",
          "ResizeCurve", "StartSize", "EndSize", "LittleHitLargeSize", "LittleHitSmallSize", "BigHitLargeSize",
          "BigHitSmallSize", "HitSizeThreshold", "HitDelayTime", "HitLargeTime", "HitSmallTime", "HitRestoreTime",
          "FlySpeedCurve", "FlyTime", "FlyIntervalTime", "StartRandomBiasWidth", "StartRandomBiasHeight",
          "CtrXBias", "CtrYBias", "EndRandomBiasWidth", "EndRandomBiasHeight", "UnlockSwitchTime",
          "UnlockCameraSmallSize", "UnlockCameraLargeSize", "UnlockSmallTime0", "UnlockLargeTime",
          "UnlockSmallTime"})
        EXPECT_TRUE(json.contains(field)) << field;
    std::string error;
    const std::optional<IslandAniSO> so = IslandAniSO::FromJson(asset->text(), error);
    ASSERT_TRUE(so) << error;
    // Build mode (the big island) zooms in: a smaller orthographic size than play mode.
    EXPECT_LT(so->BigIslandCameraSize, so->SmallIslandCameraSize);
    // The unlock sweep reaches the whole base.
    EXPECT_NEAR(so->IslandUnlockColorCurve.Evaluate(1.0f), 1.0f, 1e-6);
    LocalAssetBundleMgr::ReleaseAsset(LocalAssetKeys::IslandAniConfig.key, true);
}

} // namespace
} // namespace game
