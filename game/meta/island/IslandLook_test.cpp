// The shipped islands as the island view draws them, from the bundles the build made of content/,
// on the software rasteriser: all grey, half-built (the step being paid coloured to mid-height),
// complete; the first island's unlock sweep half-way; the night island with bloom.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "engine/anim/AnimationTypes.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Volume.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/ui/UITypes.h"
#include "game/meta/island/IslandConfig.h"
#include "game/meta/island/IslandConst.h"
#include "game/meta/island/IslandSceneSO.h"

namespace game {
namespace {

using namespace engine;

// Every bundle of the islands is on the build's download server, the packed ones too.
std::shared_ptr<AssetBundle> ServerBundle(const std::string& key) {
    // The key lands between the server folder and the extension, so "listisland/islandscene_1/so"
    // is read from remote-server/remote/listisland/islandscene_1/so.ab under the build directory.
    return AssetBundle::LoadFromFile(std::string(HEXISLE_BINARY_DIR) + "/remote-server/remote/" + key + ".ab", 0, 12);
}

// Writes the four shader values on the renderers below the root, inactive children included, so a
// step's look is set whether or not it is showing. Each block is read back before it is changed,
// which keeps the other properties a renderer already carries.
void SetLook(GameObject* root, float enable, float value, float center, float distance) {
    MaterialPropertyBlock block;
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
        r->GetPropertyBlock(block);
        block.SetFloat("_InstanceEnable", enable);
        block.SetFloat("_InstanceValue", value);
        block.SetFloat("_Center", center);
        block.SetFloat("_normalizedDistance", distance);
        r->SetPropertyBlock(block);
    }
}

// The world heights a step's meshes span.
std::pair<float, float> HeightRange(GameObject* step) {
    // The limits start inverted so that the first mesh replaces both. A step without renderers
    // gives them back unchanged, with the low above the high, so the range means something only
    // for a step that has a mesh.
    float lo = std::numeric_limits<float>::max();
    float hi = -std::numeric_limits<float>::max();
    for (MeshRenderer* r : step->GetComponentsInChildren<MeshRenderer>(true)) {
        const Bounds b = r->bounds();
        lo = std::min(lo, b.min().y);
        hi = std::max(hi, b.max().y);
    }
    return {lo, hi};
}

// The fixture has a method of the same name that hides this type inside the class, which is why
// its parameter is spelled "enum Stage". Before "::" the lookup skips functions, so
// Stage::HalfBuilt still finds the enum.
enum class Stage { AllGrey, HalfBuilt, Complete, SweepHalfWay };

class IslandLookTest : public testsupport::RenderTest {
protected:
    // The screen size is chosen in the constructor because gtest builds the fixture before it
    // calls SetUp, so the size is known when the base class sets up.
    IslandLookTest() { UseScreenSize(540, 960); }
    void SetUp() override {
        testsupport::RenderTest::SetUp();
        UITypes::Register();
        AnimationTypes::Register();
    }
    void TearDown() override {
        // Either bundle is null when the test failed before Show loaded it.
        if (bundle_) bundle_->Unload(true);
        if (soBundle_) soBundle_->Unload(true);
        // The ambient light is global and Show changes it, so it is put back here, or the next
        // test would be lit by this island's day or night.
        RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1.0f});
        testsupport::RenderTest::TearDown();
    }

    // The island's scene and step list, a camera as the island view's (looking down on the front
    // of the island) and its light, by day or by night.
    GameObject* Show(int32_t sceneId) {
        const std::string id = std::to_string(sceneId);
        soBundle_ = ServerBundle("listisland/islandscene_" + id + "/so");
        bundle_ = ServerBundle("listisland/islandscene_" + id + "/scene");
        // The checks in here are EXPECTs because an ASSERT cannot be used in a function that
        // returns a value. Each is therefore followed by its own guard, and the callers must
        // assert that the returned scene is not null.
        EXPECT_TRUE(soBundle_ && bundle_) << sceneId;
        if (!soBundle_ || !bundle_) return nullptr;
        const auto soText = soBundle_->LoadAsset<TextAsset>(IslandConst::IslandSceneBuildSO);
        EXPECT_TRUE(soText);
        std::string error;
        so_ = IslandSceneSO::FromJson(soText ? soText->text() : "", error);
        EXPECT_TRUE(so_) << error;
        const auto prefab = bundle_->LoadAsset<Prefab>(IslandConst::IslandScenePrefab);
        EXPECT_TRUE(prefab);
        if (!prefab || !so_) return nullptr;
        GameObject* scene = Instantiate(prefab.get());

        const bool night = so_->isNight;
        GameObject* camGo = GameObject::Create("IslandCamera");
        camGo->transform()->SetPosition({0, 9.0f, 10.7f});
        // Pitched 40 degrees down from a height of 9, the centre ray travels about 9 / tan 40° =
        // 10.7 along the ground, which is the camera's z, so the view is centred close to the
        // origin.
        camGo->transform()->SetEulerAngles({40, 180, 0});
        auto* cam = camGo->AddComponent<Camera>();
        cam->SetOrthographic(true);
        // The build mode's size of the shipped animation asset.
        cam->SetOrthographicSize(9.6f);
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(night ? Color{0.11f, 0.14f, 0.28f, 1} : Color{0.62f, 0.84f, 0.95f, 1});
        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({50, 150, 0});
        auto* light = sun->AddComponent<Light>();
        light->SetColor(night ? Color{0.45f, 0.52f, 0.8f, 1} : Color{1.0f, 0.96f, 0.88f, 1});
        light->SetIntensity(night ? 0.35f : 0.5f);
        RenderSettings::SetAmbientLight(night ? Color{0.32f, 0.34f, 0.52f, 1} : Color{0.62f, 0.62f, 0.66f, 1});
        if (night) {
            // Bloom needs HDR as well as the volume; the night test below switches HDR off and
            // expects the intensity to fall to 0.
            render().pipeline().SetSupportsHDR(true);
            auto* volume = GameObject::Create("Post")->AddComponent<Volume>();
            volume->profile().bloom = Bloom{true, so_->intensityPostProcess, 1.0f, 0.7f};
        }
        return scene;
    }

    // The scene in one of its looks: the base grey or coloured, steps before `building` complete,
    // that one coloured to half its height, the later ones hidden (all shown grey when all grey).
    void Stage(GameObject* scene, enum Stage stage) {
        GameObject* base = scene->transform()->Find(IslandConst::IslandSceneCanGrayItems)->gameObject();
        const auto& steps = so_->sceneStepList;
        // With 7 steps, half-built gives 3: steps 0 to 2 are complete, step 3 is half coloured and
        // 4 to 6 are hidden. In the other stages the value is one past the last index, so no step
        // is taken for the one being built.
        const size_t building = stage == Stage::HalfBuilt ? steps.size() / 2 : steps.size();
        switch (stage) {
        case Stage::AllGrey: SetLook(base, 1, 0.64f, 1, 0); break;
        // The steps are all hidden in this stage, so the picture shows the sweep on the base
        // alone.
        case Stage::SweepHalfWay: SetLook(base, 1, 0.64f, 1, 2.3f); break;
        default: SetLook(base, 0, 0, 0, 0); break;
        }
        for (size_t i = 0; i < steps.size(); ++i) {
            Transform* t = scene->transform()->Find(std::string(IslandConst::IslandSceneBaseToBuild) + "/" + steps[i].path);
            // A failed ASSERT leaves only this method; the test that called it goes on to draw its
            // frames.
            ASSERT_NE(t, nullptr) << steps[i].path;
            GameObject* step = t->gameObject();
            step->SetActive(stage == Stage::AllGrey || (stage != Stage::SweepHalfWay && i <= building));
            if (stage == Stage::AllGrey) {
                // Grey starts above the given height, so a height of -100, far below the island,
                // leaves the whole step grey.
                SetLook(step, 1, -100.0f, 0, 0);
            } else if (i == building) {
                const auto [lo, hi] = HeightRange(step);
                // For a step spanning heights 1 to 3 the border is 1 + 0.5 * 2 = 2, with colour
                // below and grey above.
                SetLook(step, 1, lo + 0.5f * (hi - lo), 0, 0);
            } else {
                SetLook(step, 0, 0, 0, 0);
            }
        }
    }

    void Frames() {
        for (int i = 0; i < 3; ++i)
            player().Step(1.0 / 60.0);
    }

    // Show fills these three and TearDown unloads the bundles. The step list stays empty until its
    // JSON has parsed, so Stage may run only after Show returned a scene.
    std::shared_ptr<AssetBundle> bundle_;
    std::shared_ptr<AssetBundle> soBundle_;
    std::optional<IslandSceneSO> so_;
};

