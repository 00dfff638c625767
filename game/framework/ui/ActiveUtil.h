// Switches scene objects on or off only when their own flag differs, so that enabling and
// disabling callbacks do not run again for an object already in the asked-for state.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class ActiveUtil {
public:
    // An absent object is a dead reference: a logged error, as for any missing reference.
    static void DoActive(const engine::Ref<engine::GameObject>& InGo, bool InActive);
};

} // namespace game
