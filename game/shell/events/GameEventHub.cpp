/*
 * Keeps the one hub inside a seam's state, so resetting that state also drops the registered
 * handlers.
 */
#include "game/shell/events/GameEventHub.h"

#include "engine/core/SeamImpl.h"

namespace game {

struct GameEventHub::State {
    struct Made : GameEventHub {};
    Made hub;
};

GameEventHub& GameEventHub::Instance() {
    return engine::Seam<State>::Get().hub;
}

} // namespace game

HEXISLE_SEAM(game::GameEventHub::State);