class IslandLookEveryIsland : public IslandLookTest, public ::testing::WithParamInterface<int32_t> {};

// One scene goes through all three stages. That works in any order because Stage sets the base's
// look and every step's visibility and look again each time, leaving nothing from the stage
// before.
TEST_P(IslandLookEveryIsland, GreyHalfBuiltAndComplete) {
    GameObject* scene = Show(GetParam());
    ASSERT_NE(scene, nullptr);
    const std::string name = "island" + std::to_string(GetParam());
    for (const auto& [stage, suffix] : {std::pair{Stage::AllGrey, "_grey"}, std::pair{Stage::HalfBuilt, "_half"},
                                        std::pair{Stage::Complete, "_complete"}}) {
        Stage(scene, stage);
        Frames();
        ExpectScreenshot(name + suffix);
    }
}

// The numbers are scene ids and also name the pictures, as in island3_half; five ids with three
// stages make fifteen screenshots.
INSTANTIATE_TEST_SUITE_P(Shipped, IslandLookEveryIsland, ::testing::Values(1, 2, 3, 4, 5));

TEST_F(IslandLookTest, UnlockSweepHalfWayColoursTheMiddleOfTheBase) {
    GameObject* scene = Show(1);
    ASSERT_NE(scene, nullptr);
    Stage(scene, Stage::SweepHalfWay);
    Frames();
    ExpectScreenshot("island1_sweep_half");
}

