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
    // Drops every registration, so a test starts with an empty hub.
    static void ResetForTests();

protected:
    GameEventHub() : EventManager(GameEventBridge()) {}
};

} // namespace game
