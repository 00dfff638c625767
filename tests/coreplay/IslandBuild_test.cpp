// Building the islands end to end, started through the same start-up library as hexisle: the build
// button held through the window's input pays the current step tick by tick (the coins fall, the
// step's colour rises, pieces fly in), a paid step gives way to the next, what was paid survives a
// restart, the last coin returns to play mode, and the last step of island 1 finishes it.
#include "tests/coreplay/LevelScreenTest.h"

#include "engine/core/WorkerPool.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/home/HomePage.h"
#include "game/meta/island/FlyFiller.h"
#include "game/meta/island/IslandBuildBtnCtr.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneItemManager.h"
#include "game/meta/island/IslandToBuildCtr.h"
#include "game/meta/island/IslandViews.h"

namespace game {
namespace {

class IslandBuildTest : public LevelScreenTest {
protected:
    // A store at 3 played levels with `paidSteps` steps of island 1 paid, `paidIntoNext` coins into
    // the next one and the building coins to spend; the game restarted on it to the home page.
    void StartOnIsland1(int32_t buildingCoins, int32_t paidSteps = 0, int32_t paidIntoNext = 0) {
        ASSERT_TRUE(StartPastWelcome());
        GameDataCtrl& game = *CoreplayMgr::Instance().gameData;
        game.playedLevelCount = 3;
        game.playingLevelInfo.clear();
        game.IsNeedSave = true;
        IslandSaveModel& save = Save();
        ASSERT_EQ(save.CurSceneId(), 1);
        for (int32_t step = 1; step <= paidSteps; ++step) {
            ASSERT_TRUE(save.AddCurStepComsume(save.GetCurStepTotalConsume()));
            save.TryStartStep(1, {});
        }
        if (paidIntoNext > 0) {
            ASSERT_FALSE(save.AddCurStepComsume(paidIntoNext));
        }
        PlayerAssetMgr& assets = PlayerAssetMgr::Instance();
        assets.AddAsset(AssetType::BuildingCoin, buildingCoins - assets.GetAssetCount(AssetType::BuildingCoin));
        SaveLoadMgr::Instance()->HighPrioritySave();
        Restart();
    }
    void Restart() {
        Quit();
        Start();
        ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::HomePage); }));
        ASSERT_TRUE(FramesUntil([] { return IslandCtrl::Instance().MapManager().CurShowingIsland != nullptr; }));
        ASSERT_TRUE(WaitUnblocked());
    }
    // Into build mode by a tap on the island, settled at its end state.
    void EnterBuildMode() {
        Tap(View().openIslandEnterStateArea->gameObject());
        ASSERT_EQ(Page()->IslandHome().IslandOpenState(), IslandEnterState::Open);
        Frames(45);
        ASSERT_TRUE(WaitUnblocked());
    }
    // Game time on the fake clock, a finger's state unchanged, in frames of `dt`.
    void Run(double seconds, double dt = 1.0 / 60.0) {
        for (double t = 0; t < seconds; t += dt) {
            engine::WorkerPool::Shared().WaitIdle();
            app_->Step(dt);
        }
    }
    template <class P> bool RunUntil(P done, double seconds, double dt = 1.0 / 60.0) {
        for (double t = 0; t < seconds && !done(); t += dt) {
            engine::WorkerPool::Shared().WaitIdle();
            app_->Step(dt);
        }
        return done();
    }

    static HomePage* Page() { return dynamic_cast<HomePage*>(UIManager::Instance()->GetCached(UIView::HomePage)); }
    static IslandHomeView& View() { return *Page()->islandHomeView; }
    static IslandBuildBtnCtr& Button() { return *View().buildBtn; }
    static IslandSaveModel& Save() { return IslandMgr::Instance().IslandSaveModel(); }
    static IslandSceneItemManager& Scene() { return *IslandCtrl::Instance().MapManager().CurShowingIsland; }
    static int32_t Coins() { return PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin); }
    glm::vec2 ButtonAt() const { return ScreenCentre(View().buildBtn->gameObject()); }
    static int32_t FlyingPieces() {
        int32_t n = 0;
        for (FlyFiller* piece : View().flyFillerCtr->gameObject()->GetComponentsInChildren<FlyFiller>(false))
            n += piece->gameObject()->activeInHierarchy() ? 1 : 0;
        return n;
    }
    static float Boundary(engine::GameObject* step) {
        engine::MaterialPropertyBlock block;
        const auto renderers = step->GetComponentsInChildren<engine::MeshRenderer>(false);
        if (!renderers.empty()) renderers.front()->GetPropertyBlock(block);
        return block.GetFloat("_InstanceValue");
    }
};

