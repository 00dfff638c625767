/*
 * Plays clips built in code, and a tween, on a small popup and checks the group's alpha, the
 * panel's position and the image's tint as frames are stepped. The fixture builds the popup and
 * offers a clip helper whose curves move those three together. One test plays such clips through
 * an Animation; the other cross-fades them in an Animator and then hands the alpha to a tween.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using engine::AnimationCurve;

// A popup as screens are built: a canvas group on the root, a panel with an image. Its "Open" clip
// fades the group in, slides the panel up and tints the image; "Close" goes back; without clips
// the screen fades its group with a tween instead.
class UiAnimationFlowTest : public ::testing::Test {
protected:
    UiAnimationFlowTest() {
        // Replaced before the panel is created, because the panel is parented to the transform the
        // root has at that moment.
        root->ReplaceTransform<engine::RectTransform>();
        group = root->AddComponent<engine::CanvasGroup>();
        engine::GameObject* panelObject = engine::GameObject::Create("Panel", root->transform());
        panel = panelObject->ReplaceTransform<engine::RectTransform>();
        image = panelObject->AddComponent<engine::Image>();
    }
    // The three curves run linearly over 0.5 s, with y = -100 * (1 - value). From 0 to 1, y goes
    // from -100 to 0; at 0.25 s alpha and green are 0.5 and y is -50.
    static std::shared_ptr<engine::AnimationClip> Clip(const char* name, float from, float to) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->SetCurve("", "CanvasGroup", "alpha", AnimationCurve::Linear(0, from, 0.5f, to));
        clip->SetCurve("Panel", "RectTransform", "anchoredPosition.y",
                       AnimationCurve::Linear(0, -100 * (1 - from), 0.5f, -100 * (1 - to)));
        clip->SetCurve("Panel", "Image", "color.g", AnimationCurve::Linear(0, from, 0.5f, to));
        return clip;
    }
    void Quarters(int32_t n) { player.StepFrames(n, 0.25); }

    engine::Player player;
    engine::GameObject* root = engine::GameObject::Create("Popup");
    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(UiAnimationFlowTest, OpenAndCloseClipsDriveGroupRectAndImage) {
    auto* animation = root->AddComponent<engine::Animation>();
    animation->AddClip(Clip("PopOpen", 0, 1), "Open");
    animation->AddClip(Clip("PopClose", 1, 0), "Close");
    ASSERT_TRUE(animation->Play("Open"));
    const float wait = animation->GetClip("Open")->length();
    EXPECT_FLOAT_EQ(wait, 0.5f);
    Quarters(1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);
    // Only color.g has a curve, so red keeps its 1.
    EXPECT_EQ(image->color().r, 1.0f);
    Quarters(1);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(panel->anchoredPosition().y, 0.0f);
    ASSERT_TRUE(animation->Play("Close"));
    Quarters(2);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(panel->anchoredPosition().y, -100.0f);
}

TEST_F(UiAnimationFlowTest, AnimatorCrossFadesBetweenUiStatesAndTweensFallBack) {
    auto* animator = root->AddComponent<engine::Animator>();
    // Equal start and end values make each clip a constant pose, so only the fade's weight moves
    // anything: half way, alpha is 0.5 and y is (0 - 100) / 2 = -50.
    animator->AddState("Shown", Clip("Shown", 1, 1));
    animator->AddState("Hidden", Clip("Hidden", 0, 0));
    animator->Play("Shown");
    // No time passes here, so the cross-fade below still has its full 0.5 s to run.
    animator->Update(0.0f);
    EXPECT_EQ(group->alpha(), 1.0f);
    animator->CrossFadeInFixedTime("Hidden", 0.5f);
    Quarters(1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -50.0f);
    Quarters(1);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));

    // With the animator off, the screen fades its group with a tween over 0.2 s.
    animator->SetEnabled(false);
    int shown = 0;
    engine::Tweens::Fade(group, 1.0f, 0.2f)->OnComplete([&] { ++shown; });
    // Twelve frames of 1/60 s add up to the tween's 0.2 s.
    player.StepFrames(12, 1.0 / 60.0);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(shown, 1);
}

} // namespace
