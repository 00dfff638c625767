// The ears of the scene: sources are heard only while an enabled listener exists. Without one the
// sources still play on the clock, silently.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioListener final : public Behaviour {
public:
    const char* TypeName() const override { return "AudioListener"; }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