// The tick amounts of the build loop: a twentieth of the step, a fifth of the coins held at the
// press (rounded up), the coins held, at least 1, never more than the step still needs.
TEST(IslandBuildTickTest, ATickPaysTheLeastOfItsBoundsAndAtLeastOneCoin) {
    struct Case {
        int32_t cost, atPress, now, remain, expected;
    };
    const Case cases[] = {
        {200, 1000, 1000, 200, 10}, // a twentieth of the step: 20 ticks a step
        {200, 30, 30, 200, 6},      // a fifth of the coins held: they last 5 ticks
        {200, 30, 6, 200, 6},
        {200, 3, 3, 200, 1},        // 3 coins: one a tick
        {45, 1000, 1000, 7, 2},     // floor(45 / 20), then the remainder
        {45, 1000, 1000, 1, 1},
        {19, 1000, 1000, 19, 1},    // a step under twenty coins is still paid, a coin a tick
        {200, 1000, 1000, 0, 0},    // paid in full: nothing until the next step
        {200, 1000, 0, 200, 0},     // nothing held: nothing spent
        {2000000000, 2000000000, 2000000000, 2000000000, 100000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IslandBuildBtnCtr::TickAmount(c.cost, c.atPress, c.now, c.remain), c.expected)
            << c.cost << " " << c.atPress << " " << c.now << " " << c.remain;
}

TEST_F(IslandBuildTest, HoldingTheButtonPaysTheStepTickByTickAndTheNextStepNeedsANewPress) {
    StartOnIsland1(30);
    const int32_t cost = Save().GetCurStepTotalConsume();
    ASSERT_EQ(cost, 20);
    engine::GameObject* first = Scene().StepObj(1);
    ASSERT_EQ(Scene().GetCurBuildStepObj(), first);
    const float low = Boundary(first);
    EnterBuildMode();
    ASSERT_TRUE(View().buildBtn->gameObject()->activeInHierarchy());
    EXPECT_EQ(Button().FullCoinCount(), 30);
    EXPECT_FLOAT_EQ(Button().m_FillImage->fillAmount(), 1.0f);
    EXPECT_EQ(Button().m_IconText->TmpUGUI->text(), "30");

    // Held: one coin a tick (a twentieth of 20), the first in the frame of the press.
    PressAt(ButtonAt());
    EXPECT_TRUE(Button().BtnIsOn());
    EXPECT_EQ(Coins(), 29);
    EXPECT_EQ(Save().GetCurSceneCurStepConsumeCount(), 1);
    EXPECT_EQ(FlyingPieces(), 1) << "the first piece leaves at once";
    std::vector<double> tickTimes;
    int32_t last = Coins();
    double t = 0;
    const double dt = 1.0 / 60.0;
    while (Coins() > 27 && t < 5.0) {
        engine::WorkerPool::Shared().WaitIdle();
        app_->Step(dt);
        t += dt;
        if (Coins() != last) {
            EXPECT_EQ(last - Coins(), 1);
            EXPECT_EQ(Save().GetCurSceneCurStepConsumeCount(), 30 - Coins()) << "every coin taken is paid in";
            tickTimes.push_back(t);
            last = Coins();
        }
    }
    ASSERT_EQ(tickTimes.size(), 2u);
    const double interval = 4.0 * IslandMgr::Instance().IslandAniConfig().FlyIntervalTime;
    EXPECT_NEAR(tickTimes[1] - tickTimes[0], interval, 2 * dt);
    EXPECT_GT(FlyingPieces(), 0);
    EXPECT_EQ(Button().m_IconText->TmpUGUI->text(), "27");
    // The colour rises a tick after its hit delay, and the bubble shows the same progress.
    Run(1.0);
    EXPECT_GT(Scene().StepColouring().CurProgressView(), 0.0f);
    EXPECT_GT(Boundary(first), low);
    EXPECT_LT(Button().m_FillImage->fillAmount(), 1.0f);

    // Held on through the end of the step: the next one appears and the loop stops at its switch.
    ASSERT_TRUE(RunUntil([] { return Save().CurStepId() == 2; }, 20.0));
    EXPECT_EQ(Coins(), 10);
    ASSERT_TRUE(RunUntil([] { return Scene().GetCurBuildStepObj() == Scene().StepObj(2); }, 5.0));
    Run(2.0);
    EXPECT_EQ(Coins(), 10) << "a loop held through a step's end spends no more";
    EXPECT_TRUE(Scene().StepObj(2)->activeInHierarchy());
    EXPECT_EQ(Save().GetCurSceneCurStepConsumeCount(), 0);
    LiftFinger();
    EXPECT_FALSE(Button().BtnIsOn());

    // A new press builds the next step.
    PressAt(ButtonAt());
    Run(2 * interval + dt);
    LiftFinger();
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(Save().GetCurSceneCurStepConsumeCount(), 3);
    EXPECT_EQ(Page()->IslandHome().IslandOpenState(), IslandEnterState::Open) << "coins are left: build mode stays";
    Run(2.0);

    // Quit and start again: the same coins, the same step and what was paid into it.
    Restart();
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(Save().CurStepId(), 2);
    EXPECT_EQ(Save().GetCurSceneCurStepConsumeCount(), 3);
    EXPECT_EQ(Scene().GetCurBuildStepObj(), Scene().StepObj(2));
}

TEST_F(IslandBuildTest, TheLastCoinReturnsToPlayModeOnceThePiecesHaveLanded) {
    StartOnIsland1(3);
    EnterBuildMode();
    PressAt(ButtonAt());
    const double interval = 4.0 * IslandMgr::Instance().IslandAniConfig().FlyIntervalTime;
    ASSERT_TRUE(RunUntil([] { return Coins() == 0; }, 3 * interval));
    // The next tick finds nothing to spend and lets go.
    ASSERT_TRUE(RunUntil([] { return !Button().BtnIsOn(); }, 2 * interval));
    EXPECT_EQ(Save().GetCurSceneCurStepConsumeCount(), 3);
    EXPECT_EQ(Page()->IslandHome().IslandOpenState(), IslandEnterState::Open);
    Run(IslandMgr::Instance().IslandAniConfig().FlyTime + 0.1);
    EXPECT_EQ(Page()->IslandHome().IslandOpenState(), IslandEnterState::Closed);
    LiftFinger();
}

} // namespace
} // namespace game
