// What the interstitial and rewarded units share: the game's own status of one ad slot (none,
// loading, a fill the SDK does not confirm, loaded, showing), the expiry of a loaded ad, the
// watchdog that frees a show whose close never came, and the handling of the SDK's events. The
// concrete units supply the SDK calls.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Action.h"
#include "game/services/ads/ADDefine.h"

namespace game {

class FullscreenADUnit {
public:
    using TextAction = engine::Action<std::string, std::string>;

    virtual ~FullscreenADUnit() = default;
    FullscreenADUnit(const FullscreenADUnit&) = delete;
    FullscreenADUnit& operator=(const FullscreenADUnit&) = delete;

    const std::string unitID;
    ADStatus adStatus = ADStatus::None;
    double loadedTime = 0.0;
    double showBeginTime = 0.0;
    std::string curNetwork;
    TextAction showedAction;
    TextAction clickAction;
    engine::Action<> closeAction;
    int32_t continue_failed_count = 0;

    bool isValid() const;
    void load();
    void checkFixOverTime();
    void checkFixShowing();
    void checkDestroy();

    // The SDK's events, as the callback objects hand them on.
    void OnLoaded(const std::string& network, const std::string& msg);
    void OnFailedToLoad(const std::string& msg);
    void OnShowed(const std::string& network, const std::string& msg);
    void OnFailedToShow(const std::string& network, const std::string& msg);
    void OnClosed(const std::string& network);
    void OnClicked(const std::string& network, const std::string& msg);
    void OnInfoChanged(const std::string& network);

    virtual bool inner_isReady(const std::string& unitId) = 0;
    virtual void inner_load(const std::string& unitId) = 0;
    virtual void inner_show(const std::string& unitId) = 0;
    virtual void inner_destroy() = 0;
    virtual bool inner_reusable() = 0;

protected:
    // tag names the kind in log lines ("IAD", "VAD").
    FullscreenADUnit(std::string unitId, const char* tag, float expireSeconds);

    // Stores the actions and starts the show when the ad is loaded and fresh; else only the expiry check.
    bool BeginShow(const engine::Action<std::string>& beforeAction, const TextAction& showed,
                   const TextAction& click, const engine::Action<>& close);
    // The rewarded unit's reward decision, made on close before the close action.
    virtual void BeforeCloseAction() {}
    virtual void RaiseEvent(bool available) = 0;
    void CheckFake(const std::string& safeNetwork);
    void CloseLogic();
    void DestroyUnlessReusable();
    static double Now();

    const char* const tag_;
    const float expireSeconds_;
};

} // namespace game
