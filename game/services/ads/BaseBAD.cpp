/*
 * Drives a banner through load, show, hide and destroy, keeping the last request when the banner
 * is not loaded yet. Each request checks the unit's own loadStatus: unless that is Loaded, only a
 * PrepareTo value is stored, and OnLoaded later replays it through the same method. Life status,
 * click action and event live in AdRunState, so all units share them. SDK events arrive through
 * BaseBADCallback, which the destructor detaches.
 */
#include "game/services/ads/BaseBAD.h"

#include "game/services/ads/AdRunState.h"
#include "game/services/ads/AdSdkLog.h"

namespace game {

BaseBAD::BaseBAD(std::string unitId, BADSize size)
    : unitID(std::move(unitId)), badSize(size), badCallback(std::make_shared<BaseBADCallback>(this)) {}

BaseBAD::~BaseBAD() {
    // The callback object is shared and may outlive this unit; clearing its raw pointer turns a
    // late event into a log line or, for clicks, into nothing.
    badCallback->parent = nullptr;
}

BADLifeStatus BaseBAD::lifeStatus() {
    return AdRunState::Get().lifeStatus;
}

void BaseBAD::SetPrepareLifeStatus(BADLifeStatus status) {
    AdRunState::Get().lifeStatus = status;
}

BaseBAD::TextAction& BaseBAD::clickAction() {
    return AdRunState::Get().badClickAction;
}

engine::Event<BADEvent>& BaseBAD::OnADEvent() {
    return AdRunState::Get().badEvent;
}

bool BaseBAD::isShowing() const {
    return lifeStatus() == BADLifeStatus::Showing;
}

void BaseBAD::load() {
    loadStatus = BADLoadStatus::Loading;
    // A banner nobody asked for stays hidden.
    if (lifeStatus() == BADLifeStatus::None) SetPrepareLifeStatus(BADLifeStatus::PrepareToHide);
    inner_load(unitID);
    // Units that show themselves on load need an explicit hide at once. The life status stays
    // PrepareToHide, so OnLoaded still runs hide().
    if (lifeStatus() == BADLifeStatus::PrepareToHide && inner_auto_show()) inner_hide(unitID);
}

void BaseBAD::show() {
    if (loadStatus != BADLoadStatus::Loaded) {
        SetPrepareLifeStatus(BADLifeStatus::PrepareToShow);
        return;
    }
    if (lifeStatus() == BADLifeStatus::Showing) return;
    SetPrepareLifeStatus(BADLifeStatus::Showing);
    inner_show(unitID);
    OnADEvent().Invoke(BADEvent::Show);
}

void BaseBAD::hide() {
    if (loadStatus != BADLoadStatus::Loaded) {
        SetPrepareLifeStatus(BADLifeStatus::PrepareToHide);
        return;
    }
    if (lifeStatus() == BADLifeStatus::Hiding) return;
    SetPrepareLifeStatus(BADLifeStatus::Hiding);
    inner_hide(unitID);
    OnADEvent().Invoke(BADEvent::Hide);
}

void BaseBAD::destroy() {
    if (loadStatus != BADLoadStatus::Loaded) {
        SetPrepareLifeStatus(BADLifeStatus::PrepareToDestroy);
        return;
    }
    if (lifeStatus() == BADLifeStatus::Destroy) return;
    SetPrepareLifeStatus(BADLifeStatus::Destroy);
    // With loadStatus back at None, a later show() is only recorded until load() has brought a new
    // banner.
    loadStatus = BADLoadStatus::None;
    inner_destroy(unitID);
    OnADEvent().Invoke(BADEvent::Destroy);
}

void BaseBAD::OnLoaded(const std::string& /*network*/, const std::string& /*msg*/) {
    continue_failed_count = 0;
    // A refresh of a loaded banner.
    if (loadStatus == BADLoadStatus::Loaded) return;
    // Loaded must be set before the switch, or show(), hide() and destroy() would just store their
    // request again. Example: show() during Loading stores PrepareToShow; here it becomes Showing,
    // inner_show runs, and listeners get Loaded, then Show.
    loadStatus = BADLoadStatus::Loaded;
    OnADEvent().Invoke(BADEvent::Loaded);
    switch (lifeStatus()) {
    case BADLifeStatus::PrepareToShow:
        show();
        break;
    case BADLifeStatus::PrepareToHide:
        hide();
        break;
    case BADLifeStatus::PrepareToDestroy:
        destroy();
        break;
    case BADLifeStatus::None:
        break;
    case BADLifeStatus::Showing:
        AdSdkLog::LogError("BAD Error in OnBannerLoadedEvent Show");
        break;
    case BADLifeStatus::Hiding:
        AdSdkLog::LogError("BAD Error in OnBannerLoadedEvent Hide");
        break;
    case BADLifeStatus::Destroy:
        AdSdkLog::LogError("BAD Error in OnBannerLoadedEvent Destroy");
        break;
    }
}

void BaseBAD::OnFailedToLoad(const std::string& /*msg*/) {
    // A failed refresh leaves a loaded banner alone, and a unit that retries by itself stays in
    // Loading uncounted.
    if (loadStatus == BADLoadStatus::Loaded || inner_auto_retry()) return;
    loadStatus = BADLoadStatus::None;
    ++continue_failed_count;
}

void BaseBAD::OnClicked(const std::string& network, const std::string& msg) {
    const TextAction action = clickAction();
    if (action) action(network, msg);
}

void BaseBADCallback::onAdLoaded(const std::string& network, const std::string& msg) {
    if (parent == nullptr) {
        AdSdkLog::LogError("BAD Error in BaseBAD onAdLoaded");
        return;
    }
    parent->OnLoaded(network, msg);
}

void BaseBADCallback::onAdFailedToLoad(const std::string& msg) {
    if (parent == nullptr) {
        AdSdkLog::LogError("BAD Error in BaseBAD onAdFailedToLoad");
        return;
    }
    parent->OnFailedToLoad(msg);
}

void BaseBADCallback::onAdClicked(const std::string& network, const std::string& msg) {
    if (parent != nullptr) parent->OnClicked(network, msg);
}

} // namespace game
