// The hub of GameEvent: game-wide notifications (asset counts changed, themes, coin and nut
// flights, rewarded adverts, adverts removed). One instance for the whole run.
#pragma once

#include "game/framework/core/EventBridge.h"
#include "game/framework/core/EventManager.h"
#include "game/shell/events/GameEvent.h"

namespace game {

using GameEventComparer = EnumKeyComparer<GameEvent>;

class GameEventBridge : public EventBridge<GameEvent> {
public:
    static constexpr size_t INITIAL_CAPACITY = 11;
    Router GetRouter() const override {
        Router router;
        router.reserve(INITIAL_CAPACITY);
        return router;
    }
};

class GameEventHub : public EventManager<GameEventBridge, GameEvent> {
public:
    static GameEventHub& Instance();
    // The one hub, in one object; a test starts with an empty one through
    // engine::Seam<game::GameEventHub::State>::Reset().
    struct State;

protected:
    GameEventHub() : EventManager(GameEventBridge()) {}
};

} // namespace game
