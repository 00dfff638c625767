/*
 * Drives the shadow by stepping the player with fixed times and reads the two custom streams back
 * from the particle system. One fixture supplies long-lived pieces at chosen rotations; its tests
 * cover growth over time, the turn against rotation, counted starts and stops, running without
 * particles, and destruction while running. A last test builds the component from prefab JSON and
 * checks that its fields drive the same steps.
 */
#include "game/framework/ui/MutiPiecesShadowUtil.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/render/EffectTypes.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "game/framework/FrameworkComponentTypes.h"

namespace game {
namespace {

using engine::ParticleSystemCustomData;

// Pieces that neither move nor die while the test runs, one per rotation.
class MutiPiecesShadowUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("Pieces");
        system = go->AddComponent<engine::ParticleSystem>();
        go->AddComponent<engine::ParticleSystemRenderer>();
        system->SetPlayOnAwake(false);
        // This is also the room the first RefreshShadow reserves, checked below through the
        // capacity.
        system->SetMaxParticles(16);
        shadow = go->AddComponent<MutiPiecesShadowUtil>();
        // Fills pSystem from the same object, so the particle system has to be added before this.
        shadow->Reset();
    }
    void SetRotations(const std::vector<float>& degrees) {
        std::vector<engine::Particle> pieces;
        for (const float z : degrees) {
            engine::Particle p;
            // The tests step less than a second in total, so 100 s keeps the pieces alive.
            p.startLifetime = p.remainingLifetime = 100.0f;
            p.rotation = z;
            pieces.push_back(p);
        }
        system->SetParticles(pieces);
    }
    std::vector<glm::vec4> Stream(ParticleSystemCustomData stream) const {
        std::vector<glm::vec4> out;
        system->GetCustomParticleData(out, stream);
        return out;
    }

    engine::Player player;
    engine::ParticleSystem* system = nullptr;
    MutiPiecesShadowUtil* shadow = nullptr;
};

TEST_F(MutiPiecesShadowUtilTest, OffsetGrowsAndColourFadesToTheirEndsAndStay) {
    ASSERT_EQ(shadow->pSystem.Get(), system);
    SetRotations({0.0f});
    shadow->RefreshShadow();
    EXPECT_GE(shadow->particles.capacity(), 16u);
    struct Moment {
        double step;
        float radius;
        float alpha;
    };
    // The defaults: an offset of 0.1 reached in 0.2 s, alpha 0 to 0.3 in 0.4 s.
    for (const Moment& m : {Moment{0.1, 0.05f, 0.075f}, Moment{0.3, 0.1f, 0.3f}, Moment{0.5, 0.1f, 0.3f}}) {
        // After the first step the timer is at 0.1 s, half the stretch and a quarter of the fade;
        // after the second, at 0.4 s, both have reached their ends.
        player.Step(m.step);
        EXPECT_NEAR(shadow->curRadius, m.radius, 1e-6f) << shadow->timer;
        EXPECT_NEAR(shadow->curShadowColor.a, m.alpha, 1e-6f) << shadow->timer;
        EXPECT_EQ(shadow->count, 1);
        const glm::vec4 offset = Stream(ParticleSystemCustomData::Custom1)[0];
        EXPECT_NEAR(offset.x, 0.0f, 1e-6f);
        EXPECT_NEAR(offset.y, m.radius, 1e-6f);
        EXPECT_NEAR(Stream(ParticleSystemCustomData::Custom2)[0].a, m.alpha, 1e-6f);
    }
    // A refresh starts again from no shadow.
    shadow->Stop();
    shadow->RefreshShadow();
    player.Step(0.05);
    // 0.05 s is a quarter of the 0.2 s stretch, hence a quarter of 0.1; a timer not reset would
    // give the full 0.1.
    EXPECT_NEAR(shadow->curRadius, 0.025f, 1e-6f);
    shadow->Stop();
}

