// The bridge of AppEventHub: a router keyed by AppEvent, compared as plain integers, with room
// for every event.
#pragma once

#include "game/framework/core/AppEvent.h"
#include "game/framework/core/EventBridge.h"

namespace game {

class AppEventBridge : public EventBridge<AppEvent> {
public:
    using AppEventComparer = EnumKeyComparer<AppEvent>;
    AppEventBridge() = default;
    Router GetRouter() const override {
        Router router;
        router.reserve(static_cast<size_t>(AppEvent::Max));
        return router;
    }
};

} // namespace game
