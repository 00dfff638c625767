// The game's side of the analytics SDK: the privacy choice applied to it, its start (ready once
// its dependency check answers available, when uncaught exceptions are made fatal reports), and
// the events it receives: converted game events, revenue events and ad impressions.
#pragma once

#include <string>

#include "game/framework/device/AdRevenueInfo.h"
#include "game/services/analytics/SdkEventParams.h"

namespace game {

class MgrFirebase {
public:
    static inline bool FirebaseReady = false;

    static void init(bool user_deny);
    static void configSDK(bool user_deny);
    static void startSDK();
    static void LogEvent(const std::string& eventName, const SdkEventParams* parameters);
    // The SDK's currency "USD" and the value.
    static void LogRevenueEvnet(const std::string& eventName, double value);
    static void LogAdImpression(const AdRevenueInfo* impressionData);
};

} // namespace game
