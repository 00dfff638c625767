// The island view on real bundles: the controller building its scene parent (or staying
// unavailable without one), the carousel paging at the end of a chain with and without the
// closing placeholder and sliding in its parent's space wherever the view stands, and the home
// page's island half on it: the placeholder, the callbacks it leaves behind, build mode refused
// where there is nothing to build.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITypes.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/meta/home/IslandHomeManager.h"
#include "game/meta/island/IslandCameraScale.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandConst.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandInputBlocker.h"
#include "game/meta/island/IslandSceneItemManager.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/meta/island/IslandTypes.h"
#include "game/meta/island/IslandViews.h"
#include "game/meta/testing/IslandTestEnv.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/render/ShellRenderTypes.h"

namespace game {
namespace {

using engine::GameObject;
using testsupport::IslandTestEnv;

// The island view as the launch scene holds it, on the islands of the environment.
class IslandViewTest : public ::testing::Test {
protected:
    // The islands come in as a parameter so that a derived fixture can start the same view on
    // others; without one, the shipped islands are used.
    explicit IslandViewTest(std::unique_ptr<IslandTestEnv> islands = std::make_unique<IslandTestEnv>(IslandTestEnv::Shipped{}))
        : islands_(std::move(islands)) {}
    ~IslandViewTest() override {
        // The body runs before islands_ is destroyed, so the singletons go while the environment
        // they were started on still stands.
        testsupport::Forget<IslandCtrl>();
        testsupport::Forget<IslandSceneItemManagerPool>();
        testsupport::Forget<IslandInputBlocker>();
        testsupport::Forget<IslandCameraScale>();
        CameraRenderMgr::Reset();
        engine::Seam<ScreenAdapter::State>::Reset();
    }
    void SetUp() override {
        // The component types are registered before any island is loaded, because the prefabs in
        // the bundles are built from them.
        engine::UITypes::Register();
        engine::AnimationTypes::Register();
        ShellRenderTypes::Register();
        IslandTypes::Register();
        ASSERT_TRUE(islands_->inited());
        ASSERT_TRUE(islands_->StartIslands());
        engine::Seam<ScreenAdapter::State>::Get().adapter = std::make_unique<ScreenAdapter>(
            ScreenAdapter::ScreenMetrics{1080.0f, 1920.0f, 160.0f, {0.0f, 0.0f, 1080.0f, 1920.0f}});
        auto* camera = GameObject::Create("IslandCamera")->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The camera's scale is set up before the view starts, as the distance between the
        // platforms is worked out from its pixels per unit.
        IslandCameraScale::Instance().InitScale(camera);
        CameraRenderMgr::Instance().Initialize(nullptr, nullptr, camera, nullptr);
        total_ = GameObject::Create("IslandTotalView");
        auto* view = total_->AddComponent<IslandTotalView>();
        GameObject* scenePos = GameObject::Create("ScenePos", total_->transform());
        view->scenePos = scenePos->transform();
        view->islandCamera = camera;
    }
    bool InitializeView() {
        // The flag is shared, not a local: if the frames run out first, the coroutine is still
        // waiting and would later write to a variable that is gone. True means only that
        // Initialize has ended, which it also does when the view stays unavailable.
        auto done = std::make_shared<bool>(false);
        CoroutineManager::Instance()->StartCor(Run(total_, done));
        return islands_->env().FramesUntil([done] { return *done; });
    }
    // Both parameters are taken by value, so the coroutine keeps its own hold on the flag across
    // the wait.
    static engine::Routine Run(GameObject* total, std::shared_ptr<bool> done) {
        co_await IslandCtrl::Instance().Initialize(total);
        *done = true;
    }
    IslandMapManager& Map() { return IslandCtrl::Instance().MapManager(); }
    // Shows the island as the home page does and waits until the focus scene is placed.
    bool Show() {
        // Shared for the same reason as in InitializeView: the map may call back after this method
        // has given up waiting.
        auto placed = std::make_shared<bool>(false);
        Map().LoadScene([placed] { *placed = true; });
        return islands_->env().FramesUntil([placed] { return *placed; });
    }
    // Until a move has loaded, slid and let go of the sides.
    bool Settle() {
        engine::Transform* content = IslandCtrl::Instance().MapView()->moveContent.Get();
        // The end of the tween alone would not do, since nothing slides yet while a scene is still
        // loading. The first and last nodes must have given up their managers too; the middle one
        // keeps the scene in view.
        return islands_->StepUntil([this, content] {
            return !engine::Tweens::IsTweening(content) && Map().Nodes().front().SceneItemManager == nullptr &&
                   Map().Nodes().back().SceneItemManager == nullptr;
        });
    }

