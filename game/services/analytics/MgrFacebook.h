// The game's side of the social SDK and of its ad SDK's settings: the privacy choice as
// data-processing options and advertiser switches, the start (ready once initialised, the app
// activated), the time scale while the SDK covers the game, and the events it receives.
#pragma once

#include <string>

#include "game/services/analytics/SdkEventParams.h"

namespace game {

class MgrFacebook {
public:
    static inline bool inner_user_deny = false;
    static inline bool FacebookReady = false;

    static void init(bool user_deny);
    static void startSDK();
    static void InitCallback();
    static void configSDK(bool user_deny);
    static void OnHideUnity(bool isGameShown);
    static void LogEvent(const std::string& eventName, const SdkEventParams* parameters);
};

// The privacy choice handed to the social network's ad SDK, which serves adverts through the
// mediation SDK.
class FacebookAdSettings {
public:
    static void configSDK(bool user_deny);
};

} // namespace game
