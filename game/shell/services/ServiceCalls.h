// The least of the services the shell calls before the services subsystem exists: adverts that
// never have an interstitial loaded, and analytics, notifications and event sending that only
// record what they were asked, in order, so callers and tests can see it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Action.h"

namespace game {

// One recorded call: its name ("GameAnalytics.LogExitToBack") and its arguments as text.
struct ServiceCall {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

class ServiceCallLog {
public:
    static std::vector<ServiceCall>& Calls();
    static void Record(std::string name, std::vector<std::pair<std::string, std::string>> parameters = {});
    static int Count(const std::string& name);
};

class ADManager {
public:
    // What the advert layer knows; with no advert units no interstitial is ever loaded.
    struct State {
        bool interstitialLoaded = false;
    };
    static State& state();
    static bool CheckCanShowIAD() { return state().interstitialLoaded; }
    // Runs the end action at once when no interstitial may show, which is always here.
    static void ShowInterstitial(const std::string& placement, const engine::Action<>& endAction = {});
};

class GameAnalytics {
public:
    static void LogCoolStart();
    static void LogHotStart();
    static void LogExitToBack(int64_t seconds);
};

class NotificationMgr {
public:
    static void JoinBaseNotifications();
    static void SendAll();
    static void CancelAllNotifications();
};

class EventSender {
public:
    static void SendCacheEventToServer();
};

} // namespace game
