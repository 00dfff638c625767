// Building the islands end to end, started through the same start-up library as hexisle: the build
// button held through the window's input pays the current step tick by tick (the coins fall, the
// step's colour rises, pieces fly in), a paid step gives way to the next, what was paid survives a
// restart, the last coin returns to play mode, and the last step of island 1 finishes it.
#include "tests/coreplay/LevelScreenTest.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Player.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/log/testing/LogCapture.h"
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"
#include "game/coreplay/ui/WinPop.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/util/RandomUtil.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/home/HomeGuideMgr.h"
#include "game/meta/home/HomePage.h"
#include "game/meta/island/Bind2D_To_3DPosUtil.h"
#include "game/meta/island/FlyFiller.h"
#include "game/meta/island/IslandBuildBtnCtr.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandConst.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandInputBlocker.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneItemManager.h"
#include "game/meta/island/IslandToBuildCtr.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/meta/island/IslandViews.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/render/CameraRenderMgr.h"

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

    // A store at 2 played levels whose home guide record reads `guide`, restarted to the level
    // screen, and the third level won through taps; then Home from the win popup.
    void WinTheThirdLevelAndGoHome(const char* guide, bool spendTheCoins = false) {
        ASSERT_TRUE(StartPastWelcome());
        GameDataCtrl& game = *CoreplayMgr::Instance().gameData;
        game.playedLevelCount = 2;
        game.playingLevelInfo.clear();
        game.IsNeedSave = true;
        SaveLoadMgr::Instance()->HighPrioritySave();
        PrefsUtil::SetString(SaveKeys::HOME_GUIDE_MODEL_DATA_KEY, guide);
        ASSERT_TRUE(PrefsUtil::Save());
        Quit();
        Start();
        ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::GamePanel); }));
        ASSERT_NO_FATAL_FAILURE(WinAndGoHome(2, spendTheCoins));
    }
    // The level on the screen won through taps, then Home from the win popup, settled.
    void WinAndGoHome(int32_t playedBefore, bool spendTheCoins = false) {
        auto* panel = dynamic_cast<GamePanel*>(UIManager::Instance()->GetCached(UIView::GamePanel));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(WaitUnblocked());
        wins_ = 0;
        CoreplayEventHub::Instance().Register(CoreplayEvent::GameWinPure, onWin_);
        PlayToAWin(*panel, playedBefore);
        CoreplayEventHub::Instance().UnRegister(CoreplayEvent::GameWinPure, onWin_);
        ASSERT_TRUE(FramesUntil([] { return Shown(UIView::WinPop); }));
        auto* pop = dynamic_cast<WinPop*>(UIManager::Instance()->GetCached(UIView::WinPop));
        ASSERT_NE(pop, nullptr);
        Frames(90);
        if (spendTheCoins) PlayerAssetMgr::Instance().UseAsset(AssetType::BuildingCoin, Coins());
        Tap(pop->m_HomeBtn->gameObject());
        ASSERT_TRUE(FramesUntil([] { return Settled(UIView::HomePage); }));
        ASSERT_TRUE(FramesUntil([] { return IslandCtrl::Instance().MapManager().CurShowingIsland != nullptr; }));
        // The scene cover lifts a moment after the island is shown.
        ASSERT_TRUE(FramesUntil([] {
            const SceneLoadingMask* cover = SceneLoadingMask::Instance();
            return cover == nullptr || !cover->gameObject()->activeInHierarchy();
        }));
        ASSERT_TRUE(WaitUnblocked());
    }
    // The build's own remote folder copied for the test, less the files named.
    std::string RemoteFolder(const std::vector<std::string>& without = {}) {
        namespace fs = std::filesystem;
        const fs::path folder = dir_ / "content";
        fs::create_directories(folder);
        fs::copy(engine::Resources::BuiltRemoteContentFolder(), folder, fs::copy_options::recursive);
        for (const std::string& file : without) fs::remove(folder / file);
        return folder.string();
    }
    static float CameraSize() { return CameraRenderMgr::Instance().IslandCamera()->orthographicSize(); }
    // The button held until `done`, pressed again whenever the loop stopped at a step's switch.
    template <class P> bool HoldUntil(P done, double seconds, double dt = 1.0 / 60.0) {
        PressAt(ButtonAt());
        for (double t = 0; t < seconds && !done(); t += dt) {
            engine::WorkerPool::Shared().WaitIdle();
            app_->Step(dt);
            if (!Button().Looping() && !IslandInputBlockerLocked()) {
                LiftFinger();
                PressAt(ButtonAt());
            }
        }
        const bool reached = done();
        LiftFinger();
        return reached;
    }
    static bool IslandInputBlockerLocked();
    // Island 1 with its fifth step one coin short and coins to spare, built to its end: the
    // fifth step's end asks for the next island's bundles, the sixth finishes the island.
    void PayTheLastStepsOfIsland1(double dt = 1.0 / 60.0) {
        ASSERT_NO_FATAL_FAILURE(StartOnIsland1(40, 4, 19));
        EnterBuildMode();
        ASSERT_EQ(Save().CurStepId(), 5);
        ASSERT_TRUE(HoldUntil([] { return Save().CheckHasCompleteScene(1); }, 30.0, dt))
            << "the last tick records the island finished";
        EXPECT_EQ(Coins(), 19);
    }
    // Across the island area, through the window's input, settled.
    void Swipe(float dx) {
        const glm::vec2 at = ScreenCentre(View().openIslandEnterStateArea->gameObject());
        SwipeAt(at, at + glm::vec2(dx, 0.0f));
        ASSERT_TRUE(RunUntil([] { return !Blocked(); }, 3.0));
        Run(0.2);
        ASSERT_TRUE(WaitUnblocked());
    }
    static engine::GameObject* Finger() { return View().BuildingGuideBtn->gameObject(); }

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

