/*
 * Keeps the single hub in a resettable seam state, built through a derived struct because its
 * constructor is protected.
 */
#include "game/framework/core/AppEventHub.h"

#include "engine/core/SeamImpl.h"

namespace game {

struct AppEventHub::State {
    struct Made : AppEventHub {};
    Made hub;
};

AppEventHub& AppEventHub::Instance() {
    return engine::Seam<State>::Get().hub;
}

} // namespace game

HEXISLE_SEAM(game::AppEventHub::State);
