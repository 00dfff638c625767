/*
 * Translates the mediation SDK's events into calls on the callback objects that the ad unit base
 * classes hold, and drives the SDK for the two banner kinds. The full-screen constructors wire
 * their events once, and LvpFullscreenAd does the loading and showing. LvpApsBAD works as a small
 * state machine: inner_load starts a bid, EndBid closes it on answer, failure or time-out, and
 * only then does the first banner load. A loaded banner starts the next bid. LvpBAD instead builds
 * a new SDK banner object for each load and wires it before loading.
 */
#include "game/services/ads/LvpUnits.h"

#include "engine/core/Application.h"
#include "game/framework/time/TimerManager.h"
#include "game/services/ads/ADConfig.h"
#include "game/services/ads/AdSdkLog.h"
#include "game/services/ads/SafeValueUtil.h"
#include "game/services/backend/MgrRemoteConfig.h"

namespace game {
namespace {


std::string Safe(const std::string& text) {
    return SafeValueUtil::MySafeValue(text);
}

// An empty text takes the fallback before Safe sees it, so Or("", "unknown") gives "unknown" where
// Safe("") gives "empty".
std::string Or(const std::string& text, const char* fallback) {
    return Safe(text.empty() ? std::string(fallback) : text);
}

// The interstitial and rewarded events to the unit's callback object, which outlives the unit.
void Subscribe(sdk::MediationFullscreenAd& ad, const std::shared_ptr<ADCallback::IADCallback>& callback) {
    // The handlers hold the callback object weakly: they do not prolong its life, and an event
    // that arrives after its end is dropped. lock() keeps the object alive for the length of one
    // call.
    std::weak_ptr<ADCallback::IADCallback> cb = callback;
    ad.OnAdLoaded = [cb](const sdk::MediationAdInfo& info) {
        if (auto c = cb.lock()) c->onAdLoaded(Safe(info.adNetwork), Safe(info.description));
    };
    ad.OnAdLoadFailed = [cb](const sdk::MediationError& error) {
        if (auto c = cb.lock()) c->onAdFailedToLoad(Or(error.description, "unknown"));
    };
    ad.OnAdDisplayed = [cb](const sdk::MediationAdInfo& info) {
        if (auto c = cb.lock()) c->onAdShowed(Safe(info.adNetwork), Safe(info.description));
    };
    ad.OnAdDisplayFailed = [cb](const sdk::MediationError& error) {
        // adInfo can be null here, so it is tested before the read. A missing info and an empty
        // network name both arrive as "unknown".
        if (auto c = cb.lock())
            c->onAdFailedToShow(error.adInfo ? Or(error.adInfo->adNetwork, "unknown") : std::string("unknown"),
                                Or(error.description, "unknown"));
    };
    ad.OnAdClicked = [cb](const sdk::MediationAdInfo& info) {
        if (auto c = cb.lock()) c->onAdClicked(Or(info.adNetwork, "unknown"), Safe(info.description));
    };
    ad.OnAdClosed = [cb](const sdk::MediationAdInfo& info) {
        if (auto c = cb.lock()) c->onAdClosed(Or(info.adNetwork, "unknown"));
    };
    ad.OnAdInfoChanged = [cb](const sdk::MediationAdInfo& info) {
        if (auto c = cb.lock()) c->onAdInfoChanged(Or(info.adNetwork, "unknown"));
    };
}

// Fills handler slots passed by reference, so the same code serves the members of LvpBAD's banner
// object and the local functions that LvpApsBAD wraps in its own checks. Whatever a slot held
// before is replaced.
void SubscribeBanner(const std::weak_ptr<ADCallback::BADCallback>& cb,
                     std::function<void(const sdk::MediationAdInfo&)>& loaded,
                     std::function<void(const sdk::MediationError&)>& failed,
                     std::function<void(const sdk::MediationAdInfo&)>& clicked) {
    loaded = [cb](const sdk::MediationAdInfo& info) {
        if (auto c = cb.lock()) c->onAdLoaded(Safe(info.adNetwork), Safe(info.description));
    };
    failed = [cb](const sdk::MediationError& error) {
        if (auto c = cb.lock()) c->onAdFailedToLoad(Or(error.description, "unknown"));
    };
    clicked = [cb](const sdk::MediationAdInfo& info) {
        if (auto c = cb.lock()) c->onAdClicked(Safe(info.adNetwork), Safe(info.description));
    };
}

bool IsAdaptive(BADSize size) {
    return size == BADSize::AdaptivePhone || size == BADSize::AdaptiveTablet;
}

bool IsTabletSize(BADSize size) {
    return size == BADSize::StandardTablet || size == BADSize::AdaptiveTablet;
}

// Converts the pixel width to units of 1/160 inch: 1080 pixels at 480 dpi give 360. A dpi of zero
// or less gives 0 instead of a division by zero.
float ScreenWidthInUnits() {
    const float dpi = engine::Screen::dpi();
    return dpi > 0.0f ? static_cast<float>(engine::Screen::width()) * 160.0f / dpi : 0.0f;
}

} // namespace

// ---- interstitial and rewarded ----

LvpInterstitialAd::LvpInterstitialAd(const std::string& unitId)
    : LvpFullscreenAd<BaseIAD>(unitId, sdk::MediationFormat::Interstitial) {
    Subscribe(*ad, iadCallback);
}

LvpRewardedAd::LvpRewardedAd(const std::string& unitId) : LvpFullscreenAd<BaseVAD>(unitId, sdk::MediationFormat::Rewarded) {
    Subscribe(*ad, radCallback);
    // The reward event is wired apart from Subscribe because it is called through
    // VADCallbackHandler, not through the interface shared with the interstitial.
    std::weak_ptr<VADCallbackHandler> cb = radCallback;
    // The SDK's reward item itself is not read.
    ad->OnAdRewarded = [cb](const sdk::MediationAdInfo& info, const sdk::MediationReward&) {
        if (auto c = cb.lock()) c->onAdRewarded(Or(info.adNetwork, "unknown"), Safe(info.description));
    };
}

// ---- the header-bidding banner ----

LvpApsBAD::LvpApsBAD(const std::string& unitId, BADSize size)
    : BaseBAD(unitId, size), adNetworkInfo{"LEVEL_PLAY"}, self_(std::make_shared<LvpApsBAD*>(this)) {
    isFirstTimeLoad = true;
    std::weak_ptr<ADCallback::BADCallback> cb = badCallback;
    // The listeners below go to the SDK as a whole, not to an object this unit owns. They reach
    // the unit through this weak pointer, which expires when self_ is released with the unit, so
    // later events do nothing.
    std::weak_ptr<LvpApsBAD*> self = self_;
    std::function<void(const sdk::MediationAdInfo&)> loaded;
    std::function<void(const sdk::MediationError&)> failed;
    std::function<void(const sdk::MediationAdInfo&)> clicked;
    SubscribeBanner(cb, loaded, failed, clicked);
    sdk::MediationSdk::AddBannerLoadedListener([loaded, self](const sdk::MediationAdInfo& info) {
        auto unit = self.lock();
        if (!unit) return;
        loaded(info);
        // A fresh bid for the SDK's next refresh.
        if (auto still = self.lock()) (*still)->load_with_aps(false);
    });
    // A failed load is only reported and starts no bid; the next bid follows the next loaded
    // banner.
    sdk::MediationSdk::AddBannerLoadFailedListener([failed, self](const sdk::MediationError& error) {
        if (self.lock()) failed(error);
    });
    sdk::MediationSdk::AddBannerClickedListener([clicked, self](const sdk::MediationAdInfo& info) {
        if (self.lock()) clicked(info);
    });
    const bool adaptive = IsAdaptive(size);
    const bool tablet = IsTabletSize(size);
    // These sizes and the slot serve the bid request alone, while bannerSize goes to the SDK's
    // load. AdaptiveTablet, for example, bids for 728 x 90 on the pad slot and loads a Smart
    // banner with adaptive set.
    width = tablet ? 728 : 320;
    height = tablet ? 90 : 50;
    amazonBannerSlotId = tablet ? ADConfig::APS_BANNER_PAD() : ADConfig::APS_BANNER_PHONE();
    bannerSize.kind = tablet ? sdk::MediationBannerSize::Kind::Smart : sdk::MediationBannerSize::Kind::Standard;
    bannerSize.adaptive = adaptive;
    bannerSize.customWidth = -1;
}

LvpApsBAD::~LvpApsBAD() {
    // Without the cancel the timer would stay queued for a unit that is gone. Zero means that no
    // timer is pending.
    if (bidTimer_ != 0 && TimerManager::HasInstance()) TimerManager::Instance()->CancelTrigger(bidTimer_);
}

// The first load waits for a bid, so that its data can be in place. Later loads go straight to the
// SDK with the network data last set.
void LvpApsBAD::inner_load(const std::string& /*unitId*/) {
    if (isFirstTimeLoad) {
        isFirstTimeLoad = false;
        load_with_aps(true);
        return;
    }
    LoadBannerAtBottom();
}

void LvpApsBAD::LoadBannerAtBottom() {
    sdk::MediationSdk::loadBanner(bannerSize);
}

void LvpApsBAD::load_with_aps(bool firstTime) {
    // One bid runs at a time; a request made meanwhile is dropped, not queued.
    if (APS_ING) return;
    APS_ING = true;
    // The serial ties each answer to its bid. If bid 1 times out and bid 2 is running, a late
    // answer to bid 1 finds 2 in bidSerial_ and is ignored.
    const uint64_t bid = ++bidSerial_;
    std::weak_ptr<LvpApsBAD*> self = self_;
    sdk::BannerBidRequest request(width, height, amazonBannerSlotId, adNetworkInfo);
    request.LoadAd(
        [self, bid, firstTime](const sdk::BidResponse& response) {
            auto unit = self.lock();
            // The serial alone would let through a late answer when no newer bid has begun;
            // APS_ING, cleared by EndBid, stops that one.
            if (!unit || (*unit)->bidSerial_ != bid || !(*unit)->APS_ING) return;
            // The bid's data must be set before EndBid, which can load the banner at once.
            sdk::MediationSdk::setNetworkData("APS", sdk::HeaderBiddingSdk::BannerNetworkData(response));
            (*unit)->EndBid(bid, firstTime);
        },
        [self, bid, firstTime](const std::string& /*error*/) {
            // A failed bid sets no network data but ends the same way, so the first banner still
            // loads.
            auto unit = self.lock();
            if (!unit || (*unit)->bidSerial_ != bid || !(*unit)->APS_ING) return;
            (*unit)->EndBid(bid, firstTime);
        });
    // A bid that never answers would hold the first banner back for good: after the remote
    // configuration's banner time-out it counts as a failed bid.
    if (!APS_ING || bidSerial_ != bid) return;
    // Reached only while the bid is open: an answer given inside LoadAd has already cleared
    // APS_ING, and a timer would have nothing left to end.
    const auto timeout = static_cast<float>(MgrRemoteConfig::Get_aps_banner_timeout_seconds());
    bidTimer_ = TimerManager::Instance()->StartTrigger(timeout, engine::Action<>([self, bid, firstTime] {
        // The timer has fired by now, so its id is cleared before EndBid and nothing is cancelled.
        auto unit = self.lock();
        if (!unit || (*unit)->bidSerial_ != bid || !(*unit)->APS_ING) return;
        (*unit)->bidTimer_ = 0;
        AdSdkLog::Log("APS banner bid timed out");
        (*unit)->EndBid(bid, firstTime);
    }));
}

// Common end of a bid, whatever its outcome. Only the first bid loads the banner; later ones leave
// their data for the SDK's own refresh. The state is cleared before the load, so that a loaded
// event raised inside that call can start the next bid.
void LvpApsBAD::EndBid(uint64_t bid, bool firstTime) {
    if (bidSerial_ != bid) return;
    APS_ING = false;
    if (bidTimer_ != 0 && TimerManager::HasInstance()) TimerManager::Instance()->CancelTrigger(bidTimer_);
    bidTimer_ = 0;
    if (firstTime) LoadBannerAtBottom();
}

void LvpApsBAD::inner_show(const std::string& /*unitID*/) {
    sdk::MediationSdk::displayBanner();
}
void LvpApsBAD::inner_hide(const std::string& /*unitID*/) {
    sdk::MediationSdk::hideBanner();
}
void LvpApsBAD::inner_destroy(const std::string& /*unitID*/) {
    sdk::MediationSdk::destroyBanner();
}

float LvpApsBAD::inner_adaptive_height_after_init(BADSize /*targetBADSize*/) {
    // The answer depends on the unit's own badSize, not on the argument; the standard sizes give
    // 0.
    if (badSize == BADSize::AdaptivePhone) return 70.0f;
    if (badSize == BADSize::AdaptiveTablet) return 90.0f;
    return 0.0f;
}

// ---- the banner object ----

LvpBAD::LvpBAD(const std::string& unitId, BADSize size) : BaseBAD(unitId, size) {
    // The adaptive test comes first, so AdaptiveTablet becomes Adaptive and only StandardTablet
    // becomes Leaderboard.
    if (IsAdaptive(size))
        bannerSize.kind = sdk::MediationBannerSize::Kind::Adaptive;
    else if (size == BADSize::StandardTablet)
        bannerSize.kind = sdk::MediationBannerSize::Kind::Leaderboard;
    else
        bannerSize.kind = sdk::MediationBannerSize::Kind::Standard;
}

void LvpBAD::inner_load(const std::string& unitId) {
    // Any previous banner object is destroyed before its replacement is made. The handlers are
    // then set before LoadAd, so that an event raised during the load is not lost.
    inner_destroy(unitId);
    bannerAd = std::make_unique<sdk::MediationBannerAd>(unitId, bannerSize, true);
    SubscribeBanner(badCallback, bannerAd->OnAdLoaded, bannerAd->OnAdLoadFailed, bannerAd->OnAdClicked);
    bannerAd->LoadAd();
}
void LvpBAD::inner_show(const std::string& /*unitID*/) {
    if (bannerAd) bannerAd->ShowAd();
}
void LvpBAD::inner_hide(const std::string& /*unitID*/) {
    if (bannerAd) bannerAd->HideAd();
}
void LvpBAD::inner_destroy(const std::string& /*unitID*/) {
    if (bannerAd) bannerAd->DestroyAd();
    bannerAd.reset();
}

// Asks the SDK for the height that fits the screen's width and returns -1 when it gives none above
// zero.
float LvpBAD::inner_adaptive_height_after_init(BADSize /*targetBADSize*/) {
    const float h = sdk::MediationSdk::adaptiveBannerHeight(ScreenWidthInUnits());
    return h > 0.0f ? h : -1.0f;
}

} // namespace game