// The sailboat, island 1's fifth step, is silent until the button pays its last coin; once it has
// coloured it plays its water, then again after each 3 s pause, with its bell every second roll.
TEST_F(IslandBuildTest, TheStepTheButtonFinishesPlaysItsSoundsAndKeepsPlayingThem) {
    constexpr const char* kSailboat = "scene1step5.ogg";
    constexpr const char* kSailboatBell = "scene1step5Ani1.ogg";
    ASSERT_NO_FATAL_FAILURE(StartOnIsland1(40, 4, 19));
    EnterBuildMode();
    ASSERT_EQ(Save().CurStepId(), 5);
    Run(4.0);
    EXPECT_EQ(Plays(kSailboat), 0) << "a step not yet built makes no sound";
    EXPECT_EQ(Plays(kSailboatBell), 0);

    ASSERT_TRUE(HoldUntil([] { return Save().CurStepId() == 6; }, 10.0));
    ASSERT_TRUE(RunUntil([this] { return Plays(kSailboat) > 0; }, 5.0)) << "the finished step sounds once it has coloured";
    EXPECT_EQ(Plays(kSailboat), 1);
    const int bells = Plays(kSailboatBell);
    Run(6.2);
    EXPECT_EQ(Plays(kSailboat), 3);
    EXPECT_EQ(Plays(kSailboatBell), bells + 1);
}

bool IslandBuildTest::IslandInputBlockerLocked() {
    return IslandInputBlocker::Instance().Locked();
}

