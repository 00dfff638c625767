// The hub of CoreplayEvent: the level controller, the taps on the board and the level screen
// announce on it what happens in a level. One instance for the whole run.
#pragma once

#include "game/coreplay/level/CoreplayEvent.h"
#include "game/framework/core/EventBridge.h"
#include "game/framework/core/EventManager.h"

namespace game {

using CoreplayEventComparer = EnumKeyComparer<CoreplayEvent>;

class CoreplayEventBridge : public EventBridge<CoreplayEvent> {
public:
    static constexpr size_t INITIAL_CAPACITY = 8;
    Router GetRouter() const override {
        Router router;
        router.reserve(INITIAL_CAPACITY);
        return router;
    }
};

class CoreplayEventHub : public EventManager<CoreplayEventBridge, CoreplayEvent> {
public:
    static CoreplayEventHub& Instance();
    // The one hub, in one object; a test starts with an empty one through
    // engine::Seam<game::CoreplayEventHub::State>::Reset().
    struct State;

protected:
    CoreplayEventHub() : EventManager(CoreplayEventBridge()) {}
};

} // namespace game
