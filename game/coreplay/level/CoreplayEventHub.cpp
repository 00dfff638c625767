/*
 * Keeps the one hub inside the seam's State, where the derived Made can reach the protected
 * constructor.
 */
#include "game/coreplay/level/CoreplayEventHub.h"

#include "engine/core/SeamImpl.h"

namespace game {

struct CoreplayEventHub::State {
    struct Made : CoreplayEventHub {};
    Made hub;
};

CoreplayEventHub& CoreplayEventHub::Instance() {
    return engine::Seam<State>::Get().hub;
}

} // namespace game

HEXISLE_SEAM(game::CoreplayEventHub::State);
