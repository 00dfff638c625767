// Particle effects: a system that emits particles over time and in bursts from a cone or a sphere,
// moves them under gravity in local or world space, and ages, sizes and tints them over their life.
// A ParticleSystemRenderer on the same object draws them.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Cone, Sphere };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// Two free vectors per particle that scripts fill for their materials (an offset, a colour).
enum class ParticleSystemCustomData { Custom1, Custom2 };

// A value drawn between two bounds for each new particle (equal bounds: a constant).
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
    ParticleRange() = default;
    ParticleRange(float value) : min(value), max(value) {} // NOLINT: a constant reads as a number
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    friend bool operator==(const ParticleRange&, const ParticleRange&) = default;
};

// `count` particles at `time` seconds into each cycle of the system, repeated `cycleCount` times
// (0: every `repeatInterval` for the rest of the cycle).
struct ParticleBurst {
    float time = 0.0f;
    int32_t count = 1;
    int32_t cycleCount = 1;
    float repeatInterval = 0.01f;
};

struct Particle {
    // In the system's simulation space.
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    // Degrees about the axis towards the camera.
    float rotation = 0.0f;
    // The custom streams, zero when born.
    glm::vec4 customData1{0.0f};
    glm::vec4 customData2{0.0f};
    // 0 when born, 1 when it dies.
    float normalizedAge() const {
        return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f;
    }
};

class ParticleSystem : public Behaviour {
public:
    ParticleSystem();
    const char* TypeName() const override { return "ParticleSystem"; }

    // Main settings.
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0.05f ? seconds : 0.05f; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    const ParticleRange& startLifetime() const { return startLifetime_; }
    void SetStartLifetime(ParticleRange seconds) { startLifetime_ = seconds; }
    const ParticleRange& startSpeed() const { return startSpeed_; }
    void SetStartSpeed(ParticleRange speed) { startSpeed_ = speed; }
    const ParticleRange& startSize() const { return startSize_; }
    void SetStartSize(ParticleRange size) { startSize_ = size; }
    const ParticleRange& startRotation() const { return startRotation_; }
    void SetStartRotation(ParticleRange degrees) { startRotation_ = degrees; }
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& c) { startColor_ = c; }
    // Multiplies the world's gravity (0, -9.81, 0).
    float gravityModifier() const { return gravityModifier_; }
    void SetGravityModifier(float m) { gravityModifier_ = m; }
    ParticleSystemSimulationSpace simulationSpace() const { return simulationSpace_; }
    void SetSimulationSpace(ParticleSystemSimulationSpace space);
    int32_t maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int32_t n) { maxParticles_ = n > 0 ? n : 0; }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool on) { useUnscaledTime_ = on; }
    uint32_t randomSeed() const { return randomSeed_; }
    // Restarts the random sequence new particles draw from.
    void SetRandomSeed(uint32_t seed);

    // Emission.
    float rateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond > 0.0f ? perSecond : 0.0f; }
    const std::vector<ParticleBurst>& bursts() const { return bursts_; }
    void SetBursts(std::vector<ParticleBurst> bursts);

    // Shape: a cone opening along the local forward axis (angle in degrees, base radius), or a
    // sphere (radius) emitting outwards.
    ParticleSystemShapeType shapeType() const { return shapeType_; }
    void SetShapeType(ParticleSystemShapeType t) { shapeType_ = t; }
    float shapeAngle() const { return shapeAngle_; }
    void SetShapeAngle(float degrees) { shapeAngle_ = glm::clamp(degrees, 0.0f, 90.0f); }
    float shapeRadius() const { return shapeRadius_; }
    void SetShapeRadius(float r) { shapeRadius_ = r > 0.0f ? r : 0.0f; }

    // Over-lifetime settings; the curve multiplies the start size, the gradient the start colour.
    bool sizeOverLifetimeEnabled() const { return sizeOverLifetimeEnabled_; }
    const AnimationCurve& sizeOverLifetime() const { return sizeOverLifetime_; }
    void SetSizeOverLifetime(AnimationCurve curve);
    void SetSizeOverLifetimeEnabled(bool on) { sizeOverLifetimeEnabled_ = on; }
    bool colorOverLifetimeEnabled() const { return colorOverLifetimeEnabled_; }
    const Gradient& colorOverLifetime() const { return colorOverLifetime_; }
    void SetColorOverLifetime(Gradient gradient);
    void SetColorOverLifetimeEnabled(bool on) { colorOverLifetimeEnabled_ = on; }

    // Starts (or resumes) emitting from the start of a cycle; nothing when already playing.
    void Play();
    // Stops emitting; with StopEmittingAndClear the live particles go too.
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes the simulation until Play.
    void Pause();
    // Removes every live particle; playing goes on.
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int32_t count);
    // Advances the simulation by `seconds` (the frame step calls it with the frame's time).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return emitting_ && !paused_; }
    // Not playing and no particle left.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Emitting or with particles left.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Copies the live particles into `out` (resized to their count); returns the count.
    int32_t GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles (at most maxParticles of them).
    void SetParticles(const std::vector<Particle>& particles);
    const std::vector<Particle>& particles() const { return particles_; }
    // One custom stream of every live particle, in particle order; returns the count.
    int32_t GetCustomParticleData(std::vector<glm::vec4>& out, ParticleSystemCustomData stream) const;
    // Writes a stream to the first data.size() live particles; extra entries are ignored.
    void SetCustomParticleData(const std::vector<glm::vec4>& data, ParticleSystemCustomData stream);

    // A particle's size and colour at its age, the over-lifetime settings applied.
    float CurrentSize(const Particle& p) const;
    Color CurrentColor(const Particle& p) const;
    // Maps the simulation space to world space.
    glm::mat4 simulationToWorld() const;

    void Start() override;
    // Playing on awake means playing each time the object is shown again, from the start.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();
    void EmitDue(float from, float to);
    float Draw(const ParticleRange& r);

    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    ParticleRange startLifetime_{5.0f};
    ParticleRange startSpeed_{5.0f};
    ParticleRange startSize_{1.0f};
    ParticleRange startRotation_{0.0f};
    Color startColor_ = Color::white();
    float gravityModifier_ = 0.0f;
    ParticleSystemSimulationSpace simulationSpace_ = ParticleSystemSimulationSpace::Local;
    int32_t maxParticles_ = 1000;
    bool useUnscaledTime_ = false;
    uint32_t randomSeed_ = 0;
    float rateOverTime_ = 10.0f;
    std::vector<ParticleBurst> bursts_;
    ParticleSystemShapeType shapeType_ = ParticleSystemShapeType::Cone;
    float shapeAngle_ = 25.0f;
    float shapeRadius_ = 1.0f;
    bool sizeOverLifetimeEnabled_ = false;
    AnimationCurve sizeOverLifetime_ = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    bool colorOverLifetimeEnabled_ = false;
    Gradient colorOverLifetime_;

    bool playing_ = false;
    bool shownBefore_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::vector<int32_t> burstsDone_;
    std::vector<Particle> particles_;
    std::mt19937 random_;
};

} // namespace engine
