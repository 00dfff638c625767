/*
 * Drives the registered effect types end to end: look the type up by name, add its component, then
 * feed each JSON field to its setter. Make does this and gathers the names of refused fields, so
 * the tests can check the component's getters on one side and the refusals on the other.
 * Registration happens in SetUp and the registry state is reset in TearDown, so each test starts
 * from a fresh registration.
 */
#include "engine/render/EffectTypes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace {

using namespace engine;
using json = nlohmann::json;

// Resolves nothing: the fields under test do not refer to other objects, yet the setters'
// signature asks for a context.
class NoPrefab : public PrefabContext {
public:
    GameObject* ResolveObject(std::string_view) const override { return nullptr; }
    Component* ResolveComponent(std::string_view, std::string_view) const override { return nullptr; }
};

class EffectTypesTest : public ::testing::Test {
protected:
    void SetUp() override { EffectTypes::Register(); }
    void TearDown() override { engine::Seam<TypeRegistry::State>::Reset(); }

    // Adds the registered type and sets the fields; returns the fields that were refused.
    template <class T>
    T* Make(const std::string& type, const json& fields, std::vector<std::string>& refused) {
        const TypeRegistry::TypeInfo* info = TypeRegistry::Find(type);
        EXPECT_NE(info, nullptr) << type;
        // EXPECT_NE lets the test run on, so the null must be caught here before info is used.
        if (info == nullptr) return nullptr;
        Component* c = info->add(*GameObject::Create(type));
        for (const auto& [name, value] : fields.items()) {
            auto it = info->fields.find(name);
            // An unknown name counts as refused just like a bad value, so a misspelt field in a
            // test shows up.
            if (it == info->fields.end() || !it->second(*c, value, context_)) refused.push_back(name);
        }
        // Null when the registered component is not a T.
        return dynamic_cast<T*>(c);
    }

    Player player_;
    NoPrefab context_;
};

TEST_F(EffectTypesTest, ParticleSystemReadsRangesBurstsEnumsCurvesAndGradients) {
    std::vector<std::string> refused;
    auto* ps = Make<ParticleSystem>("ParticleSystem", json::parse(R"({
        "duration": 2, "loop": false, "startLifetime": [0.5, 1.5], "startSpeed": 3,
        "startColor": [1, 0.5, 0], "simulationSpace": "World", "shapeType": "Sphere",
        "bursts": [{"time": 0.2, "count": 12, "cycleCount": 2, "repeatInterval": 0.1}],
        "sizeOverLifetime": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
        "colorOverLifetime": {"colorKeys": [{"time": 0, "color": [1, 1, 1]}], "alphaKeys": [{"time": 1, "alpha": 0}]},
        "maxParticles": 50, "rateOverTime": 0})"),
                                    refused);
    ASSERT_NE(ps, nullptr);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(refused.empty()) << refused.front();
    EXPECT_FLOAT_EQ(ps->duration(), 2.0f);
    EXPECT_FALSE(ps->loop());
    EXPECT_EQ(ps->startLifetime(), ParticleRange(0.5f, 1.5f));
    EXPECT_EQ(ps->startSpeed(), ParticleRange(3.0f));
    // The three-number colour gets alpha 1.
    EXPECT_EQ(ps->startColor(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(ps->simulationSpace(), ParticleSystemSimulationSpace::World);
    EXPECT_EQ(ps->shapeType(), ParticleSystemShapeType::Sphere);
    // ASSERT, since the next lines index the list.
    ASSERT_EQ(ps->bursts().size(), 1u);
    EXPECT_EQ(ps->bursts()[0].count, 12);
    EXPECT_EQ(ps->bursts()[0].cycleCount, 2);
    EXPECT_TRUE(ps->sizeOverLifetimeEnabled());
    // The curve falls from 1 to 0, so a straight line gives 0.5 halfway; the margin leaves room
    // for another curve shape.
    EXPECT_NEAR(ps->sizeOverLifetime().Evaluate(0.5f), 0.5f, 0.2f);
    EXPECT_TRUE(ps->colorOverLifetimeEnabled());
    EXPECT_EQ(ps->maxParticles(), 50);
}

TEST_F(EffectTypesTest, BadValuesAreRefusedAndLeaveTheDefaults) {
    testsupport::LogCapture log;
    std::vector<std::string> refused;
    auto* ps = Make<ParticleSystem>("ParticleSystem", json::parse(R"({
        "startLifetime": [1, 2, 3], "simulationSpace": "Sideways", "startColor": "red",
        "bursts": [{"count": "many"}], "sizeOverLifetime": 4})"),
                                    refused);
    ASSERT_NE(ps, nullptr);
    // One refusal per field: three numbers for a range, an unknown enum name, a colour text of the
    // wrong length, a text as count, and a number where a curve belongs.
    EXPECT_EQ(refused.size(), 5u);
    EXPECT_EQ(ps->startLifetime(), ParticleRange(5.0f));
    EXPECT_EQ(ps->simulationSpace(), ParticleSystemSimulationSpace::Local);
    EXPECT_TRUE(ps->bursts().empty());
    // A sprite path may not leave the resources folder.
    refused.clear();
    // The path is turned down for its "..", before a file is opened.
    Make<SpriteRenderer>("SpriteRenderer", json::parse(R"({"sprite": "../../etc/passwd.png"})"), refused);
    EXPECT_EQ(refused, std::vector<std::string>{"sprite"});
}

