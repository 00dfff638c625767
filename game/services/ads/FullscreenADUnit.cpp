/*
 * Runs one fullscreen slot from load() through OnLoaded and BeginShow to CloseLogic, with adStatus
 * as the state the methods share. The game's actions are stored per show, and each handler clears
 * its action before calling it, so a repeated event does not run it again. Time stamps taken on
 * load and at show start feed the expiry and stuck-show checks.
 */
#include "game/services/ads/FullscreenADUnit.h"

#include "engine/core/Time.h"
#include "game/services/ads/AdConst.h"
#include "game/services/ads/AdSdkLog.h"

namespace game {

FullscreenADUnit::FullscreenADUnit(std::string unitId, const char* tag, float expireSeconds)
    : unitID(std::move(unitId)), tag_(tag), expireSeconds_(expireSeconds) {}

double FullscreenADUnit::Now() {
    return engine::Time::unscaledTime();
}

bool FullscreenADUnit::isValid() const {
    // Strictly younger than the limit: with 3600 seconds and a load at 100, the ad is valid up to
    // but not at 3700.
    return adStatus == ADStatus::Loaded && Now() - loadedTime < expireSeconds_;
}

void FullscreenADUnit::load() {
    adStatus = ADStatus::Loading;
    inner_load(unitID);
}

bool FullscreenADUnit::BeginShow(const engine::Action<std::string>& beforeAction, const TextAction& showed,
                                 const TextAction& click, const engine::Action<>& close) {
    if (!isValid()) {
        checkFixOverTime();
        return false;
    }
    showedAction = showed;
    clickAction = click;
    closeAction = close;
    // beforeAction and the event run while adStatus is still Loaded. The caller must follow a true
    // result with inner_show.
    if (beforeAction) beforeAction(curNetwork);
    RaiseEvent(false);
    adStatus = ADStatus::Showing;
    showBeginTime = Now();
    return true;
}

void FullscreenADUnit::checkFixOverTime() {
    if (adStatus != ADStatus::Loaded || Now() - loadedTime < expireSeconds_) return;
    AdSdkLog::Log(std::string(tag_) + " OverTime");
    adStatus = ADStatus::None;
    DestroyUnlessReusable();
    RaiseEvent(false);
}

void FullscreenADUnit::checkFixShowing() {
    if (Now() - showBeginTime < AdConst::FORCEFIX_TOLERATE_SECONDS) {
        AdSdkLog::Log(std::string(tag_) + " force Fix Skip, please Check Timing");
        return;
    }
    // Frees the slot without CloseLogic, so no reward or close action runs here; closeAction stays
    // stored for a late close event.
    AdSdkLog::Log(std::string(tag_) + " force Fix Success: " + curNetwork);
    adStatus = ADStatus::None;
    DestroyUnlessReusable();
}

void FullscreenADUnit::checkDestroy() {
    adStatus = ADStatus::None;
    DestroyUnlessReusable();
}

void FullscreenADUnit::DestroyUnlessReusable() {
    if (!inner_reusable()) inner_destroy();
}

void FullscreenADUnit::CheckFake(const std::string& safeNetwork) {
    if (inner_isReady(unitID)) OnLoaded(safeNetwork, "empty");
}

void FullscreenADUnit::OnLoaded(const std::string& network, const std::string& /*msg*/) {
    curNetwork = network;
    continue_failed_count = 0;
    loadedTime = Now();
    // A load report counts only if the SDK also says ready; otherwise LoadFake keeps isValid()
    // false until CheckFake succeeds or a new load does.
    if (inner_isReady(unitID)) {
        adStatus = ADStatus::Loaded;
        RaiseEvent(true);
        return;
    }
    AdSdkLog::Log(std::string(tag_) + " onAdLoaded Fake: " + network);
    adStatus = ADStatus::LoadFake;
}

void FullscreenADUnit::OnFailedToLoad(const std::string& msg) {
    // While showing, a load failure is taken as the end of the show, so the close action still
    // runs and the failure is not counted.
    if (adStatus == ADStatus::Showing) {
        AdSdkLog::LogError(std::string(tag_) + " Error in " + tag_ + " onAdFailedToLoad: " + msg);
        CloseLogic();
        return;
    }
    adStatus = ADStatus::None;
    ++continue_failed_count;
}

void FullscreenADUnit::OnShowed(const std::string& network, const std::string& msg) {
    if (!showedAction) return;
    const TextAction action = showedAction;
    showedAction = nullptr;
    action(network, msg);
}

void FullscreenADUnit::OnFailedToShow(const std::string& network, const std::string& msg) {
    AdSdkLog::Log(std::string(tag_) + " onAdFailedToShow: " + network + " | " + msg);
    CloseLogic();
}

void FullscreenADUnit::OnClosed(const std::string& /*network*/) {
    CloseLogic();
}

void FullscreenADUnit::OnClicked(const std::string& network, const std::string& msg) {
    // Only the first click of a show is reported.
    if (!clickAction) return;
    const TextAction action = clickAction;
    clickAction = nullptr;
    action(network, msg);
}

void FullscreenADUnit::OnInfoChanged(const std::string& network) {
    curNetwork = network;
}

void FullscreenADUnit::CloseLogic() {
    // The slot is freed before the actions run, so that a load() called from them is not reset to
    // None afterwards.
    adStatus = ADStatus::None;
    DestroyUnlessReusable();
    BeforeCloseAction();
    if (!closeAction) return;
    const engine::Action<> action = closeAction;
    // Cleared first, so that a close action stored by a new show during the call survives.
    closeAction = nullptr;
    action();
}

} // namespace game
