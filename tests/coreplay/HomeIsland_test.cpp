// The home page's island end to end, started through the same start-up library as hexisle from a
// store at 3 played levels with island 1's third step half paid: the island shown with its built
// steps bright and the step being built coloured to half its height (pictures in two languages),
// swipes through the window's input that page away and back onto the same scene object, a tap on
// the island that zooms into build mode, Play leaving with the carousel emptied, and a win whose
// Home button comes straight back into build mode.
#include "tests/coreplay/LevelScreenTest.h"

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/tween/Tweens.h"
#include "game/coreplay/ui/WinPop.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/home/HomePage.h"
#include "game/meta/island/IslandConst.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneItemManager.h"
#include "game/meta/island/IslandViews.h"
#include "game/shell/render/CameraRenderMgr.h"

namespace game {
namespace {

class HomeIslandTest : public LevelScreenTest {
protected:
    // A store as a player leaves it after level 3 with the first two steps of island 1 built and
    // half of the third paid, and building coins to spend.
    void StartFromThreeLevelsAndAHalfPaidThirdStep(int32_t buildingCoins = 30) {
        ASSERT_TRUE(StartPastWelcome());
        GameDataCtrl& game = *CoreplayMgr::Instance().gameData;
        game.playedLevelCount = 3;
        game.playingLevelInfo.clear();
        game.IsNeedSave = true;
        IslandSaveModel& save = IslandMgr::Instance().IslandSaveModel();
        ASSERT_EQ(save.CurSceneId(), 1);
        for (int32_t step = 1; step <= 2; ++step) {
            ASSERT_EQ(save.CurStepId(), step);
            ASSERT_TRUE(save.AddCurStepComsume(save.GetCurStepTotalConsume()));
            save.TryStartStep(1, {});
        }
        ASSERT_EQ(save.CurStepId(), 3);
        ASSERT_FALSE(save.AddCurStepComsume(save.GetCurStepTotalConsume() / 2));
        PlayerAssetMgr& assets = PlayerAssetMgr::Instance();
        assets.AddAsset(AssetType::BuildingCoin, buildingCoins - assets.GetAssetCount(AssetType::BuildingCoin));
        SaveLoadMgr::Instance()->HighPrioritySave();
        Quit();
        Start();
        ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::HomePage); }));
        ASSERT_TRUE(FramesUntil([] { return Island().MapManager().CurShowingIsland != nullptr; }));
        ASSERT_TRUE(WaitUnblocked());
    }

    static IslandCtrl& Island() { return IslandCtrl::Instance(); }
    static HomePage* Page() { return dynamic_cast<HomePage*>(UIManager::Instance()->GetCached(UIView::HomePage)); }
    static float CameraSize() { return CameraRenderMgr::Instance().IslandCamera()->orthographicSize(); }
    static engine::MaterialPropertyBlock Look(engine::GameObject* step) {
        engine::MaterialPropertyBlock block;
        const auto renderers = step->GetComponentsInChildren<engine::MeshRenderer>(false);
        if (!renderers.empty()) renderers.front()->GetPropertyBlock(block);
        return block;
    }
    // Across the island area, through the window's input: a finger moving left pages on.
    void Swipe(float dx) {
        const glm::vec2 at = ScreenCentre(Page()->islandHomeView->openIslandEnterStateArea->gameObject());
        SwipeAt(at, at + glm::vec2(dx, 0.0f));
        ASSERT_TRUE(WaitUnblocked());
        ASSERT_TRUE(FramesUntil([] { return !engine::Tweens::IsTweening(Island().MapView()->moveContent.Get()); }));
        ASSERT_TRUE(WaitUnblocked());
    }
};

