/*
 * Drives an Animation component in quarter-second frames and reads the result from the y scale of
 * its object. The clips start at scale 1 and run straight to a target, so each expected value
 * follows from the time played. Covered are playing by name, the default clip, wrap modes, events
 * and the pose that stays after a stop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"

namespace engine {
namespace {

// The scale runs in a straight line from 1 at time 0 to `to` at `length` seconds; the empty path
// targets the animated object itself.
std::unique_ptr<AnimationClip> ScaleClip(const char* name, float to, float length, WrapMode mode) {
    auto clip = std::make_unique<AnimationClip>(name);
    clip->SetCurve("", "Transform", "localScale.y", AnimationCurve::Linear(0, 1, length, to));
    clip->SetWrapMode(mode);
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    void Quarters(int32_t n) { player.StepFrames(n, 0.25); }
    float Y() const { return go->transform()->localScale().y; }

    // Declared first, so the player exists before the initialisers below create the object and its
    // component.
    Player player;
    GameObject* go = GameObject::Create("panel");
    Animation* anim = go->AddComponent<Animation>();
};

TEST_F(AnimationTest, PlaysByNameAndReportsClips) {
    anim->AddClip(ScaleClip("OpenClip", 3, 1.0f, WrapMode::Once), "Open");
    anim->AddClip(ScaleClip("CloseClip", 0, 0.5f, WrapMode::Once), "Close");
    EXPECT_EQ(anim->GetClipCount(), 2);
    ASSERT_NE(anim->GetClip("Open"), nullptr);
    EXPECT_FLOAT_EQ(anim->GetClip("Open")->length(), 1.0f);
    EXPECT_EQ(anim->GetClip("Missing"), nullptr);
    EXPECT_FALSE(anim->Play("Missing"));
    EXPECT_TRUE(anim->Play("Open"));
    EXPECT_TRUE(anim->IsPlaying("Open"));
    Quarters(2);
    EXPECT_FLOAT_EQ(Y(), 2.0f);
    // Played once: it ends on its last pose and stops.
    Quarters(3);
    EXPECT_FLOAT_EQ(Y(), 3.0f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->Play("Close"));
    Quarters(1);
    // Close runs from 1 to 0 in 0.5 s, so one frame leaves 0.5. Stop keeps that pose, as the check
    // two frames later shows.
    EXPECT_FLOAT_EQ(Y(), 0.5f);
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying("Close"));
    Quarters(2);
    EXPECT_FLOAT_EQ(Y(), 0.5f);
    anim->RemoveClip("Close");
    EXPECT_EQ(anim->GetClipCount(), 1);
    // The state goes by the name given to AddClip, while the clip keeps its own.
    EXPECT_EQ(anim->states()[0].name, "Open");
    EXPECT_EQ(anim->states()[0].clip->name(), "OpenClip");
}

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyAndOnPlay) {
    auto clip = ScaleClip("Idle", 2, 1.0f, WrapMode::Loop);
    // Taken before the move, since `clip` is null afterwards and SetClip needs the clip that was
    // added.
    AnimationClip* idle = clip.get();
    anim->AddClip(std::move(clip), "Idle");
    anim->SetClip(idle);
    Quarters(1); // Start plays the default clip
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(Y(), 1.25f);
    Quarters(4);
    // Four frames are one full 1 s pass, so the loop is back at the same pose.
    EXPECT_FLOAT_EQ(Y(), 1.25f);
    EXPECT_TRUE(anim->isPlaying());
    anim->Stop("Idle");
    EXPECT_TRUE(anim->Play());
    Quarters(2);
    // Play after Stop starts at 0, so two frames give 1 + 0.5. Carrying on from 0.25 s would give
    // 1.75.
    EXPECT_FLOAT_EQ(Y(), 1.5f);

    // Re-enabling plays it again from the start.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(anim->GetState("Idle")->normalizedTime(), 0.0f);
}

TEST_F(AnimationTest, EventsAndClampForever) {
    auto clip = ScaleClip("Hit", 5, 0.5f, WrapMode::ClampForever);
    clip->AddEvent({0.5f, "HitEnd"});
    anim->AddClip(std::move(clip), "Hit");
    std::vector<std::string> events;
    anim->clipEvents().Add([&](const AnimationEvent& e) { events.push_back(e.functionName); });
    anim->Play("Hit");
    Quarters(6);
    // Six frames are 1.5 s, so the clip is held for 1.0 s; the event at its very end must not be
    // raised again meanwhile.
    EXPECT_EQ(events, (std::vector<std::string>{"HitEnd"}));
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FLOAT_EQ(Y(), 5.0f);
    // Without a default clip Play() has nothing to play.
    EXPECT_FALSE(anim->Play());
}

} // namespace
} // namespace engine
