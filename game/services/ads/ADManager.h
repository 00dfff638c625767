// The game's ad policy: when interstitials, rewarded videos and the banner may load and show, the
// show calls screens make with a placement code, the short touch lock while an advert opens, the
// time the last advert closed, the ad events logged, and the listeners of rewarded-video readiness.
// Every load and show goes through MgrADPro; the policy owns no ad unit.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "engine/system/DateTime.h"
#include "game/framework/core/Singleton.h"
#include "game/services/ads/IVideoStateChange.h"

namespace game {

class ADManager : public Singleton<ADManager> {
public:
    static constexpr int32_t IAD_ENABLE_LEVEL_COUNT = 3;
    static constexpr int32_t BAD_ENABLE_LEVEL_COUNT = 4;
    // The interstitial interval until the remote configuration gives another.
    static constexpr int32_t DEFAULT_IAD_MIN_INTERVAL = 10;

    // When an advert last closed, showed or rewarded.
    static inline engine::DateTime Last_AD_Close_DateTime;

    ~ADManager();

    // Switches the load loops on by played levels and listens to won levels and video readiness;
    // from then on it answers the ad policy the screens below the services ask.
    void Init();
    bool Inited() const { return inited_; }
    void CheckLoadAllAD(bool canloadIAD_wincount, bool canLoadBanner);
    void OnGameWin();

    int32_t GetTotalPlayedCount() const;
    bool CanLoadIAD() const { return GetTotalPlayedCount() > 2; }
    bool CanShowIAD() const { return GetTotalPlayedCount() > 3; }
    bool CanLoadBanner() const { return GetTotalPlayedCount() > 3; }
    bool CanShowBanner() const { return GetTotalPlayedCount() > 3; }
    // The remote configuration's interval, DEFAULT_IAD_MIN_INTERVAL until one was received.
    int32_t IAD_Min_Interval() const;
    // Optional adverts removed by a purchase.
    bool CheckIsVipOrRemoveAD() const;
    bool CanWaitForColdStartIAD() const;
    void SetLastADCloseDateTime();

    bool CheckCanShowIAD();
    void ShowInterstitial(const std::string& pos, const engine::Action<>& endAction);
    void ShowVideoOnlyReward(const std::string& pos, const engine::Action<>& rewardAction);
    void ShowVideo(const std::string& pos, const engine::Action<>& rewardAction, const engine::Action<>& closeAction);
    bool HasVideo() const;
    bool HasIAD() const;
    void TryShowBanner();
    bool CheckCanShowBAD();
    bool IsBannerShowing() const;
    void HideBanner();
    void RemoveOptionalAds();
    float GetBannerHeight();

    void Register(IVideoStateChange* videoStateChange);
    void UnRegister(IVideoStateChange* videoStateChange);
    void RefreshState(IVideoStateChange* videoStateChange) const;
    void OnADStatusChanged(bool hasVAD);
    // The tablet flag of the ad configuration.
    bool CheckIsPad() const;
    void LogAD(const std::string& adEventName, const std::string& pos, const std::string& adinfo);

    void LockViewForRealSeconds(float seconds, const engine::Action<>& endAction = {});
    engine::Routine DelayRealSeconds(float seconds, engine::Action<> endAction);

private:
    friend class Singleton<ADManager>;
    ADManager();

    // What the callbacks of one show call share.
    struct ShowRecord {
        std::string pos;
        engine::Action<> rewardAction;
        engine::Action<> closeAction;
        bool closeExecute = false;
    };
    void ShowRewarded(const std::string& pos, const engine::Action<>& rewardAction,
                      const engine::Action<>& closeAction);
    engine::Routine WatchVideoClose(std::shared_ptr<ShowRecord> record);

    std::unordered_set<IVideoStateChange*> videoStateChanges;
    bool inited_ = false;
};

} // namespace game
