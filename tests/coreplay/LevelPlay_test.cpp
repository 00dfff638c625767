// Levels played end to end: the game started through the same start-up library as hexisle on a
// fresh store, the level screen opened, and the solver's moves tapped on the bolts through the
// event system, stepped with the fake clock.
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/core/GameApp.h"
#include "app/core/LevelScreenStart.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorkerPool.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/ui/BoosterBtnCtrl.h"
#include "game/coreplay/ui/GamePanel.h"
#include "game/coreplay/view/ContainerHandler.h"
#include "game/coreplay/view/GameView.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/shell/ui/UIManager.h"
#include "tools/levelgen/LevelSolver.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class LevelPlayTest : public ::testing::Test {
protected:
    LevelPlayTest()
        : dir_(std::filesystem::temp_directory_path() /
               ("hexisle_level_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(dir_);
        engine::Input::ResetForTests();
        GameAppOptions options;
        options.dataDir = (dir_ / "data").string();
        options.firstScreen = &LevelScreenStart::Open;
        app_ = std::make_unique<GameApp>(std::move(options));
    }
    ~LevelPlayTest() override {
        CoreplayEventHub::Instance().UnRegister(CoreplayEvent::GameWinPure, onWin_);
        app_->Quit();
        app_.reset();
        engine::Input::ResetForTests();
        std::filesystem::remove_all(dir_);
    }

    void Frame() {
        engine::WorkerPool::Shared().WaitIdle();
        app_->Step(kFrame);
    }
    // Frames until the condition holds; false after `maxFrames`.
    template <class F> bool StepUntil(F done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    static bool Blocked() { return UIManager::Instance()->IsBlock(); }
    // Until the touch mask is down; its blocker lets go in the frame after its last hold has gone.
    bool WaitUnblocked() {
        const bool lifted = StepUntil([] { return !Blocked(); });
        Frame();
        return lifted;
    }

    // Starts the game, waits for the level screen, and returns it once its opening has settled.
    GamePanel* OpenLevelScreen() {
        EXPECT_TRUE(app_->Start()) << app_->error();
        EXPECT_TRUE(StepUntil([] { return LevelScreenStart::Opened(); }));
        GamePanel* panel = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            panel = dynamic_cast<GamePanel*>(UIManager::Instance()->GetCached(UIView::GamePanel));
            return panel != nullptr && panel->State() == UIState::Enabled;
        }));
        // The board drops in under the touch mask, which lifts when the drop has ended.
        EXPECT_TRUE(Blocked());
        EXPECT_TRUE(WaitUnblocked());
        CoreplayEventHub::Instance().Register(CoreplayEvent::GameWinPure, onWin_);
        return panel;
    }
    glm::vec2 ScreenOf(const engine::Transform& t) const {
        const engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera");
        const glm::vec3 p = cam->GetComponent<engine::Camera>()->WorldToScreenPoint(t.position());
        return {p.x, p.y};
    }
    void TapAt(const glm::vec2& p) {
        engine::Input::ReportMousePosition(p);
        engine::Input::ReportMouseButton(0, true);
        Frame();
        engine::Input::ReportMouseButton(0, false);
        Frame();
    }
    void TapBolt(GamePanel& panel, int32_t index) {
        TapAt(ScreenOf(*panel.m_GameView->containerHandlers.at(static_cast<size_t>(index))->transform()));
    }
    void TapButton(const ButtonCustomized* button) { TapAt(ScreenOf(*button->transform())); }
    static std::vector<LevelSolver::Move> Solution() {
        const LevelSolver::Result result =
            LevelSolver::Solve(CoreplayMgr::Instance().PlayingLevelData(), LevelSolver::Mode::Minimal, 500000);
        EXPECT_TRUE(result.Solved);
        return result.Moves;
    }
    // Taps every move; the last pour wins, and the win reaches the screen only once it settled.
    void PlayToAWin(GamePanel& panel, int32_t playedBefore) {
        const std::vector<LevelSolver::Move> moves = Solution();
        ASSERT_FALSE(moves.empty());
        for (const LevelSolver::Move& m : moves) {
            TapBolt(panel, m.Source);
            TapBolt(panel, m.Target);
        }
        ASSERT_TRUE(CoreplayMgr::Instance().CheckWin() || !CoreplayMgr::Instance().CheckSaveData());
        // The win is recorded at the pour, and taps stay blocked until its nuts have landed.
        EXPECT_EQ(CoreplayMgr::Instance().PlayedLevelCount(), playedBefore + 1);
        EXPECT_TRUE(Blocked());
        EXPECT_EQ(wins_, 0);
        EXPECT_TRUE(StepUntil([this] { return wins_ > 0; }));
        EXPECT_EQ(wins_, 1);
    }
    static nlohmann::json Stored(const char* key) {
        return nlohmann::json::parse(PrefsUtil::GetString(key), nullptr, false);
    }

    std::filesystem::path dir_;
    std::unique_ptr<GameApp> app_;
    int wins_ = 0;
    engine::Action<> onWin_{[this] { ++wins_; }};
};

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
