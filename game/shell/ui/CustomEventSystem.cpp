/*
 * Skips the engine's pointer work on idle frames; LastTouchCount is a flag of 1 or 0, not a count,
 * that buys one last run when input stops.
 */
#include "game/shell/ui/CustomEventSystem.h"

#include "engine/input/Input.h"

namespace game {

bool CustomEventSystem::HasInput() {
    using engine::Input;
    return Input::anyKey() || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0) ||
           Input::mouseScrollDelta() != glm::vec2(0.0f) || Input::touchCount() > 0;
}

void CustomEventSystem::Update() {
    if (HasInput()) {
        LastTouchCount = 1;
        EventSystem::Update();
        return;
    }
    if (LastTouchCount > 0) EventSystem::Update();
    LastTouchCount = 0;
}

} // namespace game