TEST_F(EffectTypesTest, LinesTrailsAndRenderersReadTheirFields) {
    std::vector<std::string> refused;
    auto* line = Make<LineRenderer>("LineRenderer", json::parse(R"({
        "positions": [[0, 0, 0], [1, 2, 3]], "useWorldSpace": false, "loop": true,
        "startWidth": 0.5, "endWidth": 0.1, "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 0.5],
        "sortingOrder": 4})"),
                                    refused);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), glm::vec3(1, 2, 3));
    EXPECT_FALSE(line->useWorldSpace());
    EXPECT_TRUE(line->loop());
    // At 1, the far end, the width is endWidth.
    EXPECT_FLOAT_EQ(line->WidthAt(1.0f), 0.1f);
    EXPECT_NEAR(line->endColor().a, 0.5f, 1e-4f);
    EXPECT_EQ(line->sortingOrder(), 4);
    auto* trail = Make<TrailRenderer>("TrailRenderer", json::parse(R"({
        "time": 0.3, "minVertexDistance": 0.05, "emitting": false,
        "colorGradient": {"colorKeys": [{"time": 0, "color": [0, 1, 0]}], "alphaKeys": []}})"),
                                      refused);
    ASSERT_NE(trail, nullptr);
    // The list was not cleared after the line, so this covers both components; the empty alphaKeys
    // must be accepted too.
    EXPECT_TRUE(refused.empty());
    EXPECT_FLOAT_EQ(trail->time(), 0.3f);
    EXPECT_FALSE(trail->emitting());
    // The gradient's one colour key is green at time 0, which the start colour reads back.
    EXPECT_NEAR(trail->startColor().g, 1.0f, 1e-4f);
    auto* psr = Make<ParticleSystemRenderer>("ParticleSystemRenderer", json::parse(R"({"sortingOrder": 11})"),
                                             refused);
    ASSERT_NE(psr, nullptr);
    EXPECT_EQ(psr->sortingOrder(), 11);
}

TEST_F(EffectTypesTest, EffectRenderersTakeTheirMaterialsFromTheTemplate) {
    std::vector<std::string> refused;
    auto* psr = Make<ParticleSystemRenderer>("ParticleSystemRenderer", json::parse(R"({"materials": [
        {"shader": "Particles/Unlit", "name": "Glow", "color": "#1F95CC", "blend": "Additive",
         "renderQueue": 3100, "floats": {"_Soft": 0.25}, "mainTexture": "builtin:softdot"}]})"),
                                             refused);
    ASSERT_NE(psr, nullptr);
    EXPECT_TRUE(refused.empty());
    ASSERT_EQ(psr->sharedMaterials().size(), 1u);
    const auto& glow = *psr->sharedMaterial();
    EXPECT_EQ(glow.name(), "Glow");
    EXPECT_EQ(glow.shader().name(), "Particles/Unlit");
    EXPECT_EQ(glow.blend(), BlendMode::Additive);
    EXPECT_EQ(glow.renderQueue(), 3100);
    // 0xCC is 204, and 204 / 255 is 0.8.
    EXPECT_NEAR(glow.color().b, 0xCC / 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(glow.GetFloat("_Soft"), 0.25f);
    ASSERT_NE(glow.mainTexture(), nullptr);
    EXPECT_EQ(glow.mainTexture()->name(), "softdot");

    auto* trail = Make<TrailRenderer>("TrailRenderer", json::parse(R"({"materials": [
        {"shader": "Particles/Unlit"}, {"shader": "Unlit/Color", "color": [1, 0, 0]}]})"),
                                      refused);
    ASSERT_EQ(trail->sharedMaterials().size(), 2u);
    // The list keeps the JSON order.
    EXPECT_EQ(trail->sharedMaterials()[1]->shader().name(), "Unlit/Color");

    // A list with one bad entry leaves the renderer's own default material in place.
    const auto before = psr->sharedMaterial();
    // In turn: an unknown blend name, no shader, a colour that is not hexadecimal, an object
    // instead of a list, and a texture path that leaves its folder.
    for (const char* bad : {R"([{"shader": "Lit", "blend": "Glow"}])", R"([{"color": "#FFFFFF"}])",
                            R"([{"shader": "Lit", "color": "#12GG00"}])", R"({"shader": "Lit"})",
                            R"([{"shader": "Lit", "mainTexture": "../secret.png"}])"}) {
        refused.clear();
        // A new component each round, so an earlier round cannot have changed its default
        // material.
        auto* other = Make<ParticleSystemRenderer>("ParticleSystemRenderer",
                                                   json{{"materials", json::parse(bad)}}, refused);
        EXPECT_EQ(refused, std::vector<std::string>{"materials"}) << bad;
        ASSERT_EQ(other->sharedMaterials().size(), 1u) << bad;
        EXPECT_EQ(other->sharedMaterial()->name(), "Default-Particle") << bad;
    }
    // Compared by pointer: the refusals on other components did not touch this one's material.
    EXPECT_EQ(psr->sharedMaterial(), before);
}

} // namespace