TEST_F(HomeIslandTest, TheHalfPaidIslandShowsItsBuiltStepsPagesAwayAndBackOntoTheSameSceneAndZoomsIntoBuildMode) {
    StartFromThreeLevelsAndAHalfPaidThirdStep();
    ASSERT_TRUE(Island().Available());
    IslandMapManager& map = Island().MapManager();
    EXPECT_EQ(map.CurSceneID, 1);
    EXPECT_EQ(map.CurSceneIndex, 0);
    IslandSceneItemManager* scene = map.CurShowingIsland;
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene, map.GetCurSceneManager());
    engine::Ref<engine::GameObject> sceneObj(scene->SceneObj());
    ASSERT_TRUE(sceneObj);
    // Steps 1 and 2 bright, step 3 grey above half its height, the rest not yet shown.
    for (int32_t step = 1; step <= 2; ++step) {
        ASSERT_NE(scene->StepObj(step), nullptr);
        EXPECT_TRUE(scene->StepObj(step)->activeInHierarchy()) << step;
        EXPECT_EQ(Look(scene->StepObj(step)).GetFloat("_InstanceEnable"), 0.0f) << step;
    }
    engine::GameObject* third = scene->StepObj(3);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->activeInHierarchy());
    EXPECT_EQ(scene->GetCurBuildStepObj(), third);
    const IslandItemsGroupGreyCtr& colour = scene->StepColouring();
    EXPECT_FLOAT_EQ(colour.CurProgressView(), 0.5f);
    EXPECT_EQ(Look(third).GetFloat("_InstanceEnable"), 1.0f);
    EXPECT_NEAR(Look(third).GetFloat("_InstanceValue"), (colour.WorldZMin() + colour.WorldZMax()) / 2.0f, 1e-4f);
    for (int32_t step = 4; step <= 6; ++step) EXPECT_FALSE(scene->StepObj(step)->activeSelf()) << step;
    EXPECT_EQ(Page()->IslandHome().IslandOpenState(), IslandEnterState::Closed);
    EXPECT_FLOAT_EQ(CameraSize(), IslandConst::SmallIslandCameraSize());
    EXPECT_FALSE(Page()->islandHomeView->leftArrowBtn->gameObject()->activeSelf());
    EXPECT_TRUE(Page()->islandHomeView->rightArrowBtn->gameObject()->activeSelf());

    // Island 2 is not on the device: a swipe on shows the closing placeholder, and back.
    Swipe(-160.0f);
    EXPECT_EQ(map.CurSceneID, IslandConst::DefaultSceneID);
    ASSERT_NE(map.CurShowingIsland, nullptr);
    EXPECT_NE(map.CurShowingIsland, scene);
    // The scene being built waits parked, hidden, with its step states.
    EXPECT_EQ(map.GetCurSceneManager(), scene);
    EXPECT_FALSE(sceneObj->activeSelf());
    EXPECT_EQ(sceneObj->transform()->parent(), Island().MapView()->poolTrans.Get());
    EXPECT_TRUE(Page()->islandHomeView->leftArrowBtn->gameObject()->activeSelf());
    EXPECT_FALSE(Page()->islandHomeView->rightArrowBtn->gameObject()->activeSelf());
    Swipe(160.0f);
    EXPECT_EQ(map.CurSceneID, 1);
    // The same scene object came back: nothing was loaded or made again.
    EXPECT_EQ(map.CurShowingIsland, scene);
    ASSERT_TRUE(sceneObj);
    EXPECT_EQ(scene->SceneObj(), sceneObj.Get());
    EXPECT_TRUE(sceneObj->activeInHierarchy());
    EXPECT_EQ(scene->GetCurBuildStepObj(), third);
    for (const IslandMapNode& node : map.Nodes()) {
        if (&node != &*std::next(map.Nodes().begin())) {
            EXPECT_EQ(node.SceneItemManager, nullptr);
        }
    }

    // A tap on the island zooms from the play-mode size to the build-mode size.
    const float before = CameraSize();
    Tap(Page()->islandHomeView->openIslandEnterStateArea->gameObject());
    EXPECT_EQ(Page()->IslandHome().IslandOpenState(), IslandEnterState::Open);
    Frames(3);
    const float during = CameraSize();
    EXPECT_LT(during, before);
    EXPECT_GT(during, IslandConst::BigIslandCameraSize());
    Frames(static_cast<int>(IslandConst::ChangeBigIslandSizeAniTime() * 60) + 40);
    EXPECT_FLOAT_EQ(CameraSize(), IslandConst::BigIslandCameraSize());
    EXPECT_FALSE(Page()->m_PlayBtn->gameObject()->activeSelf());
    EXPECT_TRUE(Page()->islandHomeView->closeIslandEnterStateBtn->gameObject()->activeSelf());
    EXPECT_TRUE(Page()->islandHomeView->buildBtn->gameObject()->activeSelf());

    // Out of build mode, Play leaves for the level with the carousel emptied.
    Tap(Page()->islandHomeView->closeIslandEnterStateBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return !Page()->islandHomeView->closeIslandEnterStateBtn->gameObject()->activeSelf(); }));
    EXPECT_TRUE(Page()->m_PlayBtn->gameObject()->activeSelf());
    EXPECT_FALSE(Page()->islandHomeView->buildBtn->gameObject()->activeSelf());
    ASSERT_TRUE(WaitUnblocked());
    Tap(Page()->m_PlayBtn->gameObject());
    GamePanel* panel = nullptr;
    ASSERT_TRUE(FramesUntil([&panel] {
        panel = Settled(UIView::GamePanel) ? dynamic_cast<GamePanel*>(UIManager::Instance()->GetCached(UIView::GamePanel))
                                           : nullptr;
        return panel != nullptr;
    }));
    for (const IslandMapNode& node : map.Nodes()) EXPECT_EQ(node.SceneItemManager, nullptr);
    EXPECT_EQ(map.GetCurSceneManager(), nullptr);
    EXPECT_FALSE(sceneObj);
    EXPECT_FALSE(Island().MapView()->sceneTotalParent->gameObject()->activeSelf());

    // Win, then Home: straight back into build mode, without the zoom.
    ASSERT_TRUE(WaitUnblocked());
    CoreplayEventHub::Instance().Register(CoreplayEvent::GameWinPure, onWin_);
    PlayToAWin(*panel, 3);
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::WinPop); }));
    auto* pop = dynamic_cast<WinPop*>(UIManager::Instance()->GetCached(UIView::WinPop));
    ASSERT_NE(pop, nullptr);
    Frames(90);
    Tap(pop->m_HomeBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::HomePage); }));
    EXPECT_EQ(Page()->IslandHome().IslandOpenState(), IslandEnterState::Open);
    EXPECT_FLOAT_EQ(CameraSize(), IslandConst::BigIslandCameraSize());
    ASSERT_TRUE(FramesUntil([] { return Island().MapManager().CurShowingIsland != nullptr; }));
    EXPECT_EQ(Island().MapManager().CurSceneID, 1);
}