    std::unique_ptr<IslandTestEnv> islands_;
    GameObject* total_ = nullptr;
};

TEST_F(IslandViewTest, TheControllerBuildsItsSceneParentUnderTheTotalViewOnTheIslandLayer) {
    ASSERT_TRUE(InitializeView());
    IslandCtrl& island = IslandCtrl::Instance();
    ASSERT_TRUE(island.Available());
    ASSERT_NE(island.MapView(), nullptr);
    EXPECT_EQ(island.SceneParent()->transform()->parent(), total_->GetComponent<IslandTotalView>()->scenePos.Get());
    EXPECT_EQ(island.SceneParent()->layer(), engine::LayerMask::NameToLayer("SceneItem"));
    // The step effect waits hidden; the platforms stand a screen's width apart.
    EXPECT_FALSE(island.MapView()->commonStepFinishFx->activeSelf());
    const float interval = Map().WorldPosInterval;
    // The screen's 1080 pixels are turned into world units by the camera's scale, so a neighbour
    // stands just outside the view.
    EXPECT_NEAR(interval, 1080.0f / IslandCameraScale::Instance().PixelsPerUnit(), 1e-3f);
    std::vector<float> xs;
    for (const IslandMapNode& node : Map().Nodes()) xs.push_back(node.SelfTrans->localPosition().x);
    // The nodes run from left to right with the middle one at zero, the order that the front and
    // back checks in Settle count on.
    EXPECT_EQ(xs, (std::vector<float>{-interval, 0.0f, interval}));
}

TEST_F(IslandViewTest, PastTheLastIslandOnTheDeviceThePlaceholderShowsOnlyWhereTheChainEndsWithIt) {
    ASSERT_TRUE(InitializeView());
    ASSERT_TRUE(Show());
    ASSERT_EQ(Map().CurSceneID, 1);
    // This is a reference to the list the carousel pages through, not a copy, so taking the last
    // entry off changes the chain at once.
    std::vector<IslandItemConfig>& chain = IslandConfigMgr::Instance().CurReliableSceneList;
    ASSERT_EQ(chain.back().sceneId, IslandConst::DefaultSceneID);
    const IslandItemConfig placeholder = chain.back();
    chain.pop_back();
    // A chain that does not end with the placeholder: nothing to page to.
    Map().OnClickRightBtn(false);
    EXPECT_EQ(Map().CurSceneID, 1);
    EXPECT_EQ(Map().CurSceneIndex, 0);
    // A refused move must not start the slide either, or the content would move away with nothing
    // behind it.
    EXPECT_FALSE(engine::Tweens::IsTweening(IslandCtrl::Instance().MapView()->moveContent.Get()));

    chain.push_back(placeholder);
    Map().OnClickRightBtn(false);
    EXPECT_EQ(Map().CurSceneID, IslandConst::DefaultSceneID);
    // The move goes from position 0 straight to the last entry, passing over islands in between
    // that are not on the device.
    EXPECT_EQ(Map().CurSceneIndex, static_cast<int32_t>(chain.size()) - 1);
    // The next click comes only after the slide has ended and the sides are free, so it meets a
    // carousel at rest.
    ASSERT_TRUE(Settle());
    // From the placeholder back to the last scene the map has shown.
    Map().OnClickLeftBtn();
    EXPECT_EQ(Map().CurSceneID, 1);
    ASSERT_TRUE(Settle());
    // No move past either end.
    Map().OnClickLeftBtn();
    EXPECT_EQ(Map().CurSceneIndex, 0);
}

TEST_F(IslandViewTest, TheSlideEndsWithTheContentAtItsParentsOriginWhereverTheViewStandsInTheWorld) {
    // The view is moved off the origin before it starts, so that local and world positions differ
    // in everything below.
    total_->transform()->SetPosition({100.0f, -30.0f, 5.0f});
    ASSERT_TRUE(InitializeView());
    ASSERT_TRUE(Show());
    engine::Transform* content = IslandCtrl::Instance().MapView()->moveContent.Get();
    Map().OnClickRightBtn(false);
    ASSERT_TRUE(Settle());
    // The local position is back at 0 while the world one is the view's 100. A slide aimed at the
    // world's origin would end with the content at -100 in its parent.
    EXPECT_NEAR(content->localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(content->position().x, 100.0f, 1e-3f);
    ASSERT_NE(Map().CurShowingIsland, nullptr);
    EXPECT_NEAR(Map().CurShowingIsland->SelfTrans()->position().x, 100.0f, 1e-3f);
    // The input lock holds the carousel still.
    IslandInputBlocker::Instance().BlockInputIsland(true);
    Map().OnClickLeftBtn();
    EXPECT_EQ(Map().CurSceneID, IslandConst::DefaultSceneID);
    // The lock counts its holds, so the one taken above is given back here.
    IslandInputBlocker::Instance().BlockInputIsland(false);
}

// The home page's island half on the shown island, its view built as the template has it.
class IslandHalfTest : public IslandViewTest {
protected:
    using IslandViewTest::IslandViewTest;
    IslandHomeView* HalfView() {
        GameObject* panel = GameObject::Create("Panel");
        auto* view = panel->AddComponent<IslandHomeView>();
        const auto button = [panel](const char* name) {
            return GameObject::Create(name, panel->transform())->AddComponent<ButtonCustomized>();
        };
        view->leftArrowBtn = button("LeftArrow");
        view->rightArrowBtn = button("RightArrow");
        view->closeIslandEnterStateBtn = button("ExitBuildButton");
        view->openIslandEnterStateArea = GameObject::Create("IslandArea", panel->transform())->AddComponent<HomeIslandDrag>();
        return view;
    }
};

TEST_F(IslandHalfTest, APositionOutsideTheChainShowsAsThePlaceholder) {
    ASSERT_TRUE(InitializeView());
    IslandHomeView* view = HalfView();
    IslandHomeManager half;
    half.Init(view, {});
    // Both -1 and 1000 lie outside the chain and must be caught before the list is read at that
    // position.
    half.OnSceneIndexChange(-1);
    EXPECT_FALSE(view->leftArrowBtn->gameObject()->activeSelf());
    EXPECT_FALSE(view->rightArrowBtn->gameObject()->activeSelf());
    half.OnSceneIndexChange(1000);
    EXPECT_FALSE(view->rightArrowBtn->gameObject()->activeSelf());
    // Position 1 has a neighbour on either side, so both arrows come back after having been
    // hidden.
    half.OnSceneIndexChange(1);
    EXPECT_TRUE(view->leftArrowBtn->gameObject()->activeSelf());
    EXPECT_TRUE(view->rightArrowBtn->gameObject()->activeSelf());
}

TEST_F(IslandHalfTest, AHalfThatGoesTakesEveryCallbackItLeftWithTheCarousel) {
    ASSERT_TRUE(InitializeView());
    // The count is compared with what it was before, not with zero, as others may be listening to
    // the carousel already.
    const size_t before = Map().OnIndexChange.Count();
    {
        IslandHomeManager half;
        half.Init(HalfView(), {});
        half.RegisterIslandAction();
        EXPECT_EQ(Map().OnIndexChange.Count(), before + 1);
        // The open state has a single callback and not a list of them, so it is checked for being
        // set or empty.
        EXPECT_TRUE(static_cast<bool>(Map().OnChangeIslandOpenState));
        half.Release();
        EXPECT_EQ(Map().OnIndexChange.Count(), before);
        EXPECT_FALSE(static_cast<bool>(Map().OnChangeIslandOpenState));
        // Registered once more and not released, so that only the destructor at the end of the
        // block is left to take the callbacks back.
        half.RegisterIslandAction();
    }
    // Gone without a word: the carousel is left with nothing that points at it.
    EXPECT_EQ(Map().OnIndexChange.Count(), before);
    EXPECT_FALSE(static_cast<bool>(Map().OnChangeIslandOpenState));
    // Showing the island now runs the carousel after the half has been destroyed; a callback left
    // behind would be called on a dead object.
    ASSERT_TRUE(Show());
}

// Islands whose first scene is only on the server: nothing unlocks, the placeholder is current.
std::unique_ptr<IslandTestEnv> NothingUnlocked(bool withSceneParent) {
    return std::make_unique<IslandTestEnv>(
        std::vector<testsupport::IslandTestScene>{{.id = 1, .packed = false}, {.id = 9999, .costs = {}}}, "{}",
        withSceneParent);
}

class PlaceholderHalfTest : public IslandHalfTest {
protected:
    PlaceholderHalfTest() : IslandHalfTest(NothingUnlocked(true)) {}
};

TEST_F(PlaceholderHalfTest, ATapOnThePlaceholderNeverOpensBuildMode) {
    ASSERT_TRUE(InitializeView());
    // The save itself names the placeholder as the current scene, before the map has shown
    // anything.
    ASSERT_EQ(IslandTestEnv::Save().CurSceneId(), IslandConst::DefaultSceneID);
    ASSERT_TRUE(Show());
    EXPECT_EQ(Map().CurSceneID, IslandConst::DefaultSceneID);
    IslandHomeManager half;
    half.Init(HalfView(), {});
    // The tap is sent straight to the handler, so the refusal is the handler's own and does not
    // rest on a hidden button.
    half.OnClickOpenIslandState();
    EXPECT_EQ(half.IslandOpenState(), IslandEnterState::Closed);
}

TEST_F(PlaceholderHalfTest, AnUnlockThatDidNotHappenShowsNoUnlockedIsland) {
    ASSERT_TRUE(InitializeView());
    IslandSceneResMgr& res = IslandSceneResMgr::Instance();
    // The bundles are fetched first, so that a missing download cannot be the reason the unlock
    // fails.
    res.DownLoadAllSceneRes(1);
    ASSERT_TRUE(islands_->StepUntil([&res] { return res.CheckAllSceneResExist(1); }));
    // The first island's bundles are here, but its unlock is refused (it left the configuration).
    IslandConfigMgr::Instance().TotalReliableSceneDic.erase(1);
    int32_t modeChanges = 0;
    Map().RegisterIslandOpenState([&modeChanges](IslandEnterState, bool, bool) { ++modeChanges; });
    bool ended = false;
    Map().LoadScene([&ended] { ended = true; });
    // The callback has run by the time LoadScene returns, even though no scene was placed; a
    // caller waiting for it is not left hanging.
    EXPECT_TRUE(ended);
    // The condition is never true, so this simply runs 30 frames and gives a late unlock effect or
    // mode change the time to show itself.
    islands_->env().FramesUntil([] { return false; }, 30);
    EXPECT_FALSE(IslandTestEnv::Mgr().CheckUnlockedScene(1));
    EXPECT_EQ(Map().MiddleNode().SceneItemManager, nullptr);
    EXPECT_EQ(Map().CurShowingIsland, nullptr);
    EXPECT_EQ(modeChanges, 0);
    EXPECT_FALSE(IslandCtrl::Instance().MapView()->islandUnlockFx->activeSelf());
    // An empty callback replaces the lambda, which holds a reference to a local of this test and
    // must not outlive it.
    Map().RegisterIslandOpenState({});
}

class NoSceneParentTest : public IslandViewTest {
protected:
    NoSceneParentTest() : IslandViewTest(NothingUnlocked(false)) {}
};

TEST_F(NoSceneParentTest, WithoutItsSceneParentTheViewEndsItsStartUnavailableAndTheHomeHalfGoesOnWithoutIt) {
    testsupport::LogCapture log;
    // The start has to come to its end even without the prefab; a wait that never ended would hold
    // up whoever started the view.
    ASSERT_TRUE(InitializeView());
    EXPECT_FALSE(IslandCtrl::Instance().Available());
    EXPECT_EQ(log.CountContaining("Load IslandSceneParent.prefab Fail"), 1);
    IslandHomeManager half;
    // With the view unavailable the half is given no view at all, so none of the calls below may
    // reach into it.
    half.Init(nullptr, {});
    bool shown = false;
    half.LoadScene([&shown] { shown = true; });
    // The caller is told at once that loading is done, so the home page can go on without an
    // island.
    EXPECT_TRUE(shown);
    half.OnClickOpenIslandState();
    half.OnClickRightArrow();
    half.EnterCoreplay();
    EXPECT_EQ(half.IslandOpenState(), IslandEnterState::Closed);
}

} // namespace
} // namespace game