// The last coin of island 1: touches are held off for 1.5 s, the island's finish effect plays once
// the step has coloured, and island 2, fetched from the remote folder while island 1's last steps
// were built, unlocks: it slides in with the unlock effect, the camera's unlock zoom out and back
// to the build size (coins are left) and the colour sweep over its base; it is then built, and
// after a restart without the remote folder it is still there, from the download cache.
TEST_F(IslandBuildTest, TheLastStepOfIsland1FinishesItAndUnlocksIsland2FromTheRemoteFolder) {
    options_.contentRoot = RemoteFolder();
    PayTheLastStepsOfIsland1();
    EXPECT_TRUE(IslandSceneResMgr::Instance().CheckAllSceneResExist(2))
        << "the next island is fetched once a step near the current one's end is built";
    EXPECT_TRUE(Blocked());
    Run(1.4);
    EXPECT_TRUE(Blocked()) << "touches are held off while the island finishes";
    engine::GameObject* finish = IslandCtrl::Instance().MapView()->islandFinishFx.Get();
    engine::GameObject* unlock = IslandCtrl::Instance().MapView()->islandUnlockFx.Get();
    ASSERT_TRUE(RunUntil([finish] { return finish->activeSelf(); }, 3.0)) << "the finish effect plays";
    EXPECT_FALSE(IslandToBuildCtr::Instance().IsShowing());
    ASSERT_TRUE(RunUntil([] { return Save().CurSceneId() == 2; }, 3.0)) << "island 2 unlocks";
    float largest = CameraSize();
    ASSERT_TRUE(RunUntil([&] {
        largest = std::max(largest, CameraSize());
        return IslandCtrl::Instance().MapManager().CurSceneID == 2 && unlock->activeSelf();
    }, 6.0));
    IslandSceneItemManager* island2 = IslandCtrl::Instance().MapManager().CurShowingIsland;
    ASSERT_NE(island2, nullptr);
    EXPECT_EQ(island2->SceneId(), 2);
    // The sweep colours the base out from its centre, and the camera zooms out and back in.
    const auto distance = [island2] {
        engine::MaterialPropertyBlock block;
        engine::Transform* base = island2->SceneObj()->transform()->Find("Static/Gray");
        const auto renderers = base->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
        if (!renderers.empty()) renderers.front()->GetPropertyBlock(block);
        return block.GetFloat("_normalizedDistance");
    };
    const float early = distance();
    float latest = early;
    for (double t = 0; t < 3.0; t += 1.0 / 60.0) {
        Run(1.0 / 60.0);
        largest = std::max(largest, CameraSize());
        EXPECT_GE(distance(), latest) << "the sweep only widens";
        latest = distance();
    }
    EXPECT_GT(latest, early);
    EXPECT_NEAR(largest, IslandMgr::Instance().IslandAniConfig().UnlockCameraLargeSize, 0.3f);
    ASSERT_TRUE(RunUntil([] { return !Blocked(); }, 3.0));
    EXPECT_NEAR(CameraSize(), IslandMgr::Instance().IslandAniConfig().BigIslandCameraSize, 1e-3f);
    EXPECT_EQ(Page()->IslandHome().IslandOpenState(), IslandEnterState::Open);
    EXPECT_TRUE(IslandToBuildCtr::Instance().IsShowing()) << "the bubble is over the new island";
    Frame();
    ASSERT_TRUE(WaitUnblocked());

    // Island 2 is built with the coins left.
    PressAt(ButtonAt());
    EXPECT_EQ(Coins(), 18);
    EXPECT_EQ(Save().GetCurSceneCurStepConsumeCount(), 1);
    LiftFinger();

    // Started again with the remote folder gone: island 2 comes from the download cache.
    std::filesystem::remove_all(*options_.contentRoot);
    Restart();
    EXPECT_EQ(Save().CurSceneId(), 2);
    EXPECT_TRUE(IslandSceneResMgr::Instance().CheckAllSceneResExist(2));
    EXPECT_EQ(Scene().SceneId(), 2);
    EXPECT_EQ(Save().GetCurSceneCurStepConsumeCount(), 1);
}

// Island 2's preview came, its scene did not: the last step of island 1 slides to the preview and
// opens the download popup for the rest.
TEST_F(IslandBuildTest, WithoutTheNextIslandsSceneTheLastStepOpensItsDownloadPopup) {
    options_.contentRoot = RemoteFolder({"remote/listisland/islandscene_2/scene.ab"});
    StartOnIsland1(40, 4, 19);
    // The preview is fetched as after a win from the tenth level on, once the remote lists are in.
    ASSERT_TRUE(RunUntil([] { return RemoteAssetsListConfigMgr::Instance().Inited(); }, 5.0));
    IslandSceneResMgr::Instance().DownLoadPreRes(2);
    ASSERT_TRUE(RunUntil([] { return IslandSceneResMgr::Instance().CheckPreResExist(2); }, 5.0));
    EnterBuildMode();
    ASSERT_TRUE(HoldUntil([] { return Save().CheckHasCompleteScene(1); }, 30.0));
    EXPECT_FALSE(IslandSceneResMgr::Instance().CheckAllSceneResExist(2));
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance()->GetCached(UIView::DownloadPop) != nullptr &&
                                     Shown(UIView::DownloadPop); }, 8.0));
    EXPECT_EQ(IslandCtrl::Instance().MapManager().CurSceneID, 2);
    EXPECT_EQ(Save().CurSceneId(), 1) << "nothing unlocks without the scene";
    EXPECT_TRUE(IslandToBuildCtr::Instance().View()->DownloadBtn->gameObject()->activeSelf())
        << "the download button stands over the preview";
    EXPECT_EQ(Page()->IslandHome().IslandOpenState(), IslandEnterState::Closed);
}

