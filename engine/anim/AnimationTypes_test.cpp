#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

class AnimationTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::ResetForTests();
        AnimationTypes::Register();
        Resources::SetRoot(HEXISLE_TESTDATA);
    }
    void TearDown() override {
        Resources::ResetForTests();
        TypeRegistry::ResetForTests();
    }
    Player player;
};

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
    player.StepFrames(1, 0.25);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(lid->transform()->localPosition().y, 1.0f);
    player.StepFrames(4, 0.25);
    EXPECT_FLOAT_EQ(lid->transform()->localPosition().y, 2.0f);
    EXPECT_TRUE(lid->isPlaying()); // held at its end by the component's wrap mode

    // The resource clip, at twice its speed: its curves reach the child "Badge".
    GameObject* badge = root->transform()->Find("Badge")->gameObject();
    animator->Play("Pulse");
    player.StepFrames(1, 0.25);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 2.0f);
    player.StepFrames(1, 0.25);
    EXPECT_FALSE(badge->activeSelf());
}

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
    EXPECT_GE(log.Errors(), 3);
}

} // namespace
} // namespace engine
