/*
 * Builds prefabs from inline JSON and checks what the animation components and fields hold
 * afterwards. AnimationTypes::Register fills the type registry, Instantiate turns the JSON into
 * game objects, and a Player steps frames so that poses can be read back from the transforms. The
 * registry and the resource root are state outside the fixture, so it resets them between tests.
 * Bad input is judged by the captured log together with the objects that still come out.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Gradient.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"

namespace engine {
namespace {

// A component with authored curve and gradient fields, as effects and trails have.
class Flyer : public Behaviour {
public:
    AnimationCurve speedCurve;
    Gradient trail;
    const char* TypeName() const override { return "Flyer"; }
};

class AnimationTypesTest : public ::testing::Test {
protected:
    // The registry is emptied before Register so that it holds no types left over from elsewhere;
    // from then on a prefab can name Animator or Animation in its JSON.
    void SetUp() override {
        engine::Seam<TypeRegistry::State>::Reset();
        AnimationTypes::Register();
        Resources::SetRoot(HEXISLE_TESTDATA);
    }
    void TearDown() override {
        engine::Seam<Resources::State>::Reset();
        engine::Seam<TypeRegistry::State>::Reset();
    }
    Player player;
};

// Both components start on their own: nothing here calls Play before the first frames are checked.
TEST_F(AnimationTypesTest, PrefabsCarryAnimatorsAndAnimations) {
    const auto json = nlohmann::json::parse(R"({
      "name": "Mascot",
      "components": [
        {"type": "Animator", "fields": {"defaultState": "Grow", "speed": 2, "states": [
          {"name": "Grow", "clip": {"wrapMode": "ClampForever", "curves": [{"path": "", "type": "Transform",
            "property": "localScale.x", "curve": {"keys": [{"time": 0, "value": 1, "outTangent": 1},
                                                           {"time": 1, "value": 2, "inTangent": 1}]}}]}},
          {"name": "Pulse", "clip": "Pulse"}]}}
      ],
      "children": [
        {"name": "Badge"},
        {"name": "Lid", "components": [{"type": "Animation", "fields": {"clip": "Open", "wrapMode": "ClampForever",
          "clips": [{"name": "Open", "clip": {"curves": [{"path": "", "type": "Transform",
            "property": "localPosition.y", "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 4},
                                                              {"time": 0.5, "value": 2, "inTangent": 4}]}}]}}]}}]}
      ]})");
    Prefab prefab("Mascot", json);
    GameObject* root = Instantiate(&prefab);
    ASSERT_NE(root, nullptr);
    auto* animator = root->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->HasState(0, "Pulse"));
    EXPECT_EQ(animator->speed(), 2.0f);
    auto* lid = root->transform()->Find("Lid")->gameObject()->GetComponent<Animation>();
    ASSERT_NE(lid, nullptr);
    ASSERT_NE(lid->clip(), nullptr);
    EXPECT_EQ(lid->clip(), lid->GetClip("Open"));
    // One 0.25 s frame. The animator's speed of 2 takes Grow to 0.5 clip seconds, and its slope of
    // 1 gives 1 + 0.5 = 1.5. The lid has no speed in its JSON: slope 4 times 0.25 gives 1.0.
    player.StepFrames(1, 0.25);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(lid->transform()->localPosition().y, 1.0f);
    // Now 1.25 s in total, well past the lid clip's 0.5 s, so the value has to stay at the last
    // key.
    player.StepFrames(4, 0.25);
    EXPECT_FLOAT_EQ(lid->transform()->localPosition().y, 2.0f);
    EXPECT_TRUE(lid->isPlaying()); // held at its end by the component's wrap mode

    // The resource clip, at twice its speed: its curves reach the child "Badge".
    GameObject* badge = root->transform()->Find("Badge")->gameObject();
    // The two frames that follow put Pulse at 0.5 and then 1.0 clip seconds; the badge must be
    // active at the first and inactive at the second.
    animator->Play("Pulse");
    player.StepFrames(1, 0.25);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 2.0f);
    player.StepFrames(1, 0.25);
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(AnimationTypesTest, CurveAndGradientFieldsReadFromPrefabs) {
    testsupport::LogCapture log;
    // Has to come before Instantiate, because the JSON refers to the component and its fields by
    // the names given here.
    TypeRegistry::Register<Flyer>("Flyer")
        .Field("speedCurve", &Flyer::speedCurve)
        .Field("trail", &Flyer::trail);
    const auto json = nlohmann::json::parse(R"({"name": "Fx", "components": [{"type": "Flyer", "fields": {
        "speedCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]},
        "trail": {"colorKeys": [{"time": 0, "color": [1, 0, 0]}, {"time": 1, "color": [0, 0, 1]}],
                  "alphaKeys": [{"time": 0, "alpha": 1}, {"time": 1, "alpha": 0}]}}}],
      "children": [{"name": "Bad", "components": [{"type": "Flyer", "fields": {"speedCurve": {"keys": 7}}}]}]})");
    Prefab prefab("Fx", json);
    GameObject* root = Instantiate(&prefab);
    ASSERT_NE(root, nullptr);
    const auto* flyer = root->GetComponent<Flyer>();
    ASSERT_NE(flyer, nullptr);
    // Slope 1 from zero gives 0.5 halfway. Blue goes from 0 to 1 and alpha from 1 to 0, so both
    // are 0.5 there too.
    EXPECT_FLOAT_EQ(flyer->speedCurve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flyer->trail.Evaluate(0.5f).b, 0.5f);
    EXPECT_FLOAT_EQ(flyer->trail.Evaluate(0.5f).a, 0.5f);
    // The child's "keys" is the number 7. That is logged, yet the component is still created, with
    // its curve left without keys.
    EXPECT_TRUE(log.Contains("AnimationCurve field: \"keys\" must be an array"));
    EXPECT_EQ(root->transform()->Find("Bad")->gameObject()->GetComponent<Flyer>()->speedCurve.length(), 0);
}

// State A names a clip that does not exist, the second has no name, B gives its wrap mode as a
// number, and C has an empty clip. Just C is accepted: an empty clip object is valid, and a bad
// state does not stop those after it.
TEST_F(AnimationTypesTest, BadStatesAreSkippedWithAnError) {
    testsupport::LogCapture log;
    const auto json = nlohmann::json::parse(R"({"name": "Broken", "components": [
        {"type": "Animator", "fields": {"states": [{"name": "A", "clip": "NoSuchClip"}, {"clip": {}},
                                                   {"name": "B", "clip": {"wrapMode": 5}}, {"name": "C", "clip": {}}]}}]})");
    Prefab prefab("Broken", json);
    GameObject* root = Instantiate(&prefab);
    ASSERT_NE(root, nullptr);
    auto* animator = root->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(animator->HasState(0, "A"));
    EXPECT_FALSE(animator->HasState(0, "B"));
    EXPECT_TRUE(animator->HasState(0, "C"));
    EXPECT_TRUE(log.Contains("no animation clip at NoSuchClip"));
    // Three states are rejected, so three errors or more; the lower bound leaves room for further
    // messages from the same failures.
    EXPECT_GE(log.Errors(), 3);
}

} // namespace
} // namespace engine