// Fly pieces take their colour from the page's own list, whatever its length, and a list without
// any launches nothing (before, colours 0 to 11 were drawn whatever the list held); a launch due
// after its launcher went does nothing.
TEST_F(IslandBuildTest, PiecesAreColouredFromTheFillerListAndNoneFlyWithoutOne) {
    StartOnIsland1(30);
    IslandFlyFillerCtr& fly = *View().flyFillerCtr;
    ASSERT_EQ(fly.m_FillerMats.size(), 12u);
    const std::vector<std::shared_ptr<engine::Material>> three(fly.m_FillerMats.begin(), fly.m_FillerMats.begin() + 3);
    fly.m_FillerMats = three;
    fly.GetOneFillerFly(24, {0.0f, 0.0f});
    Run(24 * IslandMgr::Instance().IslandAniConfig().FlyIntervalTime / 2);
    int32_t seen = 0;
    for (FlyFiller* piece : fly.gameObject()->GetComponentsInChildren<FlyFiller>(false)) {
        const auto& used = piece->m_NormalMeshRenderer->sharedMaterials();
        ASSERT_EQ(used.size(), 1u);
        EXPECT_NE(std::find(three.begin(), three.end(), used.front()), three.end());
        ++seen;
    }
    EXPECT_GE(seen, 3);
    Run(3.0);
    EXPECT_FALSE(FlyFiller::PoolHasActive()) << "every piece went back to the pool when it landed";

    fly.m_FillerMats.clear();
    testsupport::LogCapture log;
    fly.GetOneFillerFly(2, {0.0f, 0.0f});
    EXPECT_EQ(log.CountContaining("has no filler materials"), 1);
    EXPECT_EQ(FlyingPieces(), 0);
    EXPECT_EQ(fly.PendingLaunches(), 0u);
}

// Leaving for a level while pieces fly: the pool goes at once, the pieces in flight when they
// land, and nothing of them is left.
TEST_F(IslandBuildTest, PiecesInFlightWhenALevelStartsGoWhenTheyLand) {
    StartOnIsland1(30);
    EnterBuildMode();
    PressAt(ButtonAt());
    Run(0.1);
    LiftFinger();
    ASSERT_GT(FlyingPieces(), 0);
    Tap(View().closeIslandEnterStateBtn->gameObject());
    Tap(Page()->m_PlayBtn->gameObject());
    ASSERT_TRUE(RunUntil([] { return FlyFillerPool::HasInstance() && FlyFillerPool::Instance().Pool() == nullptr; }, 2.0))
        << "the pool is let go before the level";
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::GamePanel); }));
    Run(1.0);
    EXPECT_TRUE(View().flyFillerCtr->gameObject()->GetComponentsInChildren<FlyFiller>(true).empty());
}

// The second and third pieces of a tick leave later; when their launcher has gone by then, they
// never leave.
TEST_F(IslandBuildTest, ALaunchDueAfterItsLauncherWentDoesNothing) {
    StartOnIsland1(30);
    IslandFlyFillerCtr* fly = View().flyFillerCtr.Get();
    fly->GetOneFillerFly(3, {0.0f, 0.0f});
    EXPECT_EQ(fly->PendingLaunches(), 2u);
    ASSERT_NE(FlyFillerPool::Instance().Pool(), nullptr);
    const int32_t made = FlyFillerPool::Instance().Pool()->CountAll();
    EXPECT_EQ(made, 1) << "the first piece leaves at once";
    engine::DestroyImmediate(fly->gameObject());
    Run(1.0);
    EXPECT_EQ(FlyFillerPool::Instance().Pool()->CountAll(), made);
}

