/*
 * Plays a small level to its win with the real link bound as the meta port, then checks the coins
 * paid and spends boosters through the port. Managers and event hubs are shared by the whole
 * process, so the test resets what it relies on before starting and clears up again at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/testing/BindFake.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/testing/Forget.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/link/PlayerAssetCoreplayLink.h"
#include "game/meta/reward/GoldProgressMgr.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/shell/settings/RateMgr.h"
#include "game/shell/events/GameEventHub.h"

namespace game {
namespace {

TEST(PlayerAssetCoreplayLink, AWonLevelPaysItsNutsAsBuildingCoinsAndBoostersAreSpentFromTheAssets) {
    engine::PrefsTestFolder folder;
    engine::Seam<AppEventHub::State>::Reset();
    engine::Seam<GameEventHub::State>::Reset();
    engine::Seam<CoreplayEventHub::State>::Reset();
    auto player = std::make_unique<engine::Player>();
    // Saving is set up after the preferences folder and the player exist, and before the managers
    // are used.
    SaveLoadMgr::Instance()->Initialize();
    testsupport::Forget<PlayerAssetMgr>();
    testsupport::Forget<CoreplayMgr>();
    testsupport::BindFake<CoreplayMetaPort, PlayerAssetCoreplayLink>();

    GameDataCtrl& data = *CoreplayMgr::Instance().gameData;
    data.playedLevelCount = 4;
    // The level text lists six nuts, three of 2 and three of 1, with the 1s split between two
    // containers.
    data.playingLevelInfo = "3-3-3-3|false|2_2_2,1_1,1,|false";
    // The text must parse before InitGame builds the containers from it.
    ASSERT_NE(data.levelModel.GetLevelDataByString(data.playingLevelInfo), nullptr);
    data.InitGame(0);
    // One nut moves from containers[2] to containers[1], which brings the three 1s together and
    // wins the level.
    ASSERT_EQ(data.containers[1]->PourIn(data.containers[2]), 1);
    ASSERT_TRUE(CoreplayMgr::Instance().CheckWin());
    // The balance is read first, so the check holds whatever a new player starts with: six nuts
    // add 6 coins.
    const int32_t before = PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin);
    CoreplayMgr::Instance().OnDataWin();
    EXPECT_EQ(PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin), before + 6);

    CoreplayMetaPort& link = engine::Seam<CoreplayMetaPort>::Get();
    EXPECT_EQ(link.GetAssetCount(AssetType::ExtraContainer), 2);
    EXPECT_TRUE(link.UseAsset(AssetType::ExtraContainer, 2));
    // The two extra containers were just spent, so one more is refused and the count stays at 0.
    EXPECT_FALSE(link.UseAsset(AssetType::ExtraContainer, 1));
    EXPECT_EQ(link.GetAssetCount(AssetType::ExtraContainer), 0);
    // A new player's level screen shows the default theme.
    EXPECT_EQ(link.GetUsingThemeBgAddress(), "listthemebg/bg_30025");

    // The port is unbound before the managers are forgotten. The gold, theme and rate managers are
    // cleared here too, as the win and the port calls may have brought them into being.
    engine::Seam<CoreplayMetaPort>::Reset();
    testsupport::Forget<CoreplayMgr>();
    testsupport::Forget<PlayerAssetMgr>();
    testsupport::Forget<GoldProgressMgr>();
    testsupport::Forget<ThemeMgr>();
    testsupport::Forget<RateMgr>();
    // The player is held by pointer so that it can end here, before the last hub reset, and not at
    // the end of the scope.
    player.reset();
    engine::Seam<AppEventHub::State>::Reset();
}

} // namespace
} // namespace game
