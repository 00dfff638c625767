/*
 * Checks that prefab JSON reaches the render components and that a value which can't be read is
 * refused and reported. The fixture resets the shared type registry and registers the render types
 * before each test, then resets it again so that nothing carries over. Build turns JSON into a
 * prefab and an instance; the tests look at the components' values and count the errors caught by
 * a LogCapture, which has to exist before Build runs.
 */
#include "engine/render/RenderTypes.h"

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Volume.h"

namespace {

using namespace engine;

// The render module's own types, with nothing of the UI registered.
class RenderTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Seam<TypeRegistry::State>::Reset();
        RenderTypes::Register();
    }
    void TearDown() override { Seam<TypeRegistry::State>::Reset(); }

    // Goes through serialised bytes, so the prefab parser is exercised as well. EXPECT is used
    // because gtest's ASSERT macros return without a value and don't compile in a function that
    // returns one; callers assert on the null result instead.
    GameObject* Build(const nlohmann::json& j) {
        const std::string text = j.dump();
        std::string error;
        prefab_ = Prefab::FromBytes("Render.prefab", Bytes(text.begin(), text.end()), error);
        EXPECT_NE(prefab_, nullptr) << error;
        return prefab_ ? Instantiate(prefab_.get()) : nullptr;
    }

    Player player_;
    // Held by the fixture so that the prefab outlives Build; the next Build replaces it.
    std::unique_ptr<Prefab> prefab_;
};

// Several values differ on purpose from the defaults that the next test names: Point against
// Directional, SolidColor against Skybox, Off against On. A field that was silently skipped would
// therefore fail here.
TEST_F(RenderTypesTest, ASceneTemplateSetsTheFieldsOfEveryRenderType) {
    testsupport::LogCapture log;
    GameObject* root = Build(nlohmann::json::parse(R"({"name": "Scene", "children": [
        {"name": "Eye", "components": [{"type": "Camera", "fields": {
            "depth": 2, "orthographic": true, "orthographicSize": 7.5, "clearFlags": "SolidColor",
            "backgroundColor": "#FF0000", "antialiasing": "FastApproximate", "allowHDR": true}}]},
        {"name": "Sun", "components": [{"type": "Light", "fields": {
            "type": "Point", "intensity": 0.5, "color": [0, 1, 0, 1]}}]},
        {"name": "Hex", "components": [
            {"type": "MeshFilter", "fields": {"mesh": "HexPrism"}},
            {"type": "MeshRenderer", "fields": {"sortingOrder": 3, "shadowCastingMode": "Off",
                "materials": [{"shader": "Lit", "color": [1, 0.5, 0, 1]}]}}]},
        {"name": "Glow", "components": [{"type": "Volume", "fields": {
            "weight": 0.25, "bloom": {"intensity": 2, "threshold": 0.9}}}]}]})"));
    ASSERT_NE(root, nullptr);
    // No errors means that no field was refused; the checks below then show that the values
    // arrived.
    EXPECT_EQ(log.Errors(), 0);

    const Camera* eye = GameObject::Find("Scene/Eye")->GetComponent<Camera>();
    ASSERT_NE(eye, nullptr);
    EXPECT_FLOAT_EQ(eye->depth(), 2.0f);
    EXPECT_TRUE(eye->orthographic());
    EXPECT_FLOAT_EQ(eye->orthographicSize(), 7.5f);
    EXPECT_EQ(eye->clearFlags(), CameraClearFlags::SolidColor);
    // "#FF0000" gives red 255 / 255 = 1 and green 0.
    EXPECT_FLOAT_EQ(eye->backgroundColor().r, 1.0f);
    EXPECT_FLOAT_EQ(eye->backgroundColor().g, 0.0f);
    EXPECT_EQ(eye->antialiasing(), AntialiasingMode::FastApproximate);
    EXPECT_TRUE(eye->allowHDR());

    const Light* sun = GameObject::Find("Scene/Sun")->GetComponent<Light>();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->type(), LightType::Point);
    EXPECT_FLOAT_EQ(sun->intensity(), 0.5f);
    EXPECT_FLOAT_EQ(sun->color().g, 1.0f);

    GameObject* hex = GameObject::Find("Scene/Hex");
    ASSERT_NE(hex->GetComponent<MeshFilter>(), nullptr);
    EXPECT_NE(hex->GetComponent<MeshFilter>()->sharedMesh(), nullptr);
    const MeshRenderer* renderer = hex->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sortingOrder(), 3);
    EXPECT_EQ(renderer->shadowCastingMode(), ShadowCastingMode::Off);
    // Asserted, not just expected, since the next lines index element 0.
    ASSERT_EQ(renderer->sharedMaterials().size(), 1u);
    EXPECT_EQ(renderer->sharedMaterials()[0]->shader().name(), "Lit");
    EXPECT_FLOAT_EQ(renderer->sharedMaterials()[0]->color().g, 0.5f);

    Volume* glow = GameObject::Find("Scene/Glow")->GetComponent<Volume>();
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->weight, 0.25f);
    // Null here would mean that the bloom was refused, as in the last case of the next test.
    ASSERT_NE(glow->profile().TryGetBloom(), nullptr);
    EXPECT_FLOAT_EQ(glow->profile().TryGetBloom()->intensity, 2.0f);
    EXPECT_FLOAT_EQ(glow->profile().TryGetBloom()->threshold, 0.9f);
}

// Each case puts one bad value into an otherwise valid component, so exactly one error is due.
TEST_F(RenderTypesTest, AnUnreadableFieldIsRefusedWithAnErrorLineAndKeepsItsDefault) {
    struct Case {
        const char* name;
        const char* component; // the prefab component, one bad field in it
        std::function<bool(GameObject&)> keptDefault;
    };
    const Case cases[] = {
        {"unknown clear flags", R"({"type": "Camera", "fields": {"clearFlags": "Sideways"}})",
         [](GameObject& go) { return go.GetComponent<Camera>()->clearFlags() == CameraClearFlags::Skybox; }},
        {"unknown light type", R"({"type": "Light", "fields": {"type": "Laser"}})",
         [](GameObject& go) { return go.GetComponent<Light>()->type() == LightType::Directional; }},
        {"unknown mesh", R"({"type": "MeshFilter", "fields": {"mesh": "Teapot"}})",
         [](GameObject& go) { return go.GetComponent<MeshFilter>()->sharedMesh() == nullptr; }},
        {"materials not a list", R"({"type": "MeshRenderer", "fields": {"materials": {"shader": "Lit"}}})",
         [](GameObject& go) { return go.GetComponent<MeshRenderer>()->sharedMaterials().empty(); }},
        {"unknown shadow casting", R"({"type": "MeshRenderer", "fields": {"shadowCastingMode": "TwoSided"}})",
         [](GameObject& go) { return go.GetComponent<MeshRenderer>()->shadowCastingMode() == ShadowCastingMode::On; }},
        {"bloom intensity not a number",
         R"({"type": "Volume", "fields": {"bloom": {"intensity": "bright"}}})",
         [](GameObject& go) { return go.GetComponent<Volume>()->profile().TryGetBloom() == nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps the count below from adding up over the loop.
        testsupport::LogCapture log;
        // The double braces make an object with one key; array() makes sure that the single
        // component ends up in a list.
        nlohmann::json j = {{"name", "Bad"}};
        j["components"] = nlohmann::json::array({nlohmann::json::parse(c.component)});
        GameObject* go = Build(j);
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(c.keptDefault(*go));
        EXPECT_EQ(log.Errors(), 1);
        // Removes the instance before the next case builds another object named Bad.
        DestroyImmediate(go);
    }
}

} // namespace
