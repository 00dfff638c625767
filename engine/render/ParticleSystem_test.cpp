/*
 * Checks particle emission, playback state, simulation and drawing by stepping a player through
 * frames of known length and comparing counts and values worked out by hand. Most tests start from
 * one helper whose system emits by burst alone, then override settings before the first step,
 * since that step already emits the burst due at time 0. The last test renders the particles and
 * compares the picture.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/testing/RenderTest.h"

namespace {

using namespace engine;

// The first step counts as elapsed time too, so a test's clock is its total number of steps over
// 60.
constexpr double kFrame = 1.0 / 60.0;

// A system that only bursts, so counts are exact.
ParticleSystem* MakeBurstSystem(int32_t count, float lifetime, bool loop = false) {
    GameObject* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    go->AddComponent<ParticleSystemRenderer>();
    // A fixed seed makes random draws repeat from run to run, which the screenshot comparison
    // relies on.
    ps->SetRandomSeed(7);
    // With no steady emission, the particle count comes from the bursts alone.
    ps->SetRateOverTime(0.0f);
    ps->SetDuration(1.0f);
    ps->SetLoop(loop);
    ps->SetStartLifetime(lifetime);
    ps->SetStartSpeed(2.0f);
    ps->SetStartSize(0.2f);
    // Time, particle count, number of repeats and the interval between them. With a single repeat
    // the interval has no effect.
    ps->SetBursts({{0.0f, count, 1, 0.01f}});
    return ps;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    Player player_;
};

TEST_F(ParticleSystemTest, BurstComesOutOnTheFirstFrameAndDiesAtItsLifetime) {
    ParticleSystem* ps = MakeBurstSystem(30, 0.5f);
    player_.Step(kFrame);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 30);
    // One step and these 20 make 21 frames, 0.35 s, short of the 0.5 s lifetime.
    player_.StepFrames(20); // 0.35 s
    EXPECT_EQ(ps->particleCount(), 30);
    // Now 36 frames, 0.6 s: the particles have died, but the cycle has 0.4 s to go.
    player_.StepFrames(15); // past 0.5 s
    EXPECT_EQ(ps->particleCount(), 0);
    // The cycle (1 s) is not over yet: still emitting, so still playing.
    EXPECT_TRUE(ps->isPlaying());
    // Now 76 frames, about 1.27 s. Playback ends once the cycle is over and no particle is left.
    player_.StepFrames(40);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, ShowingTheObjectAgainReplaysABurstThatPlaysOnAwake) {
    ParticleSystem* ps = MakeBurstSystem(12, 0.3f);
    // 90 frames are 1.5 s, beyond both the 1 s cycle and the 0.3 s lifetime.
    player_.StepFrames(90); // the burst is over and the system has stopped
    ASSERT_TRUE(ps->isStopped());
    ps->gameObject()->SetActive(false);
    player_.Step(kFrame);
    ps->gameObject()->SetActive(true);
    player_.Step(kFrame);
    EXPECT_EQ(ps->particleCount(), 12);

    // Hidden in the middle of a burst, it starts over rather than going on where it was.
    player_.StepFrames(5);
    // The burst is only 6 frames old, 0.1 s, so its particles would still be alive. A count of 12
    // and not 24 shows that the replay does not add to them.
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    player_.Step(kFrame);
    EXPECT_EQ(ps->particleCount(), 12);

    ParticleSystem* manual = MakeBurstSystem(5, 0.3f);
    // The component already exists when the flag is cleared, so the object is hidden and shown to
    // go through activation again with the flag off. A replay would give 5 particles.
    manual->SetPlayOnAwake(false);
    manual->gameObject()->SetActive(false);
    manual->gameObject()->SetActive(true);
    player_.Step(kFrame);
    EXPECT_EQ(manual->particleCount(), 0);
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsByElapsedTimeWhateverTheFrameSize) {
    struct Case {
        double frame;
        int frames;
    };
    // The three cases cover the same 0.5 s: 30 frames of 1/60, 5 of 0.1 and 2 of 0.25.
    for (const Case c : {Case{1.0 / 60.0, 30}, Case{0.1, 5}, Case{0.25, 2}}) {
        SCOPED_TRACE(c.frame);
        Player player;
        GameObject* go = GameObject::Create("Smoke");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->SetRateOverTime(20.0f);
        // Far longer than the 0.5 s run, so no particle dies and the count equals the number
        // emitted.
        ps->SetStartLifetime(10.0f);
        player.StepFrames(c.frames, c.frame);
        // 20 per second for 0.5 s, the first frame's step included.
        EXPECT_NEAR(ps->particleCount(), 10, 1);
    }
}

TEST_F(ParticleSystemTest, LoopingBurstsRepeatEveryCycleAndMaxParticlesCaps) {
    ParticleSystem* ps = MakeBurstSystem(4, 10.0f, true);
    // Replaces the helper's burst at 0; were both kept, the count at 0.5 s would be 12, not 8.
    ps->SetBursts({{0.1f, 4, 2, 0.2f}}); // at 0.1 and 0.3 of each 1 s cycle
    ps->SetMaxParticles(14);
    player_.StepFrames(30); // 0.5 s: two bursts
    EXPECT_EQ(ps->particleCount(), 8);
    player_.StepFrames(42); // 1.2 s: the second cycle's first burst
    EXPECT_EQ(ps->particleCount(), 12);
    // Now 132 frames, 2.2 s. The burst at 1.3 s would make 16 but stops at 14, and the one at 2.1
    // s finds no room either, as the 10 s lifetime frees none.
    player_.StepFrames(60); // its second burst is capped
    EXPECT_EQ(ps->particleCount(), 14);
}

TEST_F(ParticleSystemTest, StopKeepsOrClearsTheLiveParticlesAndPlayRestarts) {
    ParticleSystem* ps = MakeBurstSystem(5, 2.0f, true);
    player_.Step(kFrame);
    // The default stop ends emission but leaves live particles to finish, so the system is alive
    // without playing.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->IsAlive());
    ps->Play();
    // No frame is stepped after Play, so the burst at time 0 must come out within the call itself:
    // 5 kept and 5 new.
    EXPECT_EQ(ps->particleCount(), 10); // the restarted cycle's burst at 0
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    ps->Pause(); // nothing to pause
    EXPECT_FALSE(ps->isPaused());
}

TEST_F(ParticleSystemTest, PauseFreezesAndClearEmpties) {
    ParticleSystem* ps = MakeBurstSystem(3, 1.0f, true);
    player_.Step(kFrame);
    // Copied by value, because later steps change the particle in place.
    const glm::vec3 before = ps->particles()[0].position;
    ps->Pause();
    EXPECT_FALSE(ps->isPlaying());
    player_.StepFrames(10);
    EXPECT_EQ(ps->particles()[0].position, before);
    ps->Play();
    player_.Step(kFrame);
    EXPECT_NE(ps->particles()[0].position, before);
    // Clearing removes particles without touching playback, unlike a stop that clears.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, GravityAndOverLifetimeSettingsShapeEachParticle) {
    ParticleSystem* ps = MakeBurstSystem(1, 2.0f);
    // Without start speed, gravity is the only source of velocity, so the expected value below is
    // exact.
    ps->SetStartSpeed(0.0f);
    ps->SetShapeRadius(0.0f);
    ps->SetGravityModifier(0.5f);
    ps->SetStartColor({1.0f, 0.5f, 0.5f, 1.0f});
    ps->SetSizeOverLifetime(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    ps->SetColorOverLifetime(Gradient::TwoColor({1, 1, 1, 1}, {0, 0, 1, 0}));
    player_.Step(kFrame);
    // Adds to the frame already stepped and does not restart, so the particle's age is 1 + 1/60 s,
    // about 0.508 of its 2 s lifetime.
    ps->Simulate(1.0f);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    // Half of 9.81 over 1.0167 s gives about -4.987.
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f * (1.0f + static_cast<float>(kFrame)), 1e-3f);
    EXPECT_NEAR(p.normalizedAge(), (1.0f + kFrame) / 2.0f, 1e-4f);
    // The curve falls from 1 to 0, leaving about 0.492 of the start size 0.2, or 0.098.
    EXPECT_NEAR(ps->CurrentSize(p), 0.2f * (1.0f - p.normalizedAge()), 1e-4f);
    // The start colour is multiplied by the gradient. Green is 0.5 times 0.492, about 0.246, while
    // blue stays at 0.5 because the gradient's blue is 1 at both ends.
    const Color c = ps->CurrentColor(p);
    EXPECT_NEAR(c.r, 1.0f - p.normalizedAge(), 1e-3f);
    EXPECT_NEAR(c.g, 0.5f * (1.0f - p.normalizedAge()), 1e-3f);
    EXPECT_NEAR(c.b, 0.5f, 1e-3f);
    EXPECT_NEAR(c.a, 1.0f - p.normalizedAge(), 1e-3f);
}

TEST_F(ParticleSystemTest, SimulationSpaceDecidesWhetherParticlesFollowTheEmitter) {
    for (const auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        Player player;
        ParticleSystem* ps = MakeBurstSystem(1, 5.0f);
        // With no speed and no radius the particle sits at the emitter's centre, so any shift in x
        // comes from moving the object.
        ps->SetStartSpeed(0.0f);
        ps->SetShapeRadius(0.0f);
        ps->SetSimulationSpace(space);
        player.Step(kFrame);
        // Moved after emission: a local particle is carried along to x = 3, a world one stays at 0
        // where it was born.
        ps->transform()->SetPosition({3, 0, 0});
        player.Step(kFrame);
        const glm::vec3 world(ps->simulationToWorld() * glm::vec4(ps->particles()[0].position, 1.0f));
        EXPECT_NEAR(world.x, space == ParticleSystemSimulationSpace::Local ? 3.0f : 0.0f, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, ChangingTheSpaceKeepsLiveParticlesInPlace) {
    ParticleSystem* ps = MakeBurstSystem(1, 5.0f);
    ps->transform()->SetPosition({1, 2, 0});
    ps->SetStartSpeed(0.0f);
    ps->SetShapeRadius(0.0f);
    player_.Step(kFrame);
    // From here stored positions are world coordinates, so the particle must read (1, 2, 0), the
    // place where the emitter put it.
    ps->SetSimulationSpace(ParticleSystemSimulationSpace::World);
    EXPECT_NEAR(ps->particles()[0].position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(ps->particles()[0].position.y, 2.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, SetParticlesKeepsAtMostTheMaximum) {
    // A burst of 0 adds nothing, so the particles counted are those handed in.
    ParticleSystem* ps = MakeBurstSystem(0, 1.0f);
    ps->SetMaxParticles(3);
    ps->SetParticles(std::vector<Particle>(5));
    std::vector<Particle> out;
    EXPECT_EQ(ps->GetParticles(out), 3);
    EXPECT_EQ(out.size(), 3u);
}

TEST_F(ParticleSystemTest, CustomStreamsStayWithTheirParticles) {
    ParticleSystem* ps = MakeBurstSystem(3, 1.0f);
    player_.Step(kFrame);
    // Four values for three particles: the fourth has no particle to belong to, and three are read
    // back.
    ps->SetCustomParticleData({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 9, 9, 9}, {0, 0, 0, 1}},
                              ParticleSystemCustomData::Custom1);
    ps->SetCustomParticleData({{0, 0, 0, 0.3f}}, ParticleSystemCustomData::Custom2);
    // A step between writing and reading shows that the values survive a simulation update.
    player_.Step(kFrame);
    std::vector<glm::vec4> one;
    std::vector<glm::vec4> two;
    EXPECT_EQ(ps->GetCustomParticleData(one, ParticleSystemCustomData::Custom1), 3);
    ps->GetCustomParticleData(two, ParticleSystemCustomData::Custom2);
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[1], glm::vec4(5, 6, 7, 8));
    EXPECT_EQ(two[0], glm::vec4(0, 0, 0, 0.3f));
    EXPECT_EQ(two[2], glm::vec4(0.0f)); // not written
}

// Steps and draws through the player and renderer that the base fixture provides, where the tests
// above only simulate.
class ParticleSystemScreenshotTest : public testsupport::RenderTest {};

TEST_F(ParticleSystemScreenshotTest, BurstAfterTwentyFrames) {
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -6});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color::black());
    ParticleSystem* ps = MakeBurstSystem(40, 1.0f);
    // Out of a sphere, falling, shrinking and turning from yellow to red.
    ps->SetShapeType(ParticleSystemShapeType::Sphere);
    ps->SetShapeRadius(0.2f);
    ps->SetGravityModifier(0.3f);
    ps->SetStartSize(ParticleRange(0.2f, 0.4f));
    ps->SetStartSpeed(ParticleRange(2.0f, 5.0f));
    ps->SetStartColor({1.0f, 0.9f, 0.2f, 1.0f});
    // At 20 frames, a third of the lifetime, the gradient's green and blue are about 0.67, so the
    // start colour's green drops from 0.9 to 0.6 and its red stays at 1.
    ps->SetColorOverLifetime(Gradient::TwoColor({1, 1, 1, 1}, {1, 0, 0, 1}));
    ps->SetSizeOverLifetime(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f));
    player().StepFrames(20);
    // Only 0.33 s of the 1 s lifetime has passed, so the whole burst is still alive.
    EXPECT_EQ(ps->particleCount(), 40);
    // The 40 quads share one mesh and one material, hence a single draw call.
    EXPECT_EQ(render().lastDrawCallCount(), 1u);
    ExpectScreenshot("particle_burst");
    // The middle of the picture is lit by particles; a corner is not.
    EXPECT_LT(PixelAt(2, 2).r, 0.05f);
}

} // namespace
