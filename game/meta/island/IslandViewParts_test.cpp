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
    lock.BlockInputIsland(false);
    EXPECT_EQ(lock.Holds(), 0);
    EXPECT_FALSE(lock.Locked());
    lock.BlockInputIsland(true);
    lock.BlockInputIsland(true);
    lock.BlockInputIsland(false);
    EXPECT_TRUE(lock.Locked());
    lock.BlockInputIsland(false);
    EXPECT_FALSE(lock.Locked());
    lock.BlockInputIsland(false);
    EXPECT_EQ(lock.Holds(), 0);
    testsupport::Forget<IslandInputBlocker>();
}

TEST(IslandStepAniUtilTest, EveryStateOutsideTheFourShownOnesReadsAsBuildIdle) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "BuildIdle"}, {1, "Appear"}, {2, "BuildIdle"}, {3, "Complete"}, {4, "CompleteIdle"}, {5, "BuildIdle"}, {-1, "BuildIdle"}};
    for (const auto& [value, name] : cases)
        EXPECT_EQ(IslandStepAniUtil::GetAnimationName(static_cast<BuildStepState>(value)), name) << value;
}

class IslandPartsTest : public ::testing::Test {
protected:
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
    IslandStepAniUtil::PlayStepAnimation(step, BuildStepState::Locked);
    EXPECT_FALSE(step->activeSelf());
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Complete"));
    step->SetActive(true);
    IslandStepAniUtil::PlayStepAnimation(step, BuildStepState::Complete);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Complete"));
    EXPECT_FLOAT_EQ(IslandStepAniUtil::GetCurrentStepAniTime(step, BuildStepState::Complete), 0.5f);
    // Asked for another state than the one shown: no length.
    EXPECT_EQ(IslandStepAniUtil::GetCurrentStepAniTime(step, BuildStepState::Appear), 0.0f);
}

TEST_F(IslandPartsTest, TheSceneLayerSparesTheWaterButNotWhatLiesBelowItNorTheRoot) {
    const int32_t water = engine::LayerMask::NameToLayer("Water");
    const int32_t item = engine::LayerMask::NameToLayer("SceneItem");
    GameObject* root = GameObject::Create("Scene");
    root->SetLayer(water);
    GameObject* sea = GameObject::Create("Sea");
    sea->SetLayer(water);
    sea->transform()->SetParent(root->transform(), false);
    GameObject* boat = GameObject::Create("Boat");
    boat->transform()->SetParent(sea->transform(), false);
    LayerUtil::SetSceneLayer(root);
    EXPECT_EQ(root->layer(), item);
    EXPECT_EQ(sea->layer(), water);
    EXPECT_EQ(boat->layer(), item);

    testsupport::LogCapture log;
    LayerUtil::ChangeLayer(root->transform(), "NoSuchLayer");
    EXPECT_TRUE(log.Contains("NoSuchLayer"));
    EXPECT_EQ(root->layer(), item);
    LayerUtil::SetDefaultLayer(root->transform());
    EXPECT_EQ(sea->layer(), 0);
}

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
    const Case cases[] = {{0.1f, 50, "tap"},   {0.5f, 10, "tap"},    {0.5f, -10, "tap"},  {0.05f, -200, "tap"},
                          {0.2f, 11, "left"}, {0.2f, -11, "right"}, {2.0f, 300, "left"}, {0.3f, 0, "tap"}};
    for (const Case& c : cases) {
        std::string got;
        GameObject* go = nullptr;
        engine::Player player;
        go = GameObject::Create("Area");
        auto* drag = go->AddComponent<HomeIslandDrag>();
        drag->Init([&got] { got = "left"; }, [&got] { got = "right"; }, [&got] { got = "tap"; });
        drag->Release(c.seconds, c.dx);
        EXPECT_EQ(got, c.what) << c.seconds << " s, " << c.dx << " px";
    }
}

TEST(IslandHomeManagerLayout, ThePlayButtonAndTheSwitchFollowTheCanvasHeight) {
    const struct {
        float height, play, sw;
    } cases[] = {{1920, -201, -127}, {2340, -45, -97}, {2600, -45, -97}, {2130, -123, -112}, {1500, -201, -127}};
    for (const auto& c : cases) {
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
    rect->SetSizeDelta({0.16f, 0.16f});
    adapt->Adapt();
    EXPECT_NEAR(rect->localScale().x, 10.8f / 0.16f, 1e-3f);
    EXPECT_NEAR(rect->localScale().y, 19.2f / 0.16f, 1e-3f);

    testsupport::LogCapture log;
    rect->SetLocalScale({2, 3, 1});
    rect->SetSizeDelta({0.0f, 0.16f});
    adapt->Adapt();
    EXPECT_EQ(rect->localScale(), glm::vec3(2, 3, 1));
    EXPECT_EQ(log.Errors(), 1);
}

// An animated step part with the given states, each `length` seconds long.
class AniModelTest : public IslandPartsTest {
protected:
    ~AniModelTest() override { testsupport::Forget<CoroutineManager>(); }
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
            player.StepFrames(static_cast<int32_t>(length * 60.0f) + 1);
        }
        return shown;
    }
    engine::Animator* animator_ = nullptr;
};

TEST_F(AniModelTest, TheStatesPlayInTurnAndRoundAgainAndAGapStartsOverFromTheFirst) {
    IslandAniModelHelper* helper = Model({"Ani0", "Ani1", "Ani2"});
    helper->PlayAni(3, 2, {});
    EXPECT_EQ(Passes(7), (std::vector<std::string>{"Ani0", "Ani1", "Ani2", "Ani0", "Ani1", "Ani2", "Ani0"}));

    IslandAniModelHelper* gap = Model({"Ani0", "Ani2"});
    gap->PlayAni(3, 2, {});
    EXPECT_EQ(Passes(4), (std::vector<std::string>{"Ani0", "Ani0", "Ani0", "Ani0"}));
    EXPECT_EQ(gap->GetSoundName(1), "scene3step2Ani1.ogg");
    EXPECT_EQ(gap->GetABKeyName(), "listisland/islandscene_3/music");
}

TEST_F(AniModelTest, AModelWithoutItsFirstStateLogsOnceAndStops) {
    IslandAniModelHelper* helper = Model({"Ani1"});
    testsupport::LogCapture log;
    helper->PlayAni(1, 1, {});
    player.StepFrames(5);
    EXPECT_EQ(log.CountContaining("animodelhelper play ani error Mill Ani0"), 1);
    EXPECT_FALSE(helper->IsPlaying);
    EXPECT_FALSE(helper->Running());
}

TEST_F(AniModelTest, AStateTooShortToWaitForEndsTheSequenceInsteadOfReplayingEveryFrame) {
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
    player.StepFrames(31);
    ASSERT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Ani1");
    helper->PlayAni(1, 1, {});
    // One sequence from the start: two would each switch the state on their own beat.
    EXPECT_EQ(Passes(4), (std::vector<std::string>{"Ani0", "Ani1", "Ani0", "Ani1"}));
}

TEST_F(AniModelTest, TheSequenceEndsWhenItsAnimatorGoesAndDisposeStopsIt) {
    IslandAniModelHelper* helper = Model({"Ani0", "Ani1"});
    helper->PlayAni(1, 1, {});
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
    player.StepFrames(70);
    EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Ani0");
}

} // namespace
} // namespace game
