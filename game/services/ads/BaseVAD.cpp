/*
 * Adds a reward to the fullscreen show cycle. show() stores the reward action and clears the flag,
 * OnRewarded only notes what the SDK reported, and CloseLogic in the base class calls
 * BeforeCloseAction, which decides and pays. Callbacks reach the unit through VADCallbackHandler
 * until the destructor detaches it.
 */
#include "game/services/ads/BaseVAD.h"

#include "game/services/ads/AdConst.h"
#include "game/services/ads/AdRunState.h"
#include "game/services/ads/AdSdkLog.h"
#include "game/services/ads/SafeValueUtil.h"

namespace game {

BaseVAD::BaseVAD(std::string unitId)
    : FullscreenADUnit(std::move(unitId), "VAD", AdConst::EXPIRE_INTERVAL_SECONDS_VAD),
      radCallback(std::make_shared<VADCallbackHandler>(this)) {}

BaseVAD::~BaseVAD() {
    // From here on a late SDK event finds no parent and is only logged.
    radCallback->parent = nullptr;
}

engine::Event<bool>& BaseVAD::OnADEvent() {
    return AdRunState::Get().vadEvent;
}

void BaseVAD::RaiseEvent(bool available) {
    OnADEvent().Invoke(available);
}

void BaseVAD::show(const engine::Action<std::string>& beforeAction, const TextAction& showed, const TextAction& reward,
                   const TextAction& click, const engine::Action<>& close) {
    // Checked before anything is stored, so a show refused here leaves the earlier rewardAction
    // untouched; an expired ad is dropped on the way out.
    if (!isValid()) {
        checkFixOverTime();
        return;
    }
    rewardAction = reward;
    BeginShow(beforeAction, showed, click, close);
    // Reset before inner_show, or a reward noted for the previous video would admit this one.
    rewarded = false;
    inner_show(unitID);
}

void BaseVAD::checkFakeVAD() {
    CheckFake(SafeValueUtil::MySafeValue(curNetwork));
}

void BaseVAD::OnRewarded(const std::string& network, const std::string& msg) {
    rewardNetwork = network;
    rewarded = true;
    rewardMsg = msg;
}

void BaseVAD::BeforeCloseAction() {
    // Either condition is enough. The time test is strict: a close exactly REWARD_ADMIT_SECONDS
    // after showBeginTime grants nothing without an SDK report.
    const bool admitted = rewarded || Now() - showBeginTime > AdConst::REWARD_ADMIT_SECONDS;
    if (!admitted || !rewardAction) return;
    const TextAction action = rewardAction;
    // Cleared before the call, so a second close of the same show cannot pay twice, and an action
    // stored by a show started inside the call is kept.
    rewardAction = nullptr;
    action(rewardNetwork, rewardMsg);
}

namespace {

bool Orphan(const BaseVAD* parent, const char* text) {
    if (parent != nullptr) return false;
    AdSdkLog::LogError(text);
    return true;
}

} // namespace

void VADCallbackHandler::onAdLoaded(const std::string& network, const std::string& msg) {
    if (!Orphan(parent, "VAD Error in BaseVAD onAdLoaded")) parent->OnLoaded(network, msg);
}
void VADCallbackHandler::onAdFailedToLoad(const std::string& msg) {
    if (!Orphan(parent, "VAD Error in BaseVAD onAdFailedToLoad")) parent->OnFailedToLoad(msg);
}
void VADCallbackHandler::onAdShowed(const std::string& network, const std::string& msg) {
    if (!Orphan(parent, "VAD Error in BaseVAD onAdShowed")) parent->OnShowed(network, msg);
}
void VADCallbackHandler::onAdFailedToShow(const std::string& network, const std::string& msg) {
    if (!Orphan(parent, "VAD Error in BaseVAD onAdFailedToShow")) parent->OnFailedToShow(network, msg);
}
void VADCallbackHandler::onAdRewarded(const std::string& network, const std::string& msg) {
    if (!Orphan(parent, "VAD Error in BaseVAD onAdRewarded")) parent->OnRewarded(network, msg);
}
void VADCallbackHandler::onAdClosed(const std::string& network) {
    if (!Orphan(parent, "VAD Error in BaseVAD onAdClosed")) parent->OnClosed(network);
}
void VADCallbackHandler::onAdClicked(const std::string& network, const std::string& msg) {
    if (!Orphan(parent, "VAD Error in BaseVAD onAdClicked")) parent->OnClicked(network, msg);
}
void VADCallbackHandler::onAdInfoChanged(const std::string& network) {
    // The SDK's own text for this one names the interstitial.
    if (!Orphan(parent, "IAD Error in BaseVAD onAdInfoChanged")) parent->OnInfoChanged(network);
}

} // namespace game
