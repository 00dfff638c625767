// The game's event system: the engine's pointer processing runs only on frames with input and on
// the one frame after input stops. Input is a held key or mouse button, a press or release of the
// left button, the wheel, or a touch, so a desktop drag (the button held still) keeps being served.
#pragma once

#include <cstdint>

#include "engine/ui/EventSystem.h"

namespace game {

class CustomEventSystem : public engine::EventSystem {
public:
    static inline int32_t LastTouchCount = 1;
    // Whether this frame counts as one with input.
    static bool HasInput();
    void Update() override;
    const char* TypeName() const override { return "CustomEventSystem"; }
};

} // namespace game
