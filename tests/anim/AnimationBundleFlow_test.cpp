/*
 * Builds a small content folder into an asset bundle, loads a popup prefab and a looping clip back
 * from it, and plays both on a stepped player. The fixture writes and builds the files and
 * registers the animation types; the test then instantiates the popup, gives its Animator the
 * loaded clip and checks values after quarter-second frames. A tween takes over the panel's scale
 * once the panel's own clip has stopped, while the Animator keeps turning the icon.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/tween/Tweens.h"
#include "tools/bundler/BundleBuilder.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the builder reads it.
    std::ofstream(path, std::ios::binary) << text;
}

// A popup template with its open clip inline, and a separate looping clip with an event, built
// into a real bundle the way content/ is.
class AnimationBundleFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs out of each other's folder.
        dir_ = fs::temp_directory_path() / ("hexisle_animflow_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        const fs::path content = dir_ / "content";
        Write(content / "_resources" / "AssetBundleSettings.asset", R"({"moduleInfo": []})");
        // Both tangents equal the slope, 360 degrees over 1 s, so the turn is linear: 90 degrees
        // at 0.25 s. The event sits at half a turn.
        Write(content / "ui" / "pop" / "Spin.anim", R"({"name": "Spin", "wrapMode": "Loop", "curves": [
            {"path": "Icon", "type": "Transform", "property": "localEulerAngles.z",
             "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 360}, {"time": 1, "value": 360, "inTangent": 360}]}}],
            "events": [{"time": 0.5, "function": "Half"}]})");
        // The clip's slope is 1 / 0.5 = 2, so it is linear too, and its empty path targets the
        // Panel that holds the Animation.
        Write(content / "ui" / "pop" / "Pop.prefab", R"({"name": "Pop", "children": [{"name": "Icon"},
            {"name": "Panel", "components": [{"type": "Animation", "fields": {"clip": "Open", "clips": [
              {"name": "Open", "clip": {"curves": [{"path": "", "type": "Transform", "property": "localScale.x",
                "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 0.5, "value": 1, "inTangent": 2}]}}]}}]}}]}],
            "components": [{"type": "Animator", "fields": {}}]})");
        tools::BundleBuilder builder({content.string(), (dir_ / "data").string(),
                                      (dir_ / "resources").string(), (dir_ / "server").string()});
        ASSERT_TRUE(builder.Build()) << builder.error();
        // Registration starts from a reset registry and has to come before the test loads the
        // prefab, whose components are named by type.
        engine::Seam<engine::TypeRegistry::State>::Reset();
        engine::AnimationTypes::Register();
    }
    void TearDown() override {
        engine::Seam<engine::TypeRegistry::State>::Reset();
        fs::remove_all(dir_);
    }

    engine::Player player;
    fs::path dir_;
};

TEST_F(AnimationBundleFlowTest, ClipsAndTemplatesFromABundlePlayBesideTweens) {
    auto bundle =
        engine::AssetBundle::LoadFromFile((dir_ / "data" / "local" / "ui" / "pop.ab").string(), 0, 12);
    ASSERT_TRUE(bundle);
    std::shared_ptr<engine::AnimationClip> spin = bundle->LoadAsset<engine::AnimationClip>("Spin.anim");
    ASSERT_TRUE(spin);
    EXPECT_TRUE(spin->isLooping());
    auto prefab = bundle->LoadAsset<engine::Prefab>("Pop.prefab");
    ASSERT_TRUE(prefab);

    engine::GameObject* pop = engine::Instantiate(prefab.get());
    ASSERT_NE(pop, nullptr);
    engine::Transform* panel = pop->transform()->Find("Panel");
    engine::Transform* icon = pop->transform()->Find("Icon");
    auto* animator = pop->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->AddState("Spin", spin);
    std::vector<std::string> events;
    animator->clipEvents().Add([&](const engine::AnimationEvent& e) { events.push_back(e.functionName); });
    animator->Play("Spin");
    animator->Update(0.0f);

    // The panel's open clip plays by itself; when it ends a tween fades the panel's scale away
    // and the spin goes on, its event once per turn.
    auto* open = panel->gameObject()->GetComponent<engine::Animation>();
    ASSERT_NE(open, nullptr);
    int closed = 0;
    player.StepFrames(1, 0.25);
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.5f);
    EXPECT_NEAR(icon->localEulerAngles().z, 90.0f, 1e-3f);
    player.StepFrames(1, 0.25);
    EXPECT_FALSE(open->isPlaying());
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
    // Started only after the clip has stopped, since both write localScale.x. Linear from 1 to 0
    // over 0.5 s gives 0.5 after one frame.
    engine::Tweens::ScaleX(panel, 0.0f, 0.5f)->SetEase(engine::Ease::Linear).OnComplete([&] { ++closed; });
    player.StepFrames(1, 0.25);
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.5f);
    player.StepFrames(5, 0.25);
    EXPECT_EQ(panel->localScale().x, 0.0f);
    EXPECT_EQ(closed, 1);
    // Eight frames of 0.25 s make 2 s, or two turns, so the event fires at 0.5 s and 1.5 s.
    EXPECT_EQ(events, (std::vector<std::string>{"Half", "Half"}));

    engine::Destroy(pop);
    player.StepFrames(1, 0.25);
    bundle->Unload(true);
}

} // namespace
