/*
 * Runs a growing, fading shadow over the particles of one system by rewriting two custom data
 * streams. RefreshShadow resets the timer and adds the instance's frame step to an event kept per
 * player, which a single frame handler invokes. A step computes offset and colour from the elapsed
 * time, reads the particles and writes both streams back. Stop and OnDestroy take steps off the
 * event, looking it up without creating it.
 */
#include "game/framework/ui/MutiPiecesShadowUtil.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Action.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/render/ColorJson.h"
#include "game/framework/core/FrameHandler.h"

namespace game {
namespace {

constexpr float kDegToRad = 0.017453292f;

// The one frame hook all shadows of a player share and the steps it runs, torn down with the
// player. The hook is never given back while the player runs.
class ShadowFrameLogic : public engine::PlayerSystem {
public:
    explicit ShadowFrameLogic(engine::Player& /*player*/) {}

    static ShadowFrameLogic& Current() { return engine::Player::Current()->System<ShadowFrameLogic>(); }
    // The running player's, when it has one.
    static ShadowFrameLogic* Find() {
        engine::Player* player = engine::Player::Current();
        return player != nullptr ? player->FindSystem<ShadowFrameLogic>() : nullptr;
    }

    void EnsureHook() {
        // Registers once per player however many shadows start; a second registration would run
        // the event twice a frame.
        if (frameHandler != nullptr) return;
        frameHandler = FrameHandler::Get();
        frameHandler->RegisterUpdateAction(engine::Action<>::Bind<&ShadowFrameLogic::Run>(this));
    }
    void Run() { frameLogic.Invoke(); }

    FrameHandler* frameHandler = nullptr;
    engine::Event<> frameLogic;
};

// Time over a span as 0 to 1; a span of zero is over at once.
float Progress(float time, float span) {
    return span > 0.0f ? glm::clamp(time / span, 0.0f, 1.0f) : 1.0f;
}

} // namespace

// Adding and removing must use equal actions, so both build theirs here from the same method and
// instance.
engine::Action<> MutiPiecesShadowUtil::StepAction() {
    return engine::Action<>::Bind<&MutiPiecesShadowUtil::FrameStep>(this);
}

void MutiPiecesShadowUtil::RefreshShadow() {
    if (!buffersMade_) {
        // Reserved once, to the system's maximum at the first call, so pSystem must be set by
        // then.
        const auto room = static_cast<size_t>(pSystem->maxParticles());
        particles.reserve(room);
        customData.reserve(room);
        customData2.reserve(room);
        buffersMade_ = true;
    }
    count = 0;
    // Also rewinds steps added earlier, as they share this one timer.
    timer = 0.0f;
    ShadowFrameLogic& logic = ShadowFrameLogic::Current();
    logic.EnsureHook();
    logic.frameLogic.Add(StepAction());
}

void MutiPiecesShadowUtil::Stop() {
    if (ShadowFrameLogic* logic = ShadowFrameLogic::Find()) logic->frameLogic.Remove(StepAction());
}

void MutiPiecesShadowUtil::Reset() {
    pSystem = GetComponent<engine::ParticleSystem>();
}

void MutiPiecesShadowUtil::OnDestroy() {
    ShadowFrameLogic* logic = ShadowFrameLogic::Find();
    if (logic == nullptr) return;
    // Remove takes one entry at a time, and several may be left after repeated refreshes, so it is
    // called until it finds none.
    while (logic->frameLogic.Remove(StepAction())) {
    }
}

void MutiPiecesShadowUtil::FrameStep() {
    timer += engine::Time::deltaTime();
    curRadius = endRadius * Progress(timer, stretchTime);
    const glm::vec4 start = startShadowColor.ToVec4();
    curShadowColor = engine::Color(start + (endShadowColor.ToVec4() - start) * Progress(timer, gradientTime));

    // A system destroyed under a running shadow leaves nothing to draw on.
    engine::ParticleSystem* system = pSystem.Get();
    if (system == nullptr) {
        count = 0;
        return;
    }
    count = system->GetParticles(particles);
    if (count == 0) return;
    // The vectors were only reserved, so these reads give them the size the loop indexes; the
    // values themselves are overwritten.
    system->GetCustomParticleData(customData, engine::ParticleSystemCustomData::Custom1);
    system->GetCustomParticleData(customData2, engine::ParticleSystemCustomData::Custom2);
    const glm::vec4 color = curShadowColor.ToVec4();
    for (int32_t i = 0; i < count; ++i) {
        // Negating the angle undoes the particle's own turn: at 90 degrees, sin is -1 and cos 0,
        // giving (-curRadius, 0).
        const float a = -particles[i].rotation * kDegToRad;
        customData[i] = {curRadius * std::sin(a), curRadius * std::cos(a), 0.0f, 0.0f};
        customData2[i] = color;
    }
    system->SetCustomParticleData(customData, engine::ParticleSystemCustomData::Custom1);
    system->SetCustomParticleData(customData2, engine::ParticleSystemCustomData::Custom2);
}

void MutiPiecesShadowUtil::RegisterType() {
    using M = MutiPiecesShadowUtil;
    // Makes a JSON reader for the colour member it is given, so both colours share one parser.
    const auto color = [](engine::Color M::*member) {
        return [member](M& m, const nlohmann::json& j, const engine::PrefabContext&) {
            return engine::ReadColorJson(j, m.*member);
        };
    };
    engine::TypeRegistry::Register<M>("MutiPiecesShadowUtil")
        .Reference("pSystem", &M::pSystem)
        .Field("endRadius", &M::endRadius)
        .Custom("startShadowColor", color(&M::startShadowColor))
        .Custom("endShadowColor", color(&M::endShadowColor))
        .Field("stretchTime", &M::stretchTime)
        .Field("gradientTime", &M::gradientTime);
}

} // namespace game
