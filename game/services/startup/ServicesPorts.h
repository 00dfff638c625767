// The services' side of the ports the modules below them call: the shell's services (crash
// reports, sign-up, the SDKs, the start and focus events, the upload, the remote configuration),
// the local notifications, the puzzle's and the meta game's analytics, and the ad policy. The
// start-up binds them.
#pragma once

#include <cstdint>
#include <string>

#include "game/coreplay/model/CoreplayPorts.h"
#include "game/meta/assets/MetaPorts.h"
#include "game/shell/events/ShellPorts.h"

namespace game {

class ShellServices final : public ServicesPort {
public:
    void InitializeCrashReporter() override;
    void CheckToRegisterOnStart() override;
    void InitSDK(bool user_deny) override;
    void SendSDKLimitPrivacyTag() override;
    void ShowGDPRDialog() override;
    void LogCoolStart() override;
    void LogHotStart() override;
    void LogExitToBack(int64_t InGameTime) override;
    void LogRatePopShow(int32_t InLevel, int32_t InStarNumber) override;
    void SendCacheEventToServer() override;
    void TryResendCache() override;
    void InitRemoteConfig() override;
};

class LocalNotifications final : public NotificationPort {
public:
    void JoinBaseNotifications() override;
    void SendAll() override;
    void CancelAllNotifications() override;
    engine::Routine RequestNotificationPermission() override;
    bool CanShowNotificationPop() override;
};

class LevelAnalytics final : public LevelAnalyticsPort {
public:
    void LogLevelStartEvent(const GameDataCtrl& InGameData, const std::string& InEntryType) override;
    void LogLevelEndEvent(const GameDataCtrl& InGameData, const std::string& InEndReason) override;
    void LogSpecialRecommendPopShow(int32_t InLevel, const std::string& InOption) override;
};

class MetaAnalytics final : public MetaAnalyticsPort {
public:
    void LogGoldBoxOpen(int32_t InLevel, const std::string& InOption) override;
    void LogUnlockThemeByLevel(int32_t InLevel, int32_t InUnlockThemeId, const std::string& InOption,
                               int32_t InPreUsingThemeId) override;
    void LogUnlockThemeByCoin(int32_t InLevel, int32_t InUnlockThemeId) override;
    void OnUnlockIsland(int32_t levelIndex, int32_t sceneId, int32_t sceneIndex) override;
    void OnFinishStep(int32_t levelIndex, int32_t sceneId, int32_t sceneIndex, int32_t stepId) override;
    void OnFinishIsland(int32_t levelIndex, int32_t sceneId, int32_t sceneIndex) override;
};

// The ad manager's answers once it has started; until then the port's own (no adverts).
class AdPolicy final : public AdPolicyPort {
public:
    bool CheckCanShowIAD() override;
    void ShowInterstitial(const std::string& pos, const engine::Action<>& endAction) override;
    void ShowVideoOnlyReward(const std::string& pos, const engine::Action<>& rewardAction) override;
    void TryShowBanner() override;
    void HideBanner() override;
    bool CheckCanShowBAD() override;
    bool HasVideo() const override;
    void RemoveOptionalAds() override;
    float GetBannerHeight() override;
};

} // namespace game
