/*
 * Plays one level to a win and checks what it does to the player's assets through the coreplay
 * link installed for the test. The win must raise the building coins, and boosters must be spent
 * from the same stored counts. Hubs, player, save loader and managers are set up in that order
 * before the level is loaded, and the global state is put back at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Player.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/assets/PlayerAssetCoreplayLink.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/shell/events/GameEventHub.h"

namespace game {
namespace {

TEST(PlayerAssetCoreplayLink, AWonLevelPaysItsNutsAsBuildingCoinsAndBoostersAreSpentFromTheAssets) {
    engine::PrefsTestFolder folder;
    AppEventHub::ResetForTests();
    GameEventHub::ResetForTests();
    CoreplayEventHub::Reset();
    auto player = std::make_unique<engine::Player>();
    SaveLoadMgr::Instance()->Initialize();
    PlayerAssetMgr::ResetForTests();
    CoreplayMgr::ResetForTests();
    CoreplayMetaLink::Install(std::make_shared<PlayerAssetCoreplayLink>());

    GameDataCtrl& data = *CoreplayMgr::Instance().gameData;
    data.playedLevelCount = 4;
    data.playingLevelInfo = "3-3-3-3|false|2_2_2,1_1,1,|false";
    ASSERT_NE(data.levelModel.GetLevelDataByString(data.playingLevelInfo), nullptr);
    data.InitGame(0);
    // This single pour, which must move exactly 1, is the move that leads to the win asserted
    // next.
    ASSERT_EQ(data.containers[1]->PourIn(data.containers[2]), 1);
    ASSERT_TRUE(CoreplayMgr::Instance().CheckWin());
    // Read before the payout, so the check is on the gain and not on a starting count.
    const int32_t before = PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin);
    CoreplayMgr::Instance().OnDataWin();
    EXPECT_EQ(PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin), before + 6);

    CoreplayMetaLink& link = CoreplayMetaLink::Current();
    EXPECT_EQ(link.GetAssetCount(AssetType::ExtraContainer), 2);
    // Spends the whole default of 2, so the next request for 1 must fail and leave 0.
    EXPECT_TRUE(link.UseAsset(AssetType::ExtraContainer, 2));
    EXPECT_FALSE(link.UseAsset(AssetType::ExtraContainer, 1));
    EXPECT_EQ(link.GetAssetCount(AssetType::ExtraContainer), 0);

    CoreplayMetaLink::Install(nullptr);
    CoreplayMgr::ResetForTests();
    PlayerAssetMgr::ResetForTests();
    player.reset();
    AppEventHub::ResetForTests();
}

} // namespace
} // namespace game
