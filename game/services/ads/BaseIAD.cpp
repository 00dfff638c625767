/*
 * Binds the shared fullscreen logic to interstitials, with their own expiry time, log tag and
 * event. show() leaves the checks and the storing of actions to BeginShow and calls the SDK only
 * when that agrees. The SDK's answers come back through BaseIADCallback, which passes each to the
 * unit's handler while the unit lives.
 */
#include "game/services/ads/BaseIAD.h"

#include "game/services/ads/AdConst.h"
#include "game/services/ads/AdRunState.h"
#include "game/services/ads/AdSdkLog.h"
#include "game/services/ads/SafeValueUtil.h"

namespace game {

BaseIAD::BaseIAD(std::string unitId)
    : FullscreenADUnit(std::move(unitId), "IAD", AdConst::EXPIRE_INTERVAL_SECONDS_IAD),
      iadCallback(std::make_shared<BaseIADCallback>(this)) {}

BaseIAD::~BaseIAD() {
    // The shared callback object holds a raw pointer, so it must be detached before the unit's
    // memory goes.
    iadCallback->parent = nullptr;
}

engine::Event<bool>& BaseIAD::OnADEvent() {
    return AdRunState::Get().iadEvent;
}

void BaseIAD::RaiseEvent(bool available) {
    OnADEvent().Invoke(available);
}

void BaseIAD::show(const engine::Action<std::string>& beforeAction, const TextAction& showed, const TextAction& click,
                   const engine::Action<>& close) {
    if (BeginShow(beforeAction, showed, click, close)) inner_show(unitID);
}

// Lets a slot left in LoadFake become Loaded: when inner_isReady now agrees, CheckFake replays
// OnLoaded, which also restarts the expiry clock.
void BaseIAD::checkFakeIAD() {
    CheckFake(SafeValueUtil::MySafeValue(curNetwork));
}

namespace {

// Returns true, after logging, when the unit is gone, so callers must negate it before touching
// parent.
bool Orphan(const BaseIAD* parent, const char* operation) {
    if (parent != nullptr) return false;
    AdSdkLog::LogError(std::string("IAD Error in BaseIAD ") + operation);
    return true;
}

} // namespace

void BaseIADCallback::onAdLoaded(const std::string& network, const std::string& msg) {
    if (!Orphan(parent, "onAdLoaded")) parent->OnLoaded(network, msg);
}
void BaseIADCallback::onAdFailedToLoad(const std::string& msg) {
    if (!Orphan(parent, "onAdFailedToLoad")) parent->OnFailedToLoad(msg);
}
void BaseIADCallback::onAdShowed(const std::string& network, const std::string& msg) {
    if (!Orphan(parent, "onAdShowed")) parent->OnShowed(network, msg);
}
void BaseIADCallback::onAdFailedToShow(const std::string& network, const std::string& msg) {
    if (!Orphan(parent, "onAdFailedToShow")) parent->OnFailedToShow(network, msg);
}
void BaseIADCallback::onAdClosed(const std::string& network) {
    if (!Orphan(parent, "onAdClosed")) parent->OnClosed(network);
}
void BaseIADCallback::onAdClicked(const std::string& network, const std::string& msg) {
    if (!Orphan(parent, "onAdClicked")) parent->OnClicked(network, msg);
}
void BaseIADCallback::onAdInfoChanged(const std::string& network) {
    if (!Orphan(parent, "onAdInfoChanged")) parent->OnInfoChanged(network);
}

} // namespace game