// Entering build mode with no coins: the full fill is 0 coins and the bar shows empty, not a
// division by zero.
TEST_F(IslandBuildTest, WithNoCoinsTheBuildButtonsFillIsEmpty) {
    StartOnIsland1(0);
    EnterBuildMode();
    EXPECT_EQ(Button().FullCoinCount(), 0);
    EXPECT_EQ(Button().m_FillImage->fillAmount(), 0.0f);
}

// A tick's pulse and colouring wait half a second; a step whose hit part went meanwhile is left
// alone.
TEST_F(IslandBuildTest, ATickWhoseHitPartWentMeanwhileNeitherPulsesNorColours) {
    StartOnIsland1(30);
    EnterBuildMode();
    engine::GameObject* step = Scene().GetCurBuildStepObj();
    ASSERT_NE(step->transform()->Find(IslandBuildBtnCtr::HitPath), nullptr);
    PressAt(ButtonAt());
    LiftFinger();
    EXPECT_EQ(Save().GetCurSceneCurStepConsumeCount(), 1);
    engine::DestroyImmediate(step->transform()->Find(IslandBuildBtnCtr::HitPath)->gameObject());
    Run(1.5);
    EXPECT_EQ(Scene().StepColouring().CurProgressView(), 0.0f);
}

// The build button's scene item may be another island's (here the closing placeholder's, whose
// step list is empty): the finished island is told by the current island's own step list, so a
// paid step of island 1 does not finish it.
TEST_F(IslandBuildTest, AnIslandIsFinishedByItsOwnStepListWhateverTheButtonsSceneItem) {
    StartOnIsland1(30, 4, 19);
    Swipe(-160.0f);
    ASSERT_EQ(IslandCtrl::Instance().MapManager().CurSceneID, IslandConst::DefaultSceneID);
    IslandSceneItemManager* placeholder = IslandCtrl::Instance().MapManager().CurShowingIsland;
    Swipe(160.0f);
    EnterBuildMode();
    Button().SetBuildData(placeholder);
    PressAt(ButtonAt());
    LiftFinger();
    EXPECT_TRUE(Save().data().curSceneSaveData.CheckCompleteStep(5));
    EXPECT_FALSE(Save().CheckHasCompleteScene(1)) << "island 1 still has its sixth step";
}

// The last coin of a step paid, then straight to a level before the step finished colouring: the
// colouring went with the scene, and with it the move to the next step. Back home, the scene is
// drawn after its paid step has moved on, and the next step is built.
TEST_F(IslandBuildTest, AStepPaidJustBeforeALevelMovesOnWhenTheIslandShowsAgain) {
    StartOnIsland1(30, 0, 19);
    EnterBuildMode();
    PressAt(ButtonAt());
    LiftFinger();
    ASSERT_TRUE(Save().data().curSceneSaveData.CheckCompleteStep(1));
    ASSERT_EQ(Save().CurStepId(), 1);
    Tap(View().closeIslandEnterStateBtn->gameObject());
    Tap(Page()->m_PlayBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::GamePanel); }));
    ASSERT_EQ(Save().CurStepId(), 1) << "the level left before the step moved on";
    ASSERT_NO_FATAL_FAILURE(WinAndGoHome(3));
    EXPECT_EQ(Save().CurStepId(), 2);
    EXPECT_EQ(Scene().GetCurBuildStepObj(), Scene().StepObj(2));
    Frames(40);
    const int32_t coins = Coins();
    if (Page()->IslandHome().IslandOpenState() != IslandEnterState::Open) EnterBuildMode();
    PressAt(ButtonAt());
    LiftFinger();
    EXPECT_EQ(Coins(), coins - 1) << "the next step takes coins";
    EXPECT_EQ(Save().GetCurSceneCurStepConsumeCount(), 1);
}

