/*
 * Simulates particles on the CPU. Update passes the frame time to Simulate, which first ages,
 * moves and removes the live particles and then emits new ones, from the steady rate and from the
 * bursts that EmitDue finds in the elapsed part of the cycle. Both go through Emit to EmitOne,
 * which applies the particle limit and draws the random start values. Playing, emitting and paused
 * are separate states: a system can stop emitting while its last particles live on.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
}

// Seeds explicitly, because a default-built mt19937 would not start from the seed that
// randomSeed() reports.
ParticleSystem::ParticleSystem() {
    SetRandomSeed(randomSeed_);
}

void ParticleSystem::SetRandomSeed(uint32_t seed) {
    randomSeed_ = seed;
    random_.seed(seed);
}

void ParticleSystem::SetSimulationSpace(ParticleSystemSimulationSpace space) {
    if (space == simulationSpace_) return;
    // Live particles keep their place on screen.
    const glm::mat4 toWorld = simulationToWorld();
    // simulationToWorld reads simulationSpace_, so the old matrix is taken before this line and
    // the new one after it. With an unrotated emitter at x 5, a particle at local x 1 moves to x 6
    // in World.
    simulationSpace_ = space;
    const glm::mat4 fromWorld = glm::inverse(simulationToWorld());
    const glm::mat4 m = fromWorld * toWorld;
    for (Particle& p : particles_) {
        p.position = glm::vec3(m * glm::vec4(p.position, 1.0f));
        // The w of 0 leaves the translation out: a velocity is only turned.
        p.velocity = glm::vec3(m * glm::vec4(p.velocity, 0.0f));
    }
}

void ParticleSystem::SetBursts(std::vector<ParticleBurst> bursts) {
    bursts_ = std::move(bursts);
    // EmitDue indexes both lists together, so they must have the same length.
    burstsDone_.assign(bursts_.size(), 0);
}

void ParticleSystem::SetSizeOverLifetime(AnimationCurve curve) {
    sizeOverLifetime_ = std::move(curve);
    sizeOverLifetimeEnabled_ = true;
}

void ParticleSystem::SetColorOverLifetime(Gradient gradient) {
    colorOverLifetime_ = std::move(gradient);
    colorOverLifetimeEnabled_ = true;
}

// Uses position and rotation only; the object's scale does not affect the particles.
glm::mat4 ParticleSystem::simulationToWorld() const {
    if (simulationSpace_ == ParticleSystemSimulationSpace::World) return glm::mat4(1.0f);
    const Transform* t = transform();
    return glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
}

void ParticleSystem::Play() {
    if (paused_) {
        paused_ = false;
        return;
    }
    // A system that does not loop counts as playing until its last particle dies, so Play does
    // nothing before then.
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    burstsDone_.assign(bursts_.size(), 0);
    // A burst at the very start comes out with the first frame, not one frame later.
    EmitDue(-1.0f, 0.0f);
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Pause() {
    // With nothing to freeze the flag stays off; otherwise the next Play would only lift the pause
    // and not start a cycle.
    if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        EmitOne();
}

float ParticleSystem::Draw(const ParticleRange& r) {
    // Equal bounds use up no random number, so turning a constant into a range changes what later
    // draws give for the same seed.
    if (r.min == r.max) return r.min;
    // The distribution requires its lower bound first, so reversed ranges are put in order.
    std::uniform_real_distribution<float> d(std::min(r.min, r.max), std::max(r.min, r.max));
    return d(random_);
}

void ParticleSystem::EmitOne() {
    // At the limit the particle is dropped, not postponed, and no random numbers are used.
    if (static_cast<int32_t>(particles_.size()) >= maxParticles_) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    glm::vec3 position(0.0f);
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    if (shapeType_ == ParticleSystemShapeType::Sphere) {
        // A uniform direction, a point inside the sphere along it.
        const float z = unit(random_) * 2.0f - 1.0f;
        const float a = unit(random_) * glm::two_pi<float>();
        const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {s * std::cos(a), s * std::sin(a), z};
        // The cube root fills the volume evenly: half the radius holds 1/8 of the volume, and a
        // draw of 0.125 gives 0.5.
        position = direction * (shapeRadius_ * std::cbrt(unit(random_)));
    } else {
        // A point on the base disc; the direction leans outwards by the cone angle at the rim.
        const float a = unit(random_) * glm::two_pi<float>();
        // The square root spreads points evenly over the disc: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the area.
        const float rim = std::sqrt(unit(random_));
        const glm::vec2 radial(std::cos(a), std::sin(a));
        position = glm::vec3(radial * (rim * shapeRadius_), 0.0f);
        const float lean = glm::radians(shapeAngle_) * rim;
        direction = glm::vec3(radial * std::sin(lean), std::cos(lean));
    }
    Particle p;
    // The order of the draws here is part of what a seed produces. The lower limit keeps the
    // lifetime above zero, as normalizedAge divides by it.
    p.startLifetime = std::max(0.001f, Draw(startLifetime_));
    p.remainingLifetime = p.startLifetime;
    p.startSize = Draw(startSize_);
    p.rotation = Draw(startRotation_);
    p.startColor = startColor_;
    const glm::vec3 velocity = direction * Draw(startSpeed_);
    // In world space the emitter's pose is applied once, at birth, so moving the emitter later
    // leaves the particle behind.
    if (simulationSpace_ == ParticleSystemSimulationSpace::World) {
        const Transform* t = transform();
        const glm::mat4 emitter =
            glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
        p.position = glm::vec3(emitter * glm::vec4(position, 1.0f));
        p.velocity = glm::vec3(emitter * glm::vec4(velocity, 0.0f));
    } else {
        p.position = position;
        p.velocity = velocity;
    }
    particles_.push_back(p);
}

// Emits the bursts due after from, up to and including to. A burst at 1 s repeating every 0.5 s
// fires twice for the step from 0.9 to 1.6. A negative from marks the start of a cycle and lets a
// burst at 0 through.
void ParticleSystem::EmitDue(float from, float to) {
    for (size_t i = 0; i < bursts_.size(); ++i) {
        const ParticleBurst& b = bursts_[i];
        // The minimum makes the time advance on each repeat; with an interval of 0 an unlimited
        // burst would never leave the loop.
        const float interval = std::max(0.01f, b.repeatInterval);
        while (b.cycleCount <= 0 || burstsDone_[i] < b.cycleCount) {
            const float at = b.time + interval * static_cast<float>(burstsDone_[i]);
            if (at > to || at >= duration_) break;
            if (at > from || (from < 0.0f && at >= 0.0f)) Emit(b.count);
            // Times already past are counted without emitting, so bursts set in mid-cycle are not
            // made up for.
            ++burstsDone_[i];
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (paused_ || seconds <= 0.0f) return;
    // Age, move and retire what lives.
    glm::vec3 gravity = kGravity * gravityModifier_;
    // Local particles turn with the emitter, so gravity is turned back to keep pulling down in the
    // world.
    if (simulationSpace_ == ParticleSystemSimulationSpace::Local)
        gravity = glm::inverse(transform()->rotation()) * gravity;
    for (Particle& p : particles_) {
        p.remainingLifetime -= seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (!emitting_) {
        if (particles_.empty()) playing_ = false;
        return;
    }
    // Emit what this step's part of the cycle asks for, cycle by cycle.
    float left = seconds;
    while (left > 0.0f && emitting_) {
        // Steps end at the cycle's edge. With a duration of 5, 0.3 s from time 4.9 becomes 0.1 and
        // then 0.2 in the next cycle.
        const float step = std::min(left, duration_ - time_);
        const float from = time_;
        time_ += step;
        left -= step;
        // Keeps the fraction for later: at 10 per second a step of 0.25 s gives 2.5, so 2 come out
        // and 0.5 waits; the next step reaches 3.
        emitCarry_ += rateOverTime_ * step;
        const auto n = static_cast<int32_t>(std::floor(emitCarry_));
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        EmitDue(from, time_);
        if (time_ >= duration_) {
            if (loop_) {
                time_ = 0.0f;
                burstsDone_.assign(bursts_.size(), 0);
                EmitDue(-1.0f, 0.0f);
            } else {
                time_ = duration_;
                // Ends the while loop too, so time left over after the last cycle emits nothing.
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

int32_t ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
    const size_t n = std::min(particles.size(), static_cast<size_t>(maxParticles_));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

int32_t ParticleSystem::GetCustomParticleData(std::vector<glm::vec4>& out,
                                              ParticleSystemCustomData stream) const {
    out.clear();
    out.reserve(particles_.size());
    for (const Particle& p : particles_)
        out.push_back(stream == ParticleSystemCustomData::Custom1 ? p.customData1 : p.customData2);
    return particleCount();
}

void ParticleSystem::SetCustomParticleData(const std::vector<glm::vec4>& data,
                                           ParticleSystemCustomData stream) {
    const size_t n = std::min(data.size(), particles_.size());
    for (size_t i = 0; i < n; ++i)
        (stream == ParticleSystemCustomData::Custom1 ? particles_[i].customData1
                                                     : particles_[i].customData2) = data[i];
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    if (!sizeOverLifetimeEnabled_) return p.startSize;
    // The age runs from 0 to 1: with 1 s left of 4 the curve is read at 0.75.
    return p.startSize * sizeOverLifetime_.Evaluate(p.normalizedAge());
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    if (!colorOverLifetimeEnabled_) return p.startColor;
    return p.startColor * Color(colorOverLifetime_.Evaluate(p.normalizedAge()));
}

void ParticleSystem::Start() {
    // A script may have called Play before Start; that run is kept.
    if (playOnAwake_ && !playing_) Play();
}

void ParticleSystem::OnEnable() {
    // The first showing is left to Start, since shownBefore_ is set only by OnDisable.
    if (!playOnAwake_ || !shownBefore_) return;
    // Play returns early when playing or paused, so a restart needs this Stop first.
    Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    Play();
}

void ParticleSystem::OnDisable() { shownBefore_ = true; }

void ParticleSystem::Update() {
    Simulate(useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

} // namespace engine
