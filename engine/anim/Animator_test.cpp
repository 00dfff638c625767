/*
 * Steps an Animator in quarter-second frames and checks positions, state queries, events and
 * warnings. MoveClip moves x in a straight line, so expected positions can be worked out from the
 * time played, the speeds and the fade weight. Two small components play the part of game code:
 * one has a colour and a number to animate, the other records the events delivered to its object.
 * Registered animatable properties outlive a test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimatableProperties.h"
#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/IColorTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"

namespace engine {
namespace {

// `color` is reached through IColorTarget, while `glow` needs the accessors that a test registers
// for it.
class Swatch : public Behaviour, public IColorTarget {
public:
    glm::vec4 color{1.0f};
    float glow = 0.0f;
    glm::vec4 AnimatedColor() const override { return color; }
    void SetAnimatedColor(const glm::vec4& c) override { color = c; }
    const char* TypeName() const override { return "Swatch"; }
};

// Equal `from` and `to` give a constant clip, useful where the blend weight alone should show in
// the position.
std::unique_ptr<AnimationClip> MoveClip(const char* name, float from, float to, float length, WrapMode mode) {
    auto clip = std::make_unique<AnimationClip>(name);
    clip->SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0, from, length, to));
    clip->SetWrapMode(mode);
    return clip;
}

// A script that takes its object's clip events by function name.
class Footsteps : public Behaviour, public IAnimationEventReceiver {
public:
    std::vector<std::string> heard;
    // Name and parameter are joined, as in "Step:left", so one comparison covers both.
    void OnAnimationEvent(const AnimationEvent& e) override {
        heard.push_back(e.functionName + ":" + e.stringParameter);
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Seam<AnimatableProperties::State>::Reset(); }
    void Quarters(int32_t n) { player.StepFrames(n, 0.25); }
    float X() const { return root->transform()->localPosition().x; }

    Player player;
    GameObject* root = GameObject::Create("model");
    Animator* animator = root->AddComponent<Animator>();
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, PlaysStatesByNameWithSpeedAndQueries) {
    animator->AddState("Walk", MoveClip("walk", 0, 4, 1.0f, WrapMode::Loop));
    animator->AddState("Hit", MoveClip("hit", 10, 20, 2.0f, WrapMode::Once), 2.0f);
    EXPECT_TRUE(animator->HasState(0, "Walk"));
    EXPECT_FALSE(animator->HasState(0, "Run"));
    EXPECT_FALSE(animator->HasState(1, "Walk"));
    animator->Play("Walk");
    // Walk covers 4 units per second: 0.25 s gives 1, and 1.25 s wraps round to the same place.
    // The reported normalizedTime is not wrapped and reads 1.25.
    Quarters(1);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    Quarters(4);
    EXPECT_FLOAT_EQ(X(), 1.0f); // looped once
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Walk"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.25f);
    EXPECT_TRUE(info.loop);
    EXPECT_TRUE(animator->isPlaying());

    // Twice as fast: the 2 s clip lasts 1 s; it holds its end pose and stops playing.
    animator->Play("Hit");
    // A step of 0 moves no time but still writes the pose, so the start of Hit shows without a
    // frame.
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
    // 0.5 s at state speed 2 is 1.0 of the clip's 2 seconds: 10 + 5 = 15.
    Quarters(2);
    EXPECT_FLOAT_EQ(X(), 15.0f);
    // Animator speed 0.5 times state speed 2 is 1, so four frames add the remaining 1.0 s and land
    // exactly on the end, which no longer counts as playing.
    animator->SetSpeed(0.5f);
    Quarters(4);
    EXPECT_FLOAT_EQ(X(), 20.0f);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    // Half a pass is 1.0 clip second, hence 15 again.
    animator->Play("Hit", 0, 0.5f);
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(X(), 15.0f);
}

TEST_F(AnimatorTest, CrossFadeBlendsByWeight) {
    animator->AddState("A", MoveClip("a", 0, 0, 1.0f, WrapMode::Loop));
    animator->AddState("B", MoveClip("b", 8, 8, 2.0f, WrapMode::Loop));
    animator->Play("A");
    Quarters(1);
    // A quarter of B's 2 s length: a 0.5 s fade.
    animator->CrossFade("B", 0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    Quarters(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    // 0.25 s of the 0.5 s fade is weight 0.5 between A at 0 and B at 8.
    EXPECT_FLOAT_EQ(X(), 4.0f);
    auto current = animator->GetCurrentAnimatorClipInfo(0);
    auto next = animator->GetNextAnimatorClipInfo(0);
    ASSERT_EQ(current.size(), 1u);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_FLOAT_EQ(current[0].weight, 0.5f);
    EXPECT_FLOAT_EQ(next[0].weight, 0.5f);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("B"));
    Quarters(1);
    // The fade reaches weight 1 in this frame, so B shows alone and has already become the current
    // state.
    EXPECT_FLOAT_EQ(X(), 8.0f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).name.empty());

    // Given in seconds, so no clip length enters: after 0.25 s of 1 s, x is 8 * 0.75 = 6.
    animator->CrossFadeInFixedTime("A", 1.0f);
    Quarters(1);
    EXPECT_FLOAT_EQ(X(), 6.0f);
    Quarters(3);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // Fading to the state that plays alone changes nothing.
    animator->CrossFade("A", 0.5f);
    EXPECT_FALSE(animator->IsInTransition(0));
    Quarters(1);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPass) {
    auto clip = MoveClip("loop", 0, 1, 1.0f, WrapMode::Loop);
    clip->AddEvent({0.0f, "Begin"});
    clip->AddEvent({0.5f, "Step", "left"});
    animator->AddState("Loop", std::move(clip));
    animator->clipEvents().Add([this](const AnimationEvent& e) { events.push_back(e.functionName); });
    animator->Play("Loop");
    // Covers 0 to 0.25 including the starting point; otherwise Begin at 0 would be lost on the
    // first pass.
    Quarters(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Begin"}));
    // Ends exactly on 0.5. An event at the end of a frame belongs to that frame and must not come
    // again in the next.
    Quarters(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Begin", "Step"}));
    Quarters(1);
    EXPECT_EQ(events.size(), 2u);
    // One long frame across the end: the start of the next pass fires once.
    player.Step(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"Begin", "Step", "Begin"}));
    // Two seconds more, from 1.05 to 3.05: Step at 1.5 and 2.5, Begin at 2.0 and 3.0, four events
    // on top of the three.
    Quarters(8);
    EXPECT_EQ(events.size(), 7u);
}

TEST_F(AnimatorTest, ReceiversOnTheObjectTakeClipEventsWhileEnabled) {
    auto clip = MoveClip("walk", 0, 1, 1.0f, WrapMode::Loop);
    clip->AddEvent({0.5f, "Step", "left"});
    animator->AddState("Walk", std::move(clip));
    auto* feet = root->AddComponent<Footsteps>();
    // Sits on a different object from the animator, so it must hear nothing.
    auto* elsewhere = GameObject::Create("other")->AddComponent<Footsteps>();
    animator->Play("Walk");
    Quarters(2);
    EXPECT_EQ(feet->heard, (std::vector<std::string>{"Step:left"}));
    // The four frames after this pass 1.5 s, where Step is due again; the disabled receiver must
    // not hear it.
    feet->SetEnabled(false);
    Quarters(4);
    EXPECT_EQ(feet->heard.size(), 1u);
    EXPECT_TRUE(elsewhere->heard.empty());
}

TEST_F(AnimatorTest, DefaultStateColourActiveEnabledAndRegisteredProperties) {
    GameObject* badge = GameObject::Create("Badge", root->transform());
    auto* swatch = badge->AddComponent<Swatch>();
    // The accessors cast without a check, so the type name they are registered under has to match
    // the class.
    AnimatableProperties::Register(
        "Swatch", "glow", [](const Component& c) { return static_cast<const Swatch&>(c).glow; },
        [](Component& c, float v) { static_cast<Swatch&>(c).glow = v; });
    auto clip = std::make_unique<AnimationClip>("show");
    clip->SetCurve("Badge", "Swatch", "color.a", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("Badge", "Swatch", "glow", AnimationCurve::Linear(0, 0, 1, 2));
    clip->SetCurve("Badge", "Swatch", "enabled", AnimationCurve::Constant(0, 1, 0));
    // The infinite out tangent makes a step: the value stays 1 up to the key at 1 s instead of
    // sloping down, so the badge is active at 0.5 s and off at 1.0 s.
    clip->SetCurve("Badge", "GameObject", "active",
                   AnimationCurve({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 0)}));
    // No object called Missing exists; the curve has to be passed over while the others still
    // apply.
    clip->SetCurve("Missing", "Transform", "localPosition.x", AnimationCurve::Constant(0, 1, 9));
    GameObject* other = GameObject::Create("other");
    auto* second = other->AddComponent<Animator>();
    second->AddState("Show", std::move(clip));
    second->SetDefaultState("Show");
    // Curve paths start at the animator's own object, so the badge must hang under `other` before
    // the first frame for "Badge" to be found.
    badge->transform()->SetParent(other->transform(), false);
    Quarters(2);
    EXPECT_FLOAT_EQ(swatch->color.a, 0.5f);
    EXPECT_FLOAT_EQ(swatch->glow, 1.0f);
    EXPECT_FALSE(swatch->enabled());
    EXPECT_TRUE(badge->activeSelf());
    Quarters(2);
    EXPECT_FALSE(badge->activeSelf());
    // Alpha alone has a curve, so red must keep its value.
    EXPECT_EQ(swatch->color.r, 1.0f);

    // Switched off and on, it starts over from its default state.
    other->SetActive(false);
    // The time is checked with no frame in between: enabling alone puts it back to 0. One frame
    // later alpha is 0.25, as on a first pass.
    other->SetActive(true);
    EXPECT_FLOAT_EQ(second->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    Quarters(1);
    EXPECT_FLOAT_EQ(swatch->color.a, 0.25f);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersWarn) {
    testsupport::LogCapture log;
    animator->Play("Nope");
    animator->CrossFade("Nope", 0.1f);
    animator->Play("Nope", 2);
    // One warning per call: the third has both a bad layer and an unknown name but reports the
    // layer alone.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("has no state Nope"));
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).name.empty());
    // A frame with no state chosen has to pass without trouble.
    Quarters(1);
}

TEST_F(AnimatorTest, DisabledAnimatorsStandStill) {
    animator->AddState("Walk", MoveClip("walk", 0, 4, 1.0f, WrapMode::Loop));
    animator->Play("Walk");
    Quarters(1);
    animator->SetEnabled(false);
    Quarters(2);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    // With no default state set, playback resumes at 0.25 s instead of starting over, so one more
    // frame reaches 0.5 s and x = 2.
    animator->SetEnabled(true);
    Quarters(1);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    Destroy(root);
    // Steps once more after Destroy; an entry for the animator left in the animation system would
    // be used here.
    Quarters(1);
}

} // namespace
} // namespace engine
