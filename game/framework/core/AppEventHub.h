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
    // Drops every registration, so a test starts with an empty hub.
    static void ResetForTests();

protected:
    AppEventHub() : EventManager(AppEventBridge()) {}
};

} // namespace game
