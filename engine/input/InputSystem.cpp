/*
 * Ties Input::BeginFrame to the player's platform phase for as long as this object lives.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace engine {

InputSystem::InputSystem(Player& player) : player_(player) {
    hook_ = player_.AddPhaseHook(FramePhase::Platform, [] { Input::BeginFrame(); });
}

InputSystem::~InputSystem() {
    player_.RemovePhaseHook(hook_);
}

} // namespace engine