// The run that won the third level comes home in build mode with the finger over the build button
// and the coins it will spend; a press there finishes the guide (a stored 2 was not finished) and
// builds; leaving build mode shows the way back to the next level, which the play tap hides; the
// guide is saved and never shows again.
TEST_F(IslandBuildTest, TheHomeGuideShowsOnceAtTheFirstBuildModeAndIsSaved) {
    WinTheThirdLevelAndGoHome("2");
    ASSERT_EQ(Page()->IslandHome().IslandOpenState(), IslandEnterState::Open);
    EXPECT_FALSE(HomeGuideMgr::Instance().IsHomeGuideFinish()) << "a stored 2 is not finished";
    ASSERT_TRUE(Page()->IslandHome().IsBuildingGuideOpen());
    ASSERT_TRUE(Finger()->activeInHierarchy());
    const int32_t coins = Coins();
    ASSERT_GT(coins, 0);
    EXPECT_EQ(View().BuildingGuideBtnTextBind->TmpUGUI->text(), std::to_string(coins));

    // The press lands on the finger and goes on to the build button.
    PressAt(ScreenCentre(Finger()));
    EXPECT_TRUE(HomeGuideMgr::Instance().IsHomeGuideFinish());
    EXPECT_FALSE(Page()->IslandHome().IsBuildingGuideOpen());
    EXPECT_TRUE(Page()->IslandHome().WillHomeGuideOpen());
    EXPECT_TRUE(Finger()->activeSelf()) << "the finger stays, faded, until the release";
    EXPECT_FLOAT_EQ(Finger()->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_TRUE(Button().BtnIsOn());
    EXPECT_LT(Coins(), coins) << "the press builds";
    Run(0.6);
    LiftFinger();
    EXPECT_FALSE(Finger()->activeSelf());
    EXPECT_FALSE(Button().BtnIsOn());
    EXPECT_FALSE(View().HomeGuidePanel->activeSelf());

    // Back to play mode: the way back to the next level, hidden by the play tap at once.
    if (Coins() > 0) {
        Tap(View().closeIslandEnterStateBtn->gameObject());
    } else {
        ASSERT_TRUE(RunUntil([] { return Page()->IslandHome().IslandOpenState() == IslandEnterState::Closed; }, 3.0));
    }
    EXPECT_TRUE(View().HomeGuidePanel->activeSelf());
    EXPECT_FALSE(Page()->IslandHome().WillHomeGuideOpen());
    Frames(40);
    ASSERT_TRUE(WaitUnblocked());
    Tap(Page()->m_PlayBtn->gameObject());
    EXPECT_FALSE(View().HomeGuidePanel->activeSelf());
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::GamePanel); }));

    // Saved: the next run's build mode shows no finger.
    app_->player().ReportPause(true);
    Frame();
    EXPECT_EQ(PrefsUtil::GetString(SaveKeys::HOME_GUIDE_MODEL_DATA_KEY), "1");
}

// Without building coins there is no build button under the finger: the first build mode shows
// no finger and the guide waits (before, the finger showed over nothing and a press on it ended
// the guide with nothing built).
TEST_F(IslandBuildTest, WithoutBuildingCoinsTheFirstBuildModeShowsNoFinger) {
    WinTheThirdLevelAndGoHome("0", true);
    ASSERT_EQ(Coins(), 0);
    ASSERT_EQ(Page()->IslandHome().IslandOpenState(), IslandEnterState::Closed);
    EnterBuildMode();
    EXPECT_FALSE(Finger()->activeInHierarchy());
    EXPECT_FALSE(Page()->IslandHome().IsBuildingGuideOpen());
    EXPECT_FALSE(HomeGuideMgr::Instance().IsHomeGuideFinish());
}

// The bubble's progress is written as en-US "P0": whole percent, halves away from zero.
TEST(IslandBubbleTextTest, TheProgressIsWrittenInWholePercent) {
    EXPECT_EQ(IslandToBuildCtr::PercentText(0.456f), "46%");
    EXPECT_EQ(IslandToBuildCtr::PercentText(0.0f), "0%");
    EXPECT_EQ(IslandToBuildCtr::PercentText(0.125f), "13%");
    EXPECT_EQ(IslandToBuildCtr::PercentText(1.0f), "100%");
}

