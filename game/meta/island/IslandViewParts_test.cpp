// The island view's small parts on their own: the input lock, the step states' names, the layer
// walks, the carousel's screen fitting, the animated models' sequence (its faults too), the
// backdrop's fitting and the home page's swipe rule.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Player.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/meta/home/HomeIslandDrag.h"
#include "game/meta/home/IslandHomeManager.h"
#include "game/meta/island/IslandAniModelHelper.h"
#include "game/meta/island/IslandBgAdapt.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandItemsGroupGreyCtr.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneItemManager.h"
#include "game/framework/time/TimerManager.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/meta/island/IslandInputBlocker.h"
#include "game/meta/island/IslandMapManager.h"
#include "game/meta/island/IslandStepAniUtil.h"
#include "game/meta/island/LayerUtil.h"

namespace game {
namespace {

using engine::GameObject;

TEST(IslandInputBlockerTest, EveryHoldNeedsItsOwnReleaseAndAReleaseBelowNoneKeepsNone) {
    testsupport::Forget<IslandInputBlocker>();
    IslandInputBlocker& lock = IslandInputBlocker::Instance();
    // A release with nothing held has to leave the count at zero. If it went to -1, the next hold
    // would only bring it back to 0 and lock nothing.
    lock.BlockInputIsland(false);
    EXPECT_EQ(lock.Holds(), 0);
    EXPECT_FALSE(lock.Locked());
    lock.BlockInputIsland(true);
    lock.BlockInputIsland(true);
    lock.BlockInputIsland(false);
    // Two holds less one release leave one, so the island is still locked.
    EXPECT_TRUE(lock.Locked());
    lock.BlockInputIsland(false);
    EXPECT_FALSE(lock.Locked());
    lock.BlockInputIsland(false);
    EXPECT_EQ(lock.Holds(), 0);
    testsupport::Forget<IslandInputBlocker>();
}

TEST(IslandStepAniUtilTest, EveryStateOutsideTheFourShownOnesReadsAsBuildIdle) {
    // The raw values are cast to the enum, so the list can hold ones such as -1 and 5. They share
    // the fallback name with 0 and 2, so a caller gets a state name to play for each value here.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "BuildIdle"}, {1, "Appear"}, {2, "BuildIdle"}, {3, "Complete"}, {4, "CompleteIdle"}, {5, "BuildIdle"}, {-1, "BuildIdle"}};
    for (const auto& [value, name] : cases)
        EXPECT_EQ(IslandStepAniUtil::GetAnimationName(static_cast<BuildStepState>(value)), name) << value;
}

class IslandPartsTest : public ::testing::Test {
protected:
    // Takes out the screen adapter a test may have put in the seam, so the next test does not
    // measure against that screen.
    ~IslandPartsTest() override { engine::Seam<ScreenAdapter::State>::Reset(); }
    engine::Player player;
};

TEST_F(IslandPartsTest, LockedOnlyHidesTheStepAndLeavesItsAnimatorAlone) {
    GameObject* step = GameObject::Create("Step1");
    GameObject* ani = GameObject::Create("Ani");
    ani->transform()->SetParent(step->transform(), false);
    auto* animator = ani->AddComponent<engine::Animator>();
    auto clip = std::make_shared<engine::AnimationClip>("Complete");
    clip->SetLength(0.5f);
    animator->AddState("Complete", clip);
    animator->AddState("BuildIdle", clip);
    // Locked is answered by switching the step object off. The animator has a Complete state it
    // could have gone to, which the check below rules out.
    IslandStepAniUtil::PlayStepAnimation(step, BuildStepState::Locked);
    EXPECT_FALSE(step->activeSelf());
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Complete"));
    // Locked left the step inactive, so it is switched on by hand before the next state is asked
    // for.
    step->SetActive(true);
    IslandStepAniUtil::PlayStepAnimation(step, BuildStepState::Complete);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Complete"));
    // The time is the length of the clip behind the state now shown, the 0.5 s set above.
    EXPECT_FLOAT_EQ(IslandStepAniUtil::GetCurrentStepAniTime(step, BuildStepState::Complete), 0.5f);
    // Asked for another state than the one shown: no length.
    EXPECT_EQ(IslandStepAniUtil::GetCurrentStepAniTime(step, BuildStepState::Appear), 0.0f);
}

TEST_F(IslandPartsTest, TheSceneLayerSparesTheWaterButNotWhatLiesBelowItNorTheRoot) {
    const int32_t water = engine::LayerMask::NameToLayer("Water");
    const int32_t item = engine::LayerMask::NameToLayer("SceneItem");
    GameObject* root = GameObject::Create("Scene");
    // The root is put on the water layer too, to show that the exception holds for what lies under
    // it and not for the root itself.
    root->SetLayer(water);
    GameObject* sea = GameObject::Create("Sea");
    sea->SetLayer(water);
    sea->transform()->SetParent(root->transform(), false);
    GameObject* boat = GameObject::Create("Boat");
    boat->transform()->SetParent(sea->transform(), false);
    LayerUtil::SetSceneLayer(root);
    EXPECT_EQ(root->layer(), item);
    EXPECT_EQ(sea->layer(), water);
    // The walk passes over the sea's own layer but still goes down into its children.
    EXPECT_EQ(boat->layer(), item);

    testsupport::LogCapture log;
    // An unknown layer name is logged and the walk changes nothing, so the root is still on the
    // layer set before.
    LayerUtil::ChangeLayer(root->transform(), "NoSuchLayer");
    EXPECT_TRUE(log.Contains("NoSuchLayer"));
    EXPECT_EQ(root->layer(), item);
    LayerUtil::SetDefaultLayer(root->transform());
    // The default layer makes no exception for water: the sea, spared by the scene layer, goes to
    // 0 here.
    EXPECT_EQ(sea->layer(), 0);
}

// The expected values follow the screen's height to width measured against 1920 to 1080, with 1 as
// the floor. For 1080x2400 that is 2.222 / 1.778 = 1.25; for 1440x1920 it would be 0.75, so 1 is
// kept. A width of zero or less gives 1 and no division.
TEST(IslandMapManagerScale, TallerScreensWidenTheCarouselAndAScreenWithoutWidthKeepsOne) {
    const struct {
        float w, h, scale;
    } cases[] = {{1080, 2400, 1.25f}, {1080, 1920, 1.0f}, {1920, 1080, 1.0f}, {1440, 1920, 1.0f}, {0, 1920, 1.0f}, {-5, 100, 1.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(IslandMapManager::CaculateScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(HomeIslandDragTest, OnlyAPressHeldPastTheMomentAndMovedPastTheStepIsASwipe) {
    struct Case {
        float seconds, dx;
        const char* what;
    };
    // The distance has to be more than 10: 10 is still a tap, 11 a swipe. A short press is a tap
    // however far it went, as with -200 in 0.05 s. A positive distance runs the first callback
    // given to Init, a negative one the second, and the rest the third.
    const Case cases[] = {{0.1f, 50, "tap"},   {0.5f, 10, "tap"},    {0.5f, -10, "tap"},  {0.05f, -200, "tap"},
                          {0.2f, 11, "left"}, {0.2f, -11, "right"}, {2.0f, 300, "left"}, {0.3f, 0, "tap"}};
    for (const Case& c : cases) {
        std::string got;
        GameObject* go = nullptr;
        // Each case has a player of its own, made before the area, so no object of one case is
        // left in the next.
        engine::Player player;
        go = GameObject::Create("Area");
        auto* drag = go->AddComponent<HomeIslandDrag>();
        drag->Init([&got] { got = "left"; }, [&got] { got = "right"; }, [&got] { got = "tap"; });
        drag->Release(c.seconds, c.dx);
        EXPECT_EQ(got, c.what) << c.seconds << " s, " << c.dx << " px";
    }
}

TEST(IslandHomeManagerLayout, ThePlayButtonAndTheSwitchFollowTheCanvasHeight) {
    // The heights show both ends of the range. 2340 and above is short by 0, 1920 and below by
    // 420, so 1500 gives the same places as 1920.
    const struct {
        float height, play, sw;
    } cases[] = {{1920, -201, -127}, {2340, -45, -97}, {2600, -45, -97}, {2130, -123, -112}, {1500, -201, -127}};
    for (const auto& c : cases) {
        // Worked through for 2130: it is 210 short of 2340, half of the 420, so the play button
        // stands at -78 - 45 = -123 and the switch at -15 - 97 = -112.
        const float d = IslandHomeManager::ShortBy(c.height);
        EXPECT_NEAR(d * -156.0f / 420.0f - 45.0f, c.play, 1e-3f) << c.height;
        EXPECT_NEAR(d * -30.0f / 420.0f - 97.0f, c.sw, 1e-3f) << c.height;
    }
}

TEST_F(IslandPartsTest, TheBackdropCoversTheCanvasAndARectWithoutAreaKeepsItsScale) {
    engine::Seam<ScreenAdapter::State>::Get().adapter = std::make_unique<ScreenAdapter>(
        ScreenAdapter::ScreenMetrics{1080.0f, 1920.0f, 160.0f, {0.0f, 0.0f, 1080.0f, 1920.0f}});
    GameObject* go = GameObject::Create("Bg");
    auto* rect = go->ReplaceTransform<engine::RectTransform>();
    auto* adapt = go->AddComponent<IslandBgAdapt>();
    adapt->bgRect = rect;
    // The 1080 by 1920 screen counts as 10.8 by 19.2 in the rect's units. A side of 0.16 therefore
    // needs a scale of 67.5 across and 120 up, each axis on its own, so that no edge of the canvas
    // is left bare.
    rect->SetSizeDelta({0.16f, 0.16f});
    adapt->Adapt();
    EXPECT_NEAR(rect->localScale().x, 10.8f / 0.16f, 1e-3f);
    EXPECT_NEAR(rect->localScale().y, 19.2f / 0.16f, 1e-3f);

    testsupport::LogCapture log;
    rect->SetLocalScale({2, 3, 1});
    // One side of zero is enough to refuse. The whole scale stays as it was, the axis that could
    // have been fitted included, and one error is logged in place of a division by zero.
    rect->SetSizeDelta({0.0f, 0.16f});
    adapt->Adapt();
    EXPECT_EQ(rect->localScale(), glm::vec3(2, 3, 1));
    EXPECT_EQ(log.Errors(), 1);
}

// An animated step part with the given states, each `length` seconds long.
class AniModelTest : public IslandPartsTest {
protected:
    ~AniModelTest() override { testsupport::Forget<CoroutineManager>(); }
    // Each call also points animator_ at the new model, so Passes reads the one made last. A test
    // with two models has to finish watching the first before it makes the second.
    IslandAniModelHelper* Model(std::initializer_list<const char*> states, float length = 0.5f) {
        GameObject* go = GameObject::Create("Mill");
        animator_ = go->AddComponent<engine::Animator>();
        for (const char* s : states) {
            auto clip = std::make_shared<engine::AnimationClip>(s);
            clip->SetLength(length);
            animator_->AddState(s, clip);
        }
        return go->AddComponent<IslandAniModelHelper>();
    }
    // The state shown at the start of each of the next passes.
    std::vector<std::string> Passes(int n, float length = 0.5f) {
        std::vector<std::string> shown;
        for (int i = 0; i < n; ++i) {
            shown.push_back(animator_->GetCurrentAnimatorStateInfo(0).name);
            // A clip of 0.5 s is 30 frames at 60 a second. The one frame more carries the pass
            // over the clip's end, so the next sample sees the state that follows.
            player.StepFrames(static_cast<int32_t>(length * 60.0f) + 1);
        }
        return shown;
    }
    engine::Animator* animator_ = nullptr;
};

TEST_F(AniModelTest, TheStatesPlayInTurnAndRoundAgainAndAGapStartsOverFromTheFirst) {
    IslandAniModelHelper* helper = Model({"Ani0", "Ani1", "Ani2"});
    helper->PlayAni(3, 2, {});
    // Seven passes are two full rounds of three and the start of a third, which shows that the
    // turn back to Ani0 happens more than once.
    EXPECT_EQ(Passes(7), (std::vector<std::string>{"Ani0", "Ani1", "Ani2", "Ani0", "Ani1", "Ani2", "Ani0"}));

    IslandAniModelHelper* gap = Model({"Ani0", "Ani2"});
    gap->PlayAni(3, 2, {});
    // After Ani0 the sequence looks for Ani1, does not find it and goes back to the start. Ani2
    // exists but is never reached, so the numbers of the states must run without a hole.
    EXPECT_EQ(Passes(4), (std::vector<std::string>{"Ani0", "Ani0", "Ani0", "Ani0"}));
    // The name is put together from the scene, the step and the index alone; this model has no
    // Ani1 and still gets a name for it.
    EXPECT_EQ(gap->GetSoundName(1), "scene3step2Ani1.ogg");
    EXPECT_EQ(gap->GetABKeyName(), "listisland/islandscene_3/music");
}

TEST_F(AniModelTest, AModelWithoutItsFirstStateLogsOnceAndStops) {
    IslandAniModelHelper* helper = Model({"Ani1"});
    testsupport::LogCapture log;
    helper->PlayAni(1, 1, {});
    // Several frames pass, yet the message comes once: the sequence gives up and does not try
    // again on the next frame.
    player.StepFrames(5);
    EXPECT_EQ(log.CountContaining("animodelhelper play ani error Mill Ani0"), 1);
    EXPECT_FALSE(helper->IsPlaying);
    EXPECT_FALSE(helper->Running());
}

TEST_F(AniModelTest, AStateTooShortToWaitForEndsTheSequenceInsteadOfReplayingEveryFrame) {
    // A clip of length zero leaves nothing to wait for between two plays. Without the stop the
    // single state would be started again on each of the 30 frames below.
    IslandAniModelHelper* helper = Model({"Ani0"}, 0.0f);
    testsupport::LogCapture log;
    helper->PlayAni(1, 1, {0});
    player.StepFrames(30);
    EXPECT_EQ(log.CountContaining("ani too short"), 1);
    EXPECT_FALSE(helper->Running());
}

TEST_F(AniModelTest, PlayingAgainReplacesTheRunningSequenceRatherThanAddingOne) {
    IslandAniModelHelper* helper = Model({"Ani0", "Ani1"});
    helper->PlayAni(1, 1, {});
    // Thirty-one frames carry the sequence just past the first clip, so the second PlayAni comes
    // in the middle of a round and has to begin again at Ani0.
    player.StepFrames(31);
    ASSERT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Ani1");
    helper->PlayAni(1, 1, {});
    // One sequence from the start: two would each switch the state on their own beat.
    EXPECT_EQ(Passes(4), (std::vector<std::string>{"Ani0", "Ani1", "Ani0", "Ani1"}));
}

TEST_F(AniModelTest, TheSequenceEndsWhenItsAnimatorGoesAndDisposeStopsIt) {
    IslandAniModelHelper* helper = Model({"Ani0", "Ani1"});
    helper->PlayAni(1, 1, {});
    // The reference shows that the helper outlives its animator. The sequence then has to end by
    // itself when it finds the animator gone, not because its owner was destroyed.
    engine::Ref<IslandAniModelHelper> held(helper);
    engine::DestroyImmediate(animator_);
    player.StepFrames(70);
    ASSERT_TRUE(held);
    EXPECT_FALSE(helper->Running());

    IslandAniModelHelper* other = Model({"Ani0", "Ani1"});
    other->PlayAni(1, 1, {});
    other->Dispose();
    EXPECT_FALSE(other->IsPlaying);
    EXPECT_FALSE(other->Running());
    // Seventy frames are more than two clips. A sequence still running would have reached Ani1 on
    // the way, and Ani0 again after 60 frames only by its own switching; Running is therefore
    // checked before this wait.
    player.StepFrames(70);
    EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Ani0");
}

// A scene model as the islands are authored: steps under "Ani", each with its animator and a
// box to colour, and the grey base; its step list built by hand, no bundle involved.
class SceneItemTest : public IslandPartsTest {
protected:
    // The scene tests work through these singletons. Dropping them after each test keeps a lock, a
    // timer or a configuration entry from reaching the next one.
    ~SceneItemTest() override {
        testsupport::Forget<IslandCtrl>();
        testsupport::Forget<IslandMgr>();
        testsupport::Forget<IslandConfigMgr>();
        testsupport::Forget<IslandInputBlocker>();
        testsupport::Forget<TimerManager>();
        testsupport::Forget<CoroutineManager>();
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static GameObject* Scene(int32_t steps) {
        GameObject* root = GameObject::Create("Scene");
        GameObject* ani = Child(root, "Ani");
        for (int32_t id = 1; id <= steps; ++id) {
            GameObject* step = Child(ani, "Step" + std::to_string(id));
            GameObject* model = Child(Child(step, "Ani"), "Hit");
            // The box is two high and raised by one, so it stands on the ground and spans 0 to 2.
            // The colouring test reads these two bounds back.
            model->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
            model->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Box({1.0f, 2.0f, 1.0f}));
            model->AddComponent<engine::MeshRenderer>();
            // The animator sits on the step's own "Ani" child, above the box, so each step can be
            // played apart from the others.
            auto* animator = model->transform()->parent()->gameObject()->AddComponent<engine::Animator>();
            for (const char* state : {"Appear", "BuildIdle", "Complete", "CompleteIdle"}) {
                auto clip = std::make_shared<engine::AnimationClip>(state);
                clip->SetLength(0.2f);
                animator->AddState(state, clip);
            }
        }
        Child(Child(root, "Static"), "Gray");
        return root;
    }
    // Steps authored with the ids given, in that order, the small hit only on the first.
    static std::shared_ptr<IslandSceneSO> StepList(std::initializer_list<int32_t> ids) {
        auto so = std::make_shared<IslandSceneSO>();
        so->sceneID = 7;
        so->canBuild = true;
        int32_t order = 0;
        for (const int32_t id : ids) {
            IslandStepConfig step;
            step.stepId = id;
            step.path = "Step" + std::to_string(id);
            // The assignment also moves the counter on. Ids {3, 1, 2} get the orders 10, 20 and
            // 30, and the next line marks the one with order 10, here step 3, as the small hit.
            step.order = order += 10;
            step.isSmallHit = order == 10;
            so->sceneStepList.push_back(step);
        }
        return so;
    }
};

TEST_F(SceneItemTest, ASceneWithoutItsStepListKeepsItsAuthoredLookAndIgnoresBuilding) {
    GameObject* scene = Scene(2);
    IslandSceneItemManager manager;
    // The null stands for a step list that could not be had. The scene is shown all the same, but
    // the manager counts as neither normal nor buildable.
    manager.Init(7, scene, nullptr, IslandSceneShowState::Locked);
    EXPECT_FALSE(manager.IsNormal());
    EXPECT_FALSE(manager.CanBuild());
    EXPECT_TRUE(scene->activeSelf());
    // Left as authored: no step hidden, none set up for building.
    EXPECT_TRUE(manager.StepObj(1) == nullptr && scene->transform()->Find("Ani/Step1")->gameObject()->activeSelf());
    // Without steps there is no next one to wait for, so the call must not take the input lock.
    manager.ChangeBuildItem(2);
    EXPECT_FALSE(IslandInputBlocker::Instance().Locked());
}

TEST_F(SceneItemTest, TheHitSizeIsLookedUpByTheStepsIdNotItsPlaceInTheList) {
    IslandSceneItemManager manager;
    // Step 3 comes first and has the small hit. A lookup that took the id for a place in the list
    // would give the answer of another step.
    manager.Init(7, Scene(3), StepList({3, 1, 2}), IslandSceneShowState::Locked);
    testsupport::LogCapture log;
    EXPECT_TRUE(manager.GetStepIsSmallHit(3));
    EXPECT_FALSE(manager.GetStepIsSmallHit(1));
    EXPECT_FALSE(manager.GetStepIsSmallHit(2));
    EXPECT_EQ(log.Errors(), 0);
    // Ids 0 and 4 are not in the list. Both are answered with false and log one error each, while
    // the known ids above log none.
    EXPECT_FALSE(manager.GetStepIsSmallHit(0));
    EXPECT_FALSE(manager.GetStepIsSmallHit(4));
    EXPECT_EQ(log.CountContaining("GetStepIsSmallHit error sceneID:7"), 2);
}

TEST_F(SceneItemTest, TheNextStepsTimerAlwaysGivesTheLockBackButShowsNothingOfAnotherScene) {
    IslandSceneItemManager manager;
    GameObject* first = Scene(2);
    manager.Init(7, first, StepList({1, 2}), IslandSceneShowState::Locked);
    // In a locked scene the second step starts hidden, so its showing later can only come from the
    // timer.
    ASSERT_FALSE(manager.StepObj(2)->activeSelf());
    // The change holds the input lock from here until the delay ends.
    manager.ChangeBuildItem(2);
    EXPECT_TRUE(IslandInputBlocker::Instance().Locked());
    // The scene goes and the pooled manager takes another one before the delay ends.
    manager.TryRealseObj();
    // The second scene has a step 2 as well. A timer that looked the step up by its id alone would
    // find this one and show it.
    GameObject* second = Scene(2);
    manager.Init(7, second, StepList({1, 2}), IslandSceneShowState::Locked);
    // The delay counted in frames at 60 a second, with five to spare.
    player.StepFrames(static_cast<int32_t>(IslandConst::CompleteSwichToNextDelay() * 60.0f) + 5);
    // The lock has to be given back even though the scene it was taken for is gone, or the island
    // would take no input from then on.
    EXPECT_FALSE(IslandInputBlocker::Instance().Locked());
    EXPECT_FALSE(manager.StepObj(2)->activeSelf());

    // On the same scene the step appears once the delay has passed.
    manager.ChangeBuildItem(2);
    player.StepFrames(static_cast<int32_t>(IslandConst::CompleteSwichToNextDelay() * 60.0f) + 5);
    EXPECT_FALSE(IslandInputBlocker::Instance().Locked());
    EXPECT_TRUE(manager.StepObj(2)->activeSelf());
    EXPECT_EQ(manager.GetCurBuildStepObj(), manager.StepObj(2));
}

TEST_F(SceneItemTest, AStepWithoutACostDrawsNoProgressInsteadOfDividingByNothing) {
    IslandItemConfig item;
    item.sceneId = 7;
    // The single step costs 0, so its progress would be 0 / 0 if the cost were not checked first.
    item.consumeList = {0};
    // The entry goes in before Init, which is given only the step and the scene id 7 and so
    // depends on the configuration for the cost.
    IslandConfigMgr::Instance().TotalReliableSceneDic[7] = item;
    GameObject* scene = Scene(1);
    IslandItemsGroupGreyCtr colour;
    IslandStepConfig step;
    step.stepId = 1;
    colour.Init(scene->transform()->Find("Ani/Step1")->gameObject(), step, 7);
    EXPECT_EQ(colour.CurProgressView(), 0.0f);
    engine::MaterialPropertyBlock block;
    scene->GetComponentsInChildren<engine::MeshRenderer>(false).front()->GetPropertyBlock(block);
    // The value handed to the shader is the box's lower bound, which is how no progress looks. A
    // NaN from the division would fail this comparison.
    EXPECT_FLOAT_EQ(block.GetFloat("_InstanceValue"), colour.WorldZMin());
    EXPECT_FLOAT_EQ(colour.WorldZMin(), 0.0f);
    EXPECT_FLOAT_EQ(colour.WorldZMax(), 2.0f);
}

} // namespace
} // namespace game
