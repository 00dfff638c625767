/*
 * Gates advert requests by played levels, the remove-ads purchase and the time since the last
 * advert, then hands them to the MgrADPro hub with callbacks that log them and stamp that time.
 * Init has to run before won levels and video readiness reach the manager; wins can then switch on
 * further load loops, and readiness changes go out to the registered listeners. Interstitials and
 * rewarded videos share one time stamp, so a video also holds back the next interstitial. Showing
 * either starts a timed touch lock, a routine run on MgrAD, whose end action resumes the caller's
 * flow after an interstitial and checks for the close after a video.
 */
#include "game/services/ads/ADManager.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/system/NetworkReachability.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/services/ads/ADConfig.h"
#include "game/services/ads/AdConst.h"
#include "game/services/ads/AdEventName.h"
#include "game/services/ads/MgrAD.h"
#include "game/services/ads/MgrADPro.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/ui/GlobalTip.h"
#include "game/shell/ui/UIManager.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/backend/MgrRemoteConfig.h"

namespace game {

// The stamp is static, so a new manager overwrites what an earlier one left. Going 60 s back
// satisfies intervals up to 60 s; with 90 configured, the first interstitial would still wait 30
// s.
ADManager::ADManager() {
    // The first interstitial of a run may show at once.
    Last_AD_Close_DateTime = engine::DateTime::Now().AddSeconds(-60.0);
}

ADManager::~ADManager() {
    // Without Init nothing was registered, so there is nothing to take back. The actions are bound
    // again to the same method and object, which is what identifies them to the hubs.
    if (inited_) {
        CoreplayEventHub::Instance().UnRegister(CoreplayEvent::GameWinPure,
                                                engine::Action<>::Bind<&ADManager::OnGameWin>(this));
        // The hub may be gone before the manager; the check keeps the destructor from calling
        // Instance() on it then.
        if (MgrADPro::HasInstance())
            MgrADPro::Instance()->UnRegisterRewardVideoEvent(
                engine::Action<bool>::Bind<&ADManager::OnADStatusChanged>(this));
    }
}

void ADManager::Init() {
    // Runs on every call, so a repeated Init applies the current played count again, while the
    // flag below keeps the listeners from being registered twice.
    CheckLoadAllAD(CanLoadIAD(), CanLoadBanner());
    if (!inited_) {
        CoreplayEventHub::Instance().Register(CoreplayEvent::GameWinPure,
                                              engine::Action<>::Bind<&ADManager::OnGameWin>(this), 0);
        MgrADPro::Instance()->RegisterRewardVideoEvent(engine::Action<bool>::Bind<&ADManager::OnADStatusChanged>(this));
        inited_ = true;
    }
}

void ADManager::CheckLoadAllAD(bool canloadIAD_wincount, bool canLoadBanner) {
    MgrADPro& hub = *MgrADPro::Instance();
    if (!CheckIsVipOrRemoveAD()) {
        if (canloadIAD_wincount) hub.CheckLoadIAD();
        if (canLoadBanner) hub.CheckLoadBAD({});
    }
    // Outside the purchase check: rewarded videos are the player's choice and keep loading after
    // optional adverts are removed.
    hub.CheckLoadVAD();
}

// Reads the count as it stands when the event fires: 3 switches on the interstitial loop, 4 the
// banner loop as well. It only switches loops on, so a player who has bought the removal is
// filtered out here.
void ADManager::OnGameWin() {
    MgrADPro& hub = *MgrADPro::Instance();
    if (GetTotalPlayedCount() > 2 && !CheckIsVipOrRemoveAD()) hub.CheckLoadIAD();
    if (GetTotalPlayedCount() > 3 && !CheckIsVipOrRemoveAD()) hub.CheckLoadBAD({});
}

bool ADManager::CheckIsVipOrRemoveAD() const {
    // Without a shop manager the answer is false, so adverts count as not removed.
    return ShopMgr::HasInstance() && ShopMgr::Instance().IsRemoveAd();
}

int32_t ADManager::GetTotalPlayedCount() const {
    return CoreplayMgr::Instance().PlayedLevelCount();
}

bool ADManager::CanWaitForColdStartIAD() const {
    return engine::NetworkReachability::internetReachability() != engine::NetworkReachabilityKind::NotReachable &&
           !CheckIsVipOrRemoveAD() && GetTotalPlayedCount() > 2;
}

void ADManager::SetLastADCloseDateTime() {
    Last_AD_Close_DateTime = engine::DateTime::Now();
}

bool ADManager::CheckCanShowIAD() {
    if (CheckIsVipOrRemoveAD()) return false;
    // The bound of 4 is the same as CanShowIAD's more than 3, one level later than loading starts,
    // which gives the first fill time to arrive.
    if (GetTotalPlayedCount() < BAD_ENABLE_LEVEL_COUNT) return false;
    if (!MgrADPro::Instance()->HasIAD()) return false;
    // With an interval of 10, a last advert 7 s ago refuses and one exactly 10 s ago allows.
    return (engine::DateTime::Now() - Last_AD_Close_DateTime).TotalSeconds() >= IAD_Min_Interval();
}

// The end action runs in both outcomes: at once when the advert is refused, otherwise from the
// touch lock about 1.1 s later, even if the advert is still open. Callers may therefore put their
// next step in it, but must not take it as a sign that the advert closed.
void ADManager::ShowInterstitial(const std::string& pos, const engine::Action<>& endAction) {
    if (!CheckCanShowIAD()) {
        if (endAction) endAction();
        return;
    }
    // Started before the second readiness check, so the early return below still leaves the end
    // action to the lock.
    LockViewForRealSeconds(1.0f, endAction);
    MgrADPro& hub = *MgrADPro::Instance();
    if (!hub.HasIAD()) return;
    // The return from the advert is no warm start.
    AppFocusCtrl::Instance().SetLoseFocusType(AppLeaveReason::Ads);
    using TextAction = MgrADPro::TextAction;
    hub.CheckShowIAD(engine::Action<>([this] { SetLastADCloseDateTime(); }), {},
                     TextAction([this, pos](const std::string& /*network*/, const std::string& msg) {
                         // Stamped on show as well as on close, so the interval already counts if
                         // no close is ever reported; a close moves the stamp later.
                         SetLastADCloseDateTime();
                         LogAD(AdEventName::IAD_Show, pos, msg);
                     }),
                     TextAction([this, pos](const std::string& /*network*/, const std::string& msg) {
                         LogAD(AdEventName::IAD_Click, pos, msg);
                     }));
}

void ADManager::ShowVideoOnlyReward(const std::string& pos, const engine::Action<>& rewardAction) {
    ShowRewarded(pos, rewardAction, {});
}

void ADManager::ShowVideo(const std::string& pos, const engine::Action<>& rewardAction,
                          const engine::Action<>& closeAction) {
    ShowRewarded(pos, rewardAction, closeAction);
}

void ADManager::ShowRewarded(const std::string& pos, const engine::Action<>& rewardAction,
                             const engine::Action<>& closeAction) {
    MgrADPro& hub = *MgrADPro::Instance();
    if (!hub.HasVAD()) {
        // With no video ready the player only gets the tip: neither the reward nor the close
        // action runs, so a caller must not wait for either.
        if (GlobalTip* tip = GlobalTip::Instance())
            tip->ShowTipByPosY(LocalizationManager::Instance().GetText("common_noad"), 0.0f);
        return;
    }
    AppFocusCtrl::Instance().SetLoseFocusType(AppLeaveReason::Ads);
    // Shared ownership, because the advert's callbacks and the delayed close check run after this
    // call has returned and must see the same closeExecute flag.
    auto record = std::make_shared<ShowRecord>(ShowRecord{pos, rewardAction, closeAction, false});
    using TextAction = MgrADPro::TextAction;
    hub.CheckShowVAD(TextAction([this, record](const std::string& /*network*/, const std::string& msg) {
                         SetLastADCloseDateTime();
                         LogAD(AdEventName::VAD_Reward, record->pos, msg);
                         if (record->rewardAction) record->rewardAction();
                     }),
                     engine::Action<>([this, record] {
                         // Set before the caller's close action, so the delayed check already sees
                         // the close whatever that action does.
                         record->closeExecute = true;
                         SetLastADCloseDateTime();
                         if (record->closeAction) record->closeAction();
                     }),
                     {},
                     TextAction([this, record](const std::string& /*network*/, const std::string& msg) {
                         LogAD(AdEventName::VAD_Show, record->pos, msg);
                     }),
                     TextAction([this, record](const std::string& /*network*/, const std::string& msg) {
                         LogAD(AdEventName::VAD_Click, record->pos, msg);
                     }));
    // The close is checked after the first lock, about 1.1 s, and again after a second one, about
    // 2.2 s. A missing close is only logged; no reward or close action is run in its place, and a
    // later close still reaches the record.
    LockViewForRealSeconds(1.0f, engine::Action<>([this, record] {
                               if (record->closeExecute) return;
                               LockViewForRealSeconds(1.0f, engine::Action<>([record] {
                                                          if (!record->closeExecute)
                                                              engine::Log::Error("video closeExecute over 2 sec");
                                                      }));
                           }));
}

bool ADManager::HasVideo() const {
    return MgrADPro::Instance()->HasVAD();
}

bool ADManager::CheckIsPad() const {
    return ADConfig::IsTablet();
}

bool ADManager::HasIAD() const {
    return MgrADPro::Instance()->HasIAD();
}

void ADManager::TryShowBanner() {
    if (CheckCanShowBAD()) MgrADPro::Instance()->CheckShowBAD();
}

bool ADManager::CheckCanShowBAD() {
    return !CheckIsVipOrRemoveAD() && GetTotalPlayedCount() > 3;
}

bool ADManager::IsBannerShowing() const {
    return MgrADPro::Instance()->IsBannerShowing();
}

// Unlike showing, hiding asks no policy, so a banner can still be taken down once the purchase has
// made CheckCanShowBAD false.
void ADManager::HideBanner() {
    MgrADPro::Instance()->CheckHideBAD();
}

// Leaves the video loop running. The purchase has to be visible to CheckIsVipOrRemoveAD by the
// next won level, or OnGameWin switches both loops on again.
void ADManager::RemoveOptionalAds() {
    MgrADPro& hub = *MgrADPro::Instance();
    hub.StopLoadIAD();
    hub.CheckDestroyBAD();
    hub.StopLoadBAD();
}

// Converts screen pixels to canvas units: 150 px on a 1920 px screen with a canvas 1280 high gives
// 100. A screen height not yet known gives 0 instead of a division by zero.
float ADManager::GetBannerHeight() {
    const ScreenAdapter& screen = ScreenAdapter::Instance();
    if (screen.ScreenHeight <= 0.0f) return 0.0f;
    // The level screen keeps the default banner area for now: at the device's own banner height its
    // board grows into the booster bar on the crowded special layouts.
    return AdConst::BANNER_AREA_DEFAULT_IN_PIXEL * screen.CanvasHeight / screen.ScreenHeight;
}

// Keeps the bare pointer, so a listener must unregister before it is destroyed. Registering twice
// has no further effect, and the present state is not reported here; RefreshState does that.
void ADManager::Register(IVideoStateChange* videoStateChange) {
    if (videoStateChange != nullptr) videoStateChanges.insert(videoStateChange);
}

void ADManager::UnRegister(IVideoStateChange* videoStateChange) {
    if (videoStateChange != nullptr) videoStateChanges.erase(videoStateChange);
}

void ADManager::RefreshState(IVideoStateChange* videoStateChange) const {
    if (videoStateChange == nullptr) return;
    if (MgrADPro::Instance()->HasVAD())
        videoStateChange->SetHasVideoState();
    else
        videoStateChange->SetNoVideoState();
}

void ADManager::OnADStatusChanged(bool hasVAD) {
    // A copy: a listener may register or unregister while it is told.
    const std::vector<IVideoStateChange*> listeners(videoStateChanges.begin(), videoStateChanges.end());
    // A listener removed during the round is still in the copy and is told once more, so it must
    // outlive the round. The set gives no fixed order.
    for (IVideoStateChange* listener : listeners) {
        // Caught per listener, so one that throws is logged and the rest are still told.
        try {
            if (hasVAD)
                listener->SetHasVideoState();
            else
                listener->SetNoVideoState();
        } catch (const std::exception& e) {
            LogUtil::LogError(e.what(), LogModule::AD);
        }
    }
}

int32_t ADManager::IAD_Min_Interval() const {
    return MgrRemoteConfig::GlobalInterstitialIntervalSec();
}

void ADManager::LogAD(const std::string& adEventName, const std::string& pos, const std::string& adinfo) {
    GameAnalytics::LogADEvent(adEventName, pos, adinfo);
}

void ADManager::LockViewForRealSeconds(float seconds, const engine::Action<>& endAction) {
    MgrAD::Instance()->StartCor(DelayRealSeconds(seconds, endAction));
}

// The end action is taken by value because the routine outlives the call that started it; a
// reference to the caller's temporary would dangle after the first wait.
engine::Routine ADManager::DelayRealSeconds(float seconds, engine::Action<> endAction) {
    // Locks nest by the mask's count.
    UIMask* mask = UIManager::HasInstance() ? UIManager::Instance()->Mask() : nullptr;
    // The UI may be torn down during the waits, so the mask is fetched again through the Ref
    // afterwards and the raw pointer is not used.
    engine::Ref<UIMask> held(mask);
    if (mask != nullptr) mask->AddTouchMask();
    co_await engine::RealSeconds(seconds);
    // This part runs on game time, so the lock and the end action wait until the game clock has
    // advanced a further tenth.
    co_await engine::Seconds(0.1f);
    if (UIMask* still = held.Get()) still->RemoveTouchMask();
    // Runs after this lock gave back its count, so a lock started by the action, as in
    // ShowRewarded, counts on its own.
    if (endAction) endAction();
}

} // namespace game