// A point behind the island camera has no place on the screen: it is put far off it, with an
// error line; one in front lands inside the screen.
TEST_F(IslandBuildTest, APointBehindTheIslandCameraIsPutOffScreen) {
    StartOnIsland1(0);
    Bind2D_To_3DPosUtil* bind = Bind2D_To_3DPosUtil::Instance();
    ASSERT_NE(bind, nullptr);
    engine::Camera* island = CameraRenderMgr::Instance().IslandCamera();
    engine::GameObject* behind = engine::GameObject::Create("Behind");
    behind->transform()->SetPosition(island->transform()->position() - island->transform()->forward() * 10.0f);
    testsupport::LogCapture log;
    const glm::vec3 off = bind->Get2DPosFrom3D(behind->transform());
    EXPECT_EQ(off, glm::vec3(Bind2D_To_3DPosUtil::kOffScreen, Bind2D_To_3DPosUtil::kOffScreen, 0.0f));
    EXPECT_EQ(log.CountContaining("3d to 2d pos trans error, out of screen"), 1);
    engine::Transform* step = Scene().GetCurBuildStepObj()->transform();
    const glm::vec3 on = bind->Get2DPosFrom3D(step);
    const glm::vec3 screen = CameraRenderMgr::Instance().MainCamera()->WorldToScreenPoint(on);
    EXPECT_GT(screen.x, 0.0f);
    EXPECT_LT(screen.x, static_cast<float>(options_.screenWidth));
    EXPECT_GT(screen.y, 0.0f);
    EXPECT_LT(screen.y, static_cast<float>(options_.screenHeight));
    engine::Destroy(behind);
}

// The pictures of building, in two languages, looked at by eye: a step colouring half-way with
// pieces in flight, the finish effect over island 1, and the unlock sweep over island 2.
class IslandBuildPicture : public IslandBuildTest, public ::testing::WithParamInterface<const char*> {
protected:
    IslandBuildPicture() {
        options_.render = RenderMode::Headless;
        options_.requireDrawing = true;
        options_.screenWidth = 270;
        options_.screenHeight = 480;
        options_.lang = GetParam();
    }
    // The same draws every run: the pieces' offsets, colours and spins.
    static void SeedRandom() {
        engine::Random::Shared().InitState(26);
        auto state = std::make_unique<RandomUtil::State>();
        state->generator = std::make_unique<engine::SystemRandom>(26);
        engine::Seam<RandomUtil::State>::Replace(std::move(state));
    }
    void ExpectPicture(const std::string& name) {
        engine::PixelData pixels;
        ASSERT_TRUE(app_->player().System<engine::RenderSystem>().ReadScreen(pixels));
        testsupport::ExpectPixels(name + "_" + GetParam(), pixels);
    }
};

TEST_P(IslandBuildPicture, AStepColouringHalfWayWithPiecesInFlight) {
    StartOnIsland1(30, 2, 9);
    EnterBuildMode();
    Run(0.5);
    SeedRandom();
    PressAt(ButtonAt());
    Run(0.66);
    ExpectPicture("build_colouring");
    LiftFinger();
}

TEST_P(IslandBuildPicture, TheFinishEffectOverIsland1) {
    StartOnIsland1(40, 5, 19);
    EnterBuildMode();
    Run(0.5);
    SeedRandom();
    PressAt(ButtonAt());
    LiftFinger();
    engine::GameObject* finish = IslandCtrl::Instance().MapView()->islandFinishFx.Get();
    ASSERT_TRUE(RunUntil([finish] { return finish->activeSelf(); }, 3.0));
    Run(0.5);
    ExpectPicture("build_finish");
}

TEST_P(IslandBuildPicture, TheUnlockSweepOverIsland2) {
    options_.contentRoot = RemoteFolder();
    PayTheLastStepsOfIsland1(0.1);
    engine::GameObject* unlock = IslandCtrl::Instance().MapView()->islandUnlockFx.Get();
    ASSERT_TRUE(RunUntil([unlock] { return unlock->activeSelf(); }, 8.0));
    Run(0.5);
    ExpectPicture("build_unlock");
}

INSTANTIATE_TEST_SUITE_P(Languages, IslandBuildPicture, ::testing::Values("en", "ar", "ja"));

} // namespace
} // namespace game
