// The hub of AppEvent: life cycle (launch, focus, pause, quit), calendar changes, language and
// remote-resource updates. One instance for the whole run.
#pragma once

#include "game/framework/core/AppEvent.h"
#include "game/framework/core/AppEventBridge.h"
#include "game/framework/core/EventManager.h"

namespace game {

class AppEventHub : public EventManager<AppEventBridge, AppEvent> {
public:
    static AppEventHub& Instance();
    // The one hub, in one object; a test starts with an empty one through
    // engine::Seam<game::AppEventHub::State>::Reset().
    struct State;

protected:
    AppEventHub() : EventManager(AppEventBridge()) {}
};

} // namespace game