TEST_F(IslandLookTest, TheNightIslandsLightsBloomOnlyUnderHdr) {
    GameObject* scene = Show(4);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(so_->isNight);
    Stage(scene, Stage::Complete);
    Frames();
    EXPECT_FLOAT_EQ(render().lastFrame().passes[0].bloomIntensity, so_->intensityPostProcess);
    PixelData bloomed;
    ASSERT_TRUE(render().ReadScreen(bloomed));
    // The same scene is drawn again with HDR as the only setting changed, so the two captures can
    // be compared pixel by pixel.
    render().pipeline().SetSupportsHDR(false);
    Frames();
    EXPECT_FLOAT_EQ(render().lastFrame().passes[0].bloomIntensity, 0.0f);
    PixelData plain;
    ASSERT_TRUE(render().ReadScreen(plain));
    ASSERT_EQ(bloomed.rgba.size(), plain.rgba.size());
    // The windows, lamps and fire light the dark around them.
    int32_t lighter = 0;
    for (size_t i = 0; i + 3 < plain.rgba.size(); i += 4) {
        // Red and green are summed, with blue and alpha left out. A pixel going from 40 + 50 to 60
        // + 62 gains 32 and counts; a gain of exactly 24 does not. The difference is signed, so a
        // darker pixel is simply not counted.
        const int32_t gain = (bloomed.rgba[i] + bloomed.rgba[i + 1]) - (plain.rgba[i] + plain.rgba[i + 1]);
        if (gain > 24) ++lighter;
    }
    // The screen has 540 * 960 = 518,400 pixels, so the glow has to reach just under 0.08% of
    // them.
    EXPECT_GT(lighter, 400);
}

} // namespace
} // namespace game