TEST_F(HomeIslandTest, WithoutBuildingCoinsATapStillOpensBuildModeAndASecondTapLeavesIt) {
    StartFromThreeLevelsAndAHalfPaidThirdStep(0);
    HomePage* page = Page();
    Tap(page->islandHomeView->openIslandEnterStateArea->gameObject());
    EXPECT_EQ(page->IslandHome().IslandOpenState(), IslandEnterState::Open);
    Frames(40);
    EXPECT_FALSE(page->islandHomeView->buildBtn->gameObject()->activeSelf());
    // With nothing to spend the island area stays, and a tap on it returns to play mode.
    EXPECT_TRUE(page->islandHomeView->openIslandEnterStateArea->gameObject()->activeSelf());
    Tap(page->islandHomeView->openIslandEnterStateArea->gameObject());
    EXPECT_EQ(page->IslandHome().IslandOpenState(), IslandEnterState::Closed);
}

class HomeIslandPicture : public HomeIslandTest, public ::testing::WithParamInterface<const char*> {
protected:
    HomeIslandPicture() {
        options_.render = RenderMode::Headless;
        options_.requireDrawing = true;
        options_.screenWidth = 270;
        options_.screenHeight = 480;
    }
};

TEST_P(HomeIslandPicture, TheHomePageShowsTheIslandWithTwoStepsBuiltAndTheThirdHalfColoured) {
    options_.lang = GetParam();
    StartFromThreeLevelsAndAHalfPaidThirdStep();
    Frames(30);
    engine::PixelData pixels;
    ASSERT_TRUE(app_->player().System<engine::RenderSystem>().ReadScreen(pixels));
    testsupport::ExpectPixels(std::string("home_island_") + GetParam(), pixels);
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeIslandPicture, ::testing::Values("en", "ar", "ja"));

} // namespace
} // namespace game
