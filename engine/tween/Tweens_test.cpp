/*
 * Steps a Player by fixed times and checks the tween system from outside, through transforms,
 * completion counts and the number of active tweens. Most tests share a fixture with one object at
 * the origin and a counter that callbacks raise. Linear easing and quarter-second steps make the
 * values in between simple fractions of the way, compared with a tolerance, while end values are
 * mostly compared exactly. Two tests capture the log to see that errors are reported there instead
 * of reaching the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/IAlphaTarget.h"
#include "engine/anim/IColorTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/log/testing/LogCapture.h"

namespace engine {
namespace {

// A component with a colour and an alpha, as images and canvas groups have.
class Tint : public Behaviour, public IColorTarget, public IAlphaTarget {
public:
    glm::vec4 color{1.0f};
    float alpha = 1.0f;
    glm::vec4 AnimatedColor() const override { return color; }
    void SetAnimatedColor(const glm::vec4& c) override { color = c; }
    float AnimatedAlpha() const override { return alpha; }
    void SetAnimatedAlpha(float a) override { alpha = a; }
};

// Compares axis by axis, so a failure names the axis that is off.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-4f) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], eps) << "axis " << i;
}

// Stops its object's tweens when it goes, as views do when they are released.
class KillsOnDestroy : public Behaviour {
public:
    // Must be set before the object is destroyed, since OnDestroy writes through it without a
    // check.
    int32_t* killed = nullptr;
    void OnDestroy() override { *killed = Tweens::Kill(transform()); }
};

TEST(TweensTeardownTest, PlayerTeardownWithRunningTweensAndKillsFromOnDestroy) {
    int32_t killed = -1;
    {
        // The inner scope destroys the player while the tweens still run, with killed declared
        // outside so that OnDestroy can write to it.
        Player player;
        GameObject* go = GameObject::Create("view");
        go->AddComponent<KillsOnDestroy>()->killed = &killed;
        Tweens::Move(go->transform(), glm::vec3(1), 1.0f);
        auto seq = Tweens::CreateSequence();
        // This scale has the same transform as its target but belongs to the sequence, and the
        // kill below counts just the move.
        seq->Append(Tweens::Scale(go->transform(), 2.0f, 1.0f));
        player.Step(0.1);
    }
    // The world goes before the systems, so the kill still found the running move.
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

class TweensTest : public ::testing::Test {
protected:
    Player player;
    GameObject* go = GameObject::Create("mover");
    Transform* t = go->transform();
    int completes = 0;
};

TEST_F(TweensTest, MoveRunsItsDurationAndCompletesOnce) {
    Tweens::Move(t, glm::vec3(4, 0, 0), 1.0f)->SetEase(Ease::Linear).OnComplete([this] { ++completes; });
    EXPECT_TRUE(Tweens::IsTweening(t));
    player.Step(0.25);
    // A quarter of the way from 0 to 4 is x = 1; two more steps make it 3.
    ExpectVec(t->position(), glm::vec3(1, 0, 0));
    player.StepFrames(2, 0.25);
    ExpectVec(t->position(), glm::vec3(3, 0, 0));
    EXPECT_EQ(completes, 0);
    player.Step(0.25);
    EXPECT_EQ(t->position(), glm::vec3(4, 0, 0));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(Tweens::IsTweening(t));
    // Stepping on past the end shows that the callback does not fire again.
    player.StepFrames(5, 0.25);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweensTest, DelayedTweenReadsItsStartWhenItStarts) {
    auto tween = Tweens::LocalMoveY(t, 10.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetDelay(0.5f);
    player.Step(0.25);
    // Moved during the delay, so the tween must start from 6: 6 + (10 - 6) * 0.25 = 7. A start
    // read at creation would give 2.5 instead.
    t->SetLocalPosition(glm::vec3(0, 6, 0));
    EXPECT_FALSE(tween->IsStarted());
    player.StepFrames(2, 0.25); // the rest of the delay, then 0.25 s of motion from y = 6
    EXPECT_TRUE(tween->IsStarted());
    EXPECT_NEAR(t->localPosition().y, 7.0f, 1e-4f);
    player.StepFrames(3, 0.25);
    EXPECT_EQ(t->localPosition().y, 10.0f);
}

TEST_F(TweensTest, KillByTargetMidWayWithAndWithoutCompleting) {
    auto move = Tweens::Move(t, glm::vec3(8, 0, 0), 1.0f);
    move->SetEase(Ease::Linear).OnComplete([this] { ++completes; });
    player.StepFrames(2, 0.25);
    // A plain kill leaves the object where it is, halfway to 8, and skips OnComplete.
    EXPECT_EQ(Tweens::Kill(t), 1);
    EXPECT_FALSE(move->IsActive());
    ExpectVec(t->position(), glm::vec3(4, 0, 0));
    player.StepFrames(2, 0.25);
    ExpectVec(t->position(), glm::vec3(4, 0, 0));
    EXPECT_EQ(completes, 0);

    Tweens::Scale(t, 3.0f, 1.0f)->OnComplete([this] { ++completes; });
    Tweens::ScaleX(t, 5.0f, 2.0f);
    player.Step(0.25);
    EXPECT_EQ(Tweens::Kill(t, true), 2);
    // Both scales jump to their ends in the order they were made: the first sets (3, 3, 3), then
    // the second sets x to 5. The other order would leave x at 3.
    EXPECT_EQ(t->localScale(), glm::vec3(5, 3, 3));
    EXPECT_EQ(completes, 1);
    // Nothing is left to kill, so the count is 0 and the callback does not run a second time.
    EXPECT_EQ(Tweens::Kill(t, true), 0);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweensTest, LoopsRestartYoyoAndForever) {
    int steps = 0;
    Tweens::LocalMoveX(t, 2.0f, 0.5f)
        ->SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([this] { ++completes; });
    player.StepFrames(3, 0.25); // halfway through the second loop
    // 0.75 s is one whole 0.5 s loop plus half of the next, so x is halfway to 2 and one step has
    // completed.
    EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-4f);
    EXPECT_EQ(steps, 1);
    player.StepFrames(4, 0.25);
    EXPECT_EQ(t->localPosition().x, 2.0f);
    // OnStepComplete fires for the last loop too, alongside the single OnComplete.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);

    auto yoyo = Tweens::LocalMoveX(t, 4.0f, 1.0f);
    yoyo->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    player.StepFrames(5, 0.25);
    // The yoyo starts at 2, where the loops above ended. After 1.25 s it is a quarter of the way
    // back from 4: 4 - 2 * 0.25 = 3.5.
    EXPECT_NEAR(t->localPosition().x, 3.5f, 1e-4f);
    player.StepFrames(4, 0.25);
    EXPECT_EQ(t->localPosition().x, 2.0f); // back where it started
    EXPECT_FALSE(yoyo->IsActive());

    auto forever = Tweens::LocalMoveZ(t, 1.0f, 1.0f);
    // A loop count of -1 repeats without end, so OnComplete can come only from the explicit
    // Complete below.
    forever->SetEase(Ease::Linear).SetLoops(-1).OnComplete([this] { ++completes; });
    player.StepFrames(10, 0.25);
    EXPECT_NEAR(t->localPosition().z, 0.5f, 1e-4f);
    EXPECT_TRUE(forever->IsActive());
    // Completing an endless tween puts it on its end value and fires OnComplete once, which takes
    // the shared count from 1 to 2.
    forever->Complete();
    EXPECT_EQ(t->localPosition().z, 1.0f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweensTest, TimeScaleIndependentTweensUseRealTime) {
    auto scaled = Tweens::MoveX(t, 1.0f, 1.0f);
    scaled->SetEase(Ease::Linear);
    float value = 0.0f;
    Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetIgnoreTimeScale(true);
    player.time().timeScale = 0.0f;
    // At time scale 0 the scaled tween stands still, while the other moves by real time: 10 * 0.5
    // = 5.
    player.Step(0.5);
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    player.time().timeScale = 2.0f;
    player.Step(0.25);
    // At time scale 2, 0.25 s of real time is 0.5 s for the scaled tween but still 0.25 s for the
    // other.
    EXPECT_NEAR(t->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(TweensTest, DestroyedTargetEndsTheTweenWithoutItsCallback) {
    Tweens::Move(t, glm::vec3(1, 1, 1), 1.0f)->OnComplete([this] { ++completes; });
    player.Step(0.25);
    Destroy(go);
    player.Step(0.25);
    // Two more seconds go well past the tween's duration, so a late callback would show up here.
    player.StepFrames(8, 0.25);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, RotationModes) {
    // Beyond 360: one full negative turn about y, passing -90 and -180.
    Tweens::LocalRotate(t, glm::vec3(0, -360, 0), 1.0f, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    player.Step(0.25);
    // A quarter of -360 is -90 about y, which turns forward from +z to -x. Going the shortest way,
    // a full turn would not move the object at all.
    ExpectVec(t->forward(), glm::vec3(-1, 0, 0));
    player.Step(0.25);
    ExpectVec(t->forward(), glm::vec3(0, 0, -1));
    player.StepFrames(2, 0.25);
    ExpectVec(t->forward(), glm::vec3(0, 0, 1));

    // The shortest way to 270 is -90.
    Tweens::Rotate(t, glm::vec3(0, 270, 0), 1.0f)->SetEase(Ease::Linear);
    player.StepFrames(2, 0.25);
    // Halfway to -90 is -45, which puts forward between -x and +z.
    ExpectVec(t->forward(), glm::vec3(-std::sqrt(0.5f), 0, std::sqrt(0.5f)));
    player.StepFrames(2, 0.25);
    ExpectVec(t->forward(), glm::vec3(-1, 0, 0));

    // Added turns combine: two quarter turns about y at once make a half turn.
    t->SetLocalRotation(glm::quat(1, 0, 0, 0));
    Tweens::LocalRotate(t, glm::vec3(0, 90, 0), 1.0f, RotateMode::LocalAxisAdd);
    // Duration and easing differ from the first turn on purpose of the check: the sum must still
    // be 180 degrees once both have ended.
    Tweens::LocalRotate(t, glm::vec3(0, 90, 0), 0.5f, RotateMode::LocalAxisAdd)->SetEase(Ease::InCubic);
    player.StepFrames(4, 0.25);
    ExpectVec(t->forward(), glm::vec3(0, 0, -1));
}

TEST_F(TweensTest, FadeAndColourOfColourAndAlphaTargets) {
    auto* tint = go->AddComponent<Tint>();
    tint->color = glm::vec4(1, 0, 0, 1);
    // Tint is both kinds of target, so the cast chooses whether the colour's alpha or the separate
    // alpha is faded.
    Tweens::Fade(static_cast<IColorTarget*>(tint), 0.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::Fade(static_cast<IAlphaTarget*>(tint), 0.5f, 1.0f)->SetEase(Ease::Linear);
    player.StepFrames(2, 0.25);
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-5f);
    EXPECT_EQ(tint->color.r, 1.0f);
    EXPECT_NEAR(tint->alpha, 0.75f, 1e-5f);
    Tweens::Color(tint, glm::vec4(0, 1, 0, 1), 0.5f)->SetEase(Ease::Linear);
    player.StepFrames(2, 0.25);
    // The colour's fade to alpha 0 ends on the same frame as this tween. The tween made later
    // writes last, so alpha ends at 1.
    EXPECT_EQ(tint->color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(tint->alpha, 0.5f);
    EXPECT_FALSE(Tweens::IsTweening(tint));
}

TEST_F(TweensTest, CurveEasingAndRelativeValues) {
    // The curve rises to 2 halfway and comes back to 1: the tween overshoots its end and returns.
    const AnimationCurve curve({Keyframe(0, 0, 4, 4), Keyframe(0.5f, 2, 0, 0), Keyframe(1, 1, 0, 0)});
    Tweens::LocalMoveX(t, 10.0f, 1.0f)->SetEase(curve);
    player.StepFrames(2, 0.25);
    // The curve's value 2 is used as progress without clamping: 0 + 10 * 2 = 20.
    EXPECT_NEAR(t->localPosition().x, 20.0f, 1e-4f);
    player.StepFrames(2, 0.25);
    EXPECT_NEAR(t->localPosition().x, 10.0f, 1e-4f);

    // A relative end value is added to the start: 10 + 5 = 15.
    Tweens::LocalMoveX(t, 5.0f, 0.5f)->SetRelative();
    player.StepFrames(2, 0.25);
    EXPECT_EQ(t->localPosition().x, 15.0f);
}

TEST_F(TweensTest, TweensMadeInCallbacksStartNextFrameAndFailingCallbacksAreLogged) {
    testsupport::LogCapture log;
    Tweens::MoveX(t, 1.0f, 0.25f)->OnComplete([this] {
        // Made before the throw, so this tween outlives the failure of the callback that created
        // it.
        Tweens::MoveY(t, 1.0f, 0.25f)->SetEase(Ease::Linear);
        throw std::runtime_error("boom");
    });
    player.Step(0.25);
    EXPECT_EQ(t->position().x, 1.0f);
    // The new tween has not moved in the frame that made it, yet it already counts as active.
    EXPECT_EQ(t->position().y, 0.0f);
    EXPECT_TRUE(log.Contains("Tween callback failed: boom"));
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    player.Step(0.25);
    EXPECT_EQ(t->position().y, 1.0f);
}

TEST_F(TweensTest, TweensRunAfterAnimatorsInTheFrame) {
    // Made before any animator: the animators still pose first, and the tween reads and moves
    // the posed value.
    Tweens::LocalMoveX(t, 10.0f, 1.0f)->SetEase(Ease::Linear);
    auto clip = std::make_shared<AnimationClip>("hold");
    clip->SetCurve("", "Transform", "localPosition.x", AnimationCurve::Constant(0, 1, 5));
    auto* animator = go->AddComponent<Animator>();
    animator->AddState("Hold", clip);
    animator->Play("Hold");
    player.Step(0.25);
    // The animator sets x to 5 and the tween starts from there: 5 + (10 - 5) * 0.25 = 6.25. With
    // the tween first, the animator's 5 would overwrite its result.
    EXPECT_NEAR(t->localPosition().x, 6.25f, 1e-4f);
}

TEST_F(TweensTest, MissingTargetsAndZeroDurations) {
    testsupport::LogCapture log;
    // A missing target still yields a tween object, so chained calls work, but it is inactive and
    // its OnComplete does not run.
    auto dead = Tweens::Move(nullptr, glm::vec3(1), 1.0f);
    dead->SetEase(Ease::OutBack).OnComplete([this] { ++completes; });
    EXPECT_FALSE(dead->IsActive());
    EXPECT_TRUE(log.Contains("Move without a target"));
    // With no duration the tween reaches its end and completes in the first step, however short.
    Tweens::Scale(t, 2.0f, 0.0f)->OnComplete([this] { ++completes; });
    player.Step(0.016);
    EXPECT_EQ(t->localScale(), glm::vec3(2));
    EXPECT_EQ(completes, 1);
}

} // namespace
} // namespace engine
