// The step sound of a part of a step model: while the step animates, its sound from the island's
// music bundle plays once, then again after the part's authored pause, until it is disposed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class IslandSoundHelper : public engine::Behaviour {
public:
    // Shorter pauses than this would replay the sound every frame.
    static constexpr float MIN_END_DELAY_TIME_F = 0.01f;

    // Starts the loop for the step; a loop already running is stopped first.
    void PlaySound(int32_t InSceneId, int32_t InStepId);
    void Dispose();
    std::string GetABKeyName() const;
    std::string GetSoundName() const;

    const char* TypeName() const override { return "IslandSoundHelper"; }
    static void RegisterType();

    int32_t sceneID = 0;
    int32_t stepID = 0;
    float m_EndDelayTime = 1.0f;
    bool IsPlaying = false;

private:
    engine::Routine SoundLoop();
    void StopLoop();

    engine::RoutineId loop_ = 0;
};

} // namespace game
