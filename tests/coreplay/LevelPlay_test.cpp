// Levels played end to end: the game started through the same start-up library as hexisle on a
// fresh store, the level screen opened, and the solver's moves tapped on the bolts through the
// event system, stepped with the fake clock.
#include <nlohmann/json.hpp>

#include "tests/coreplay/LevelScreenTest.h"

#include "game/framework/save/SaveKeys.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/assets/PlayerAssetMgr.h"

namespace game {
namespace {

using LevelPlayTest = LevelScreenTest;

TEST_F(LevelPlayTest, LevelOnePlaysToAWinThroughTapsAndIsSaved) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(CoreplayMgr::Instance().CurLevelIndex(), 1);
    EXPECT_FALSE(panel->m_BottomObj->activeSelf());
    EXPECT_TRUE(panel->m_HandRectTransform->gameObject()->activeSelf());
    const int32_t nuts = CoreplayMgr::Instance().GetCurrentLevelNuts();
    const int32_t coinsBefore = PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin);
    PlayToAWin(*panel, 0);
    EXPECT_EQ(PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin), coinsBefore + nuts);
    EXPECT_EQ(panel->currentNutNum, nuts);

    SaveLoadMgr::Instance()->HighPrioritySave();
    EXPECT_EQ(Stored(SaveKeys::GAME_MODEL_DATA_KEY_S)["PlayedLevelCount"], 1);
    EXPECT_EQ(Stored(SaveKeys::GAME_MODEL_DATA_KEY_S)["CurLevelSaveData"]["LevelInfo"], "");
    const nlohmann::json assets = Stored(SaveKeys::PLAYER_ASSET_DATA_KEY);
    ASSERT_TRUE(assets.is_object()) << PrefsUtil::GetString(SaveKeys::PLAYER_ASSET_DATA_KEY);
    EXPECT_NE(assets.dump().find(std::to_string(coinsBefore + nuts)), std::string::npos) << assets.dump();
}

TEST_F(LevelPlayTest, LevelThreeWithTheExtraBoltUndoAndRestart) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    CoreplayMgr::Instance().CheatStartLevel(LevelKind::MainLevel, 3);
    ASSERT_TRUE(WaitUnblocked());
    ASSERT_TRUE(panel->m_BottomObj->activeSelf());
    CoreplayMgr& mgr = CoreplayMgr::Instance();
    ASSERT_TRUE(mgr.ExistExtraContainer());
    const int32_t extra = mgr.Containers().Count() - 1;
    EXPECT_EQ(mgr.Containers()[extra]->Capacity, 0);

    // One slot on the extra bolt, paid from the player's two.
    TapButton(panel->m_AddContainerBtn.Get());
    EXPECT_EQ(mgr.Containers()[extra]->Capacity, 1);
    EXPECT_EQ(PlayerAssetMgr::Instance().GetAssetCount(AssetType::ExtraContainer), 1);

    // A nut into the extra bolt, then undone.
    const LevelSolver::Move first = Solution().front();
    TapBolt(*panel, first.Source);
    TapBolt(*panel, extra);
    ASSERT_EQ(mgr.Containers()[extra]->fillers.size(), 1u);
    const int32_t undos = PlayerAssetMgr::Instance().GetAssetCount(AssetType::Undo);
    TapButton(panel->m_UndoBtn.Get());
    EXPECT_TRUE(mgr.Containers()[extra]->IsEmpty());
    EXPECT_EQ(PlayerAssetMgr::Instance().GetAssetCount(AssetType::Undo), undos - 1);

    // Restart keeps the grown bolt; the level is then played to its win.
    TapBolt(*panel, first.Source);
    TapBolt(*panel, first.Target);
    TapButton(panel->m_RestartBtn.Get());
    EXPECT_TRUE(Blocked());
    ASSERT_TRUE(WaitUnblocked());
    EXPECT_EQ(mgr.Containers()[extra]->Capacity, 1);
    EXPECT_EQ(mgr.gameData->curLevelStep, 0);
    PlayToAWin(*panel, 2);
}

} // namespace
} // namespace game
