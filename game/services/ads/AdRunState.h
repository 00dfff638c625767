// The class-wide state of the ad units and controllers for one run: the availability events, the
// banner's last display request and click action, the load switches and first-load flags, and the
// banner unit. It lives with the ad hub: the hub's end starts it afresh, so a second run in one
// process begins from nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "game/services/ads/ADDefine.h"

namespace game {

class BaseBAD;

struct AdRunState {
    struct Loop {
        bool BeginLoop = false;
        bool FirstLoad = true;
    };

    AdRunState();
    ~AdRunState();

    engine::Event<bool> iadEvent;
    engine::Event<bool> vadEvent;
    engine::Event<BADEvent> badEvent;
    BADLifeStatus lifeStatus = BADLifeStatus::None;
    engine::Action<std::string, std::string> badClickAction;
    Loop iad;
    Loop vad;
    Loop bad;
    std::unique_ptr<BaseBAD> curBAD;

    static AdRunState& Get();
    // Forgets this run's state (and the ad configuration built for it).
    static void Reset();
};

} // namespace game
