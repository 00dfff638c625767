// What the shell asks of the modules above it, in five small ports held in engine::Seam and bound
// by the start-up: the launch's steps that need the game above, the puzzle's progress, the
// services, the local notifications, the ad policy.
// Unbound, each answers as a shell with nothing above it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace game {

// The launcher's steps that need the modules above the shell.
class ShellPort {
public:
    virtual ~ShellPort() = default;

    // The data step: every manager's start in its order, with the frame waits between them.
    virtual engine::Routine DataLaunch();
    // Before any step: the island's scale from its camera.
    virtual void InitIslandCamera(engine::Camera* /*InIslandCam*/) {}
    // After the UI step: the island view.
    virtual engine::Routine InitIslandView(engine::GameObject* InIslandView);
};

// The puzzle's progress, for the first screen and the rate schedule: a new player's until bound.
class LevelProgressPort {
public:
    virtual ~LevelProgressPort() = default;

    // The levels played so far.
    virtual int32_t PlayedLevelCount() { return 0; }
    // Played + 1.
    int32_t CurLevelIndex() { return PlayedLevelCount() + 1; }
};

// The services the shell's start-up and screens reach: crash reports, sign-up, the outside SDKs'
// start and privacy choice, the start and focus events, the event upload, the remote configuration.
// The consent dialog needs no service: unbound it goes to the plugin.
class ServicesPort {
public:
    virtual ~ServicesPort() = default;

    // First in the launch, before any consent: error lines start reaching the backend.
    virtual void InitializeCrashReporter() {}
    // Sign-up at a start with consent (reason Reboot): only while no user id is stored.
    virtual void CheckToRegisterOnStart() {}
    // Starts the analytics, social and attribution SDKs under the data-collection choice.
    virtual void InitSDK(bool /*user_deny*/) {}
    // The data-collection choice as it stands now, to every SDK (after it was withdrawn).
    virtual void SendSDKLimitPrivacyTag() {}
    // "C_S", the cold start.
    virtual void LogCoolStart() {}
    // "H_S", every return to the foreground.
    virtual void LogHotStart() {}
    // "E_T_B" with the whole seconds since the app last came to the foreground.
    virtual void LogExitToBack(int64_t /*InGameTime*/) {}
    // "R_U_P", the first star tap of the rating popup.
    virtual void LogRatePopShow(int32_t /*InLevel*/, int32_t /*InStarNumber*/) {}
    // Posts the cached events (on every move to the background).
    virtual void SendCacheEventToServer() {}
    // Posts again what could not be posted (right after consent).
    virtual void TryResendCache() {}
    // The interval between interstitials as last received, and the fetch hooked to begin-deal.
    virtual void InitRemoteConfig() {}
    // The platform's consent dialog, through the application's plugin (the user-rights form).
    virtual void ShowGDPRDialog();
};

// The local notifications the shell and the level screen reach: the daily reminders scheduled and
// cancelled around each pause, the permission asked at a first start, and whether a won level
// offers the permission prompt. Unbound it schedules nothing, asks nothing and offers no prompt.
class NotificationPort {
public:
    virtual ~NotificationPort() = default;

    // Queues the five daily reminders, in the current language.
    virtual void JoinBaseNotifications() {}
    // Schedules everything queued.
    virtual void SendAll() {}
    // Cancels every notification of the app, scheduled or shown.
    virtual void CancelAllNotifications() {}
    // Asks for the permission to post and ends when the request has been answered.
    virtual engine::Routine RequestNotificationPermission();
    // After a won main level with no rating prompt: whether the permission prompt is due.
    virtual bool CanShowNotificationPop() { return false; }
};

// The game's ad policy as the screens of the shell, the puzzle and the meta game ask it. Unbound
// (or before the adverts start) no interstitial may show and its end action runs at once, a
// rewarded request grants nothing, and there is no banner.
class AdPolicyPort {
public:
    virtual ~AdPolicyPort() = default;

    virtual bool CheckCanShowIAD() { return false; }
    virtual void ShowInterstitial(const std::string& /*pos*/, const engine::Action<>& endAction) {
        if (endAction) endAction();
    }
    // The reward action runs only on an admitted reward.
    virtual void ShowVideoOnlyReward(const std::string& /*pos*/, const engine::Action<>& /*rewardAction*/) {}
    virtual void TryShowBanner() {}
    virtual void HideBanner() {}
    virtual bool CheckCanShowBAD() { return false; }
    // Whether a rewarded video is ready to show.
    virtual bool HasVideo() const { return false; }
    // After ad removal: interstitials and the banner stop loading and the banner goes.
    virtual void RemoveOptionalAds() {}
    // The banner's height in canvas units.
    virtual float GetBannerHeight() { return 0.0f; }
};

} // namespace game
