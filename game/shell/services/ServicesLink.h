// What the shell's start-up and screens ask of the services: crash reports, sign-up, the outside
// SDKs' start and privacy choice, the game's start and focus events, the upload of cached events
// and the remote configuration, and the consent dialog. The services live above the shell and
// install their link at start-up; until then this base does nothing but the plugin's consent
// dialog, which needs no service.
#pragma once

#include <cstdint>
#include <memory>

namespace game {

class ServicesLink {
public:
    virtual ~ServicesLink() = default;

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

    // The link in use; the base until one is installed.
    static ServicesLink& Current();
    // Installs a link (none puts the base back).
    static void Install(std::shared_ptr<ServicesLink> InLink);
};

} // namespace game
