// Grows and fades a drop shadow on every particle of a particle system whose material reads two
// custom streams: stream 1 the shadow offset (turned against each particle's own rotation, so it
// points the same way on screen for every piece), stream 2 the shadow colour.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class MutiPiecesShadowUtil : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> pSystem;
    float endRadius = 0.1f;
    engine::Color startShadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color endShadowColor{0.0f, 0.0f, 0.0f, 0.3f};
    float stretchTime = 0.2f;
    float gradientTime = 0.4f;

    std::vector<engine::Particle> particles;
    std::vector<glm::vec4> customData;
    std::vector<glm::vec4> customData2;
    float curRadius = 0.0f;
    engine::Color curShadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    int32_t count = 0;
    float timer = 0.0f;

    // Starts the shadow from nothing. Each call adds one more run of the frame step (two calls
    // without Stop step twice a frame); Stop takes one away.
    void RefreshShadow();
    void Stop();

    // The authoring reset: drives the particle system on the same object.
    void Reset();
    // A destroyed instance leaves the frame steps, whatever its owner forgot to stop.
    void OnDestroy() override;

    static void RegisterType();
    const char* TypeName() const override { return "MutiPiecesShadowUtil"; }

private:
    void FrameStep();
    engine::Action<> StepAction();

    bool buffersMade_ = false;
};

} // namespace game
