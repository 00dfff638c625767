// Plays an animation clip by name only when the component has it, so callers can ask for
// optional clips without checking first.
#pragma once

#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"

namespace game {

class AnimPlayUtil {
public:
    // True when the clip was found and started. An absent component is a dead reference.
    static bool TryPlay(const engine::Ref<engine::Animation>& InAni, std::string_view InClipName);
};

} // namespace game