TEST_F(MutiPiecesShadowUtilTest, OffsetTurnsAgainstEachPiecesRotation) {
    SetRotations({0.0f, 90.0f, 180.0f, -90.0f});
    shadow->endRadius = 2.0f;
    shadow->startShadowColor = {0.2f, 0.4f, 0.6f, 0.0f};
    shadow->endShadowColor = {0.2f, 0.4f, 0.6f, 1.0f};
    shadow->RefreshShadow();
    // Two steps of 0.25 s pass both the 0.2 s stretch and the 0.4 s fade, so the end values are
    // expected.
    player.StepFrames(2, 0.25);
    const std::vector<glm::vec4> offsets = Stream(ParticleSystemCustomData::Custom1);
    // At 90 degrees the offset is 2 * sin(-90) = -2 across and 2 * cos(-90) = 0 up.
    const std::vector<glm::vec2> expected = {{0.0f, 2.0f}, {-2.0f, 0.0f}, {0.0f, -2.0f}, {2.0f, 0.0f}};
    ASSERT_EQ(offsets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(offsets[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(offsets[i].y, expected[i].y, 1e-5f) << i;
        EXPECT_EQ(offsets[i].z, 0.0f);
        EXPECT_EQ(offsets[i].w, 0.0f);
        const glm::vec4 color = Stream(ParticleSystemCustomData::Custom2)[i];
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(color[k], shadow->endShadowColor.ToVec4()[k], 1e-6f) << i;
    }
    shadow->Stop();
}

TEST_F(MutiPiecesShadowUtilTest, EachRefreshAddsAStepAndEachStopTakesOneAway) {
    SetRotations({0.0f});
    shadow->RefreshShadow();
    shadow->RefreshShadow();
    player.Step(0.05);
    // Two entries add 0.05 s each in the one frame.
    EXPECT_NEAR(shadow->timer, 0.1f, 1e-6f);
    shadow->Stop();
    player.Step(0.05);
    // The one entry left adds a single 0.05 s.
    EXPECT_NEAR(shadow->timer, 0.15f, 1e-6f);
    shadow->Stop();
    player.Step(0.05);
    EXPECT_NEAR(shadow->timer, 0.15f, 1e-6f);
    // One Stop more than there were refreshes; it finds no entry to remove.
    shadow->Stop();
}

TEST_F(MutiPiecesShadowUtilTest, WithoutParticlesItTimesButWritesNothing) {
    shadow->RefreshShadow();
    player.Step(0.1);
    EXPECT_EQ(shadow->count, 0);
    // The timer runs on without particles: 0.1 s of 0.2 s gives half of 0.1.
    EXPECT_NEAR(shadow->curRadius, 0.05f, 1e-6f);
    // Pieces that come later get the shadow of the moment.
    SetRotations({0.0f});
    player.Step(0.1);
    EXPECT_EQ(shadow->count, 1);
    EXPECT_NEAR(Stream(ParticleSystemCustomData::Custom1)[0].y, 0.1f, 1e-6f);
    shadow->Stop();
}

TEST_F(MutiPiecesShadowUtilTest, DestroyedWhileRunningItLeavesTheFrameSteps) {
    SetRotations({0.0f});
    shadow->RefreshShadow();
    // The second entry checks that destruction removes more than one.
    shadow->RefreshShadow();
    // Two entries bring the timer to 0.1 s, so the last offset written is 0.05.
    player.Step(0.05);
    engine::DestroyImmediate(shadow);
    // An entry left behind would still run on the destroyed component in these frames.
    player.StepFrames(3, 0.05);
    // The system itself goes on with the last shadow it was given.
    EXPECT_NEAR(Stream(ParticleSystemCustomData::Custom1)[0].y, 0.05f, 1e-6f);
}

TEST(MutiPiecesShadowUtilPrefab, EffectsSetTheShadowFromContent) {
    engine::Player player;
    // The type registry is reset here and again at the end, so that registrations do not carry
    // over between tests.
    engine::Seam<engine::TypeRegistry::State>::Reset();
    engine::EffectTypes::Register();
    FrameworkComponentTypes::Register();
    const std::string json = R"({"name": "Pieces", "components": [
        {"type": "ParticleSystem", "fields": {"playOnAwake": false, "maxParticles": 8}},
        {"type": "ParticleSystemRenderer"},
        {"type": "MutiPiecesShadowUtil", "fields": {"pSystem": "", "endRadius": 0.5,
          "startShadowColor": "#FF000000", "endShadowColor": [1, 0, 0, 0.8],
          "stretchTime": 1.0, "gradientTime": 2.0}}]})";
    std::string error;
    const auto prefab = engine::Prefab::FromBytes("Pieces", engine::Bytes(json.begin(), json.end()), error);
    ASSERT_TRUE(prefab) << error;
    engine::GameObject* go = engine::Instantiate(prefab.get());
    auto* shadow = go->GetComponent<MutiPiecesShadowUtil>();
    ASSERT_NE(shadow, nullptr);
    ASSERT_EQ(shadow->pSystem.Get(), go->GetComponent<engine::ParticleSystem>());
    shadow->RefreshShadow();
    player.Step(0.25);
    player.Step(0.25);
    // At 0.5 s the stretch of 1 s is half done, giving 0.25, and the fade of 2 s a quarter done,
    // giving 0.2 of 0.8.
    EXPECT_NEAR(shadow->curRadius, 0.25f, 1e-6f);
    // Start and end colour are both full red, so only alpha changes.
    EXPECT_NEAR(shadow->curShadowColor.r, 1.0f, 1e-6f);
    EXPECT_NEAR(shadow->curShadowColor.a, 0.2f, 1e-6f);
    shadow->Stop();
    engine::Seam<engine::TypeRegistry::State>::Reset();
}

} // namespace
} // namespace game
