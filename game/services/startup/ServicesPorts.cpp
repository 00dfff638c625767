/*
 * Forwards calls made through the port interfaces to the services that carry them out, so the
 * modules below depend on the ports alone. Most methods pass their arguments on unchanged and keep
 * no state. The ad policy differs: it first asks StartedAds for a manager that exists and has been
 * initialised, and otherwise falls back to the port's default, a plain false or no action. The
 * attribution answer travels the other way, from the SDK start through a callback to the
 * conversion manager.
 */
#include "game/services/startup/ServicesPorts.h"

#include "game/services/ads/ADManager.h"
#include "game/services/backend/AfConversionMgr.h"
#include "game/services/analytics/EventSender.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/backend/CrashReporter.h"
#include "game/services/backend/MgrRemoteConfig.h"
#include "game/services/backend/RegistHelper.h"
#include "game/services/notify/NotificationMgr.h"
#include "game/services/notify/NotificationPopMgr.h"
#include "game/services/notify/NotificationSender.h"
#include "game/services/startup/MgrUMP.h"
#include "game/services/startup/SdkInitializer.h"

namespace game {

void ShellServices::InitializeCrashReporter() { CrashReporter::Instance().Initialize(); }
// Passes the Reboot reason along with the check; the decision whether a sign-up is really sent is
// left to RegistHelper.
void ShellServices::CheckToRegisterOnStart() { RegistHelper::CheckToRegister(RegisterReason::Reboot); }
// A user_deny of true means that data collection was refused, the opposite sense of an agreement
// flag, so a caller holding an agreement has to negate it.
void ShellServices::InitSDK(bool user_deny) {
    // The lambda captures nothing and looks the conversion manager up when the answer arrives, so
    // it doesn't depend on this object still existing by then.
    SdkInitializer::InitSDK(user_deny, [](bool success, const std::string& afID, const std::string& data) {
        AfConversionMgr::Instance().OnAfCallBack(success, afID, data);
    });
}
void ShellServices::SendSDKLimitPrivacyTag() { SdkInitializer::SendSDKLimitPrivacyTag(); }
void ShellServices::ShowGDPRDialog() { MgrUMP::Instance()->ShowGDPRDialog(); }
void ShellServices::LogCoolStart() { GameAnalytics::LogCoolStart(); }
void ShellServices::LogHotStart() { GameAnalytics::LogHotStart(); }
void ShellServices::LogExitToBack(int64_t InGameTime) { GameAnalytics::LogExitToBack(InGameTime); }
void ShellServices::LogRatePopShow(int32_t InLevel, int32_t InStarNumber) {
    GameAnalytics::LogRatePopShow(InLevel, InStarNumber);
}
void ShellServices::SendCacheEventToServer() { EventSender::SendCacheEventToServer(); }
void ShellServices::TryResendCache() { EventSender::TryResendCache(); }
void ShellServices::InitRemoteConfig() { MgrRemoteConfig::Init(); }

void LocalNotifications::JoinBaseNotifications() { NotificationMgr::Instance().JoinBaseNotifications(); }
void LocalNotifications::SendAll() { NotificationMgr::Instance().SendAll(); }
void LocalNotifications::CancelAllNotifications() { NotificationMgr::Instance().CancelAllNotifications(); }
// Hands the sender's routine back to the caller and doesn't wait for the permission answer itself.
engine::Routine LocalNotifications::RequestNotificationPermission() {
    return NotificationSender::RequestNotificationPermission();
}
bool LocalNotifications::CanShowNotificationPop() { return NotificationPopMgr::Instance().CanShowNotificationPop(); }

void LevelAnalytics::LogLevelStartEvent(const GameDataCtrl& InGameData, const std::string& InEntryType) {
    GameAnalytics::LogLevelStartEvent(InGameData, InEntryType);
}
void LevelAnalytics::LogLevelEndEvent(const GameDataCtrl& InGameData, const std::string& InEndReason) {
    GameAnalytics::LogLevelEndEvent(InGameData, InEndReason);
}
void LevelAnalytics::LogSpecialRecommendPopShow(int32_t InLevel, const std::string& InOption) {
    GameAnalytics::LogSpecialRecommendPopShow(InLevel, InOption);
}

void MetaAnalytics::LogGoldBoxOpen(int32_t InLevel, const std::string& InOption) {
    GameAnalytics::LogGoldBoxOpen(InLevel, InOption);
}
// The level and both theme ids are plain int32_t, so swapped arguments would still compile. With
// (10, 30026, "change", 30025) the theme unlocked is 30026 and the one used before it is 30025.
void MetaAnalytics::LogUnlockThemeByLevel(int32_t InLevel, int32_t InUnlockThemeId, const std::string& InOption,
                                          int32_t InPreUsingThemeId) {
    GameAnalytics::LogUnlockThemeByLevel(InLevel, InUnlockThemeId, InOption, InPreUsingThemeId);
}
void MetaAnalytics::LogUnlockThemeByCoin(int32_t InLevel, int32_t InUnlockThemeId) {
    GameAnalytics::LogUnlockThemeByCoin(InLevel, InUnlockThemeId);
}
// The three island methods are named after what happened in the game, while the calls they forward
// to are named after the log entry.
void MetaAnalytics::OnUnlockIsland(int32_t levelIndex, int32_t sceneId, int32_t sceneIndex) {
    GameAnalytics::LogUnlockIsland(levelIndex, sceneId, sceneIndex);
}
void MetaAnalytics::OnFinishStep(int32_t levelIndex, int32_t sceneId, int32_t sceneIndex, int32_t stepId) {
    GameAnalytics::LogIslandFinishStep(levelIndex, sceneId, sceneIndex, stepId);
}
void MetaAnalytics::OnFinishIsland(int32_t levelIndex, int32_t sceneId, int32_t sceneIndex) {
    GameAnalytics::LogFinishIsland(levelIndex, sceneId, sceneIndex);
}

namespace {

// Tests HasInstance first, so the short-circuit keeps Instance() from being called while no
// manager exists. A manager that exists but isn't initialised also gives null. The pointer is
// borrowed, and each caller asks again instead of storing it, so a later start is noticed at the
// next call.
ADManager* StartedAds() {
    return ADManager::HasInstance() && ADManager::Instance().Inited() ? &ADManager::Instance() : nullptr;
}

} // namespace

bool AdPolicy::CheckCanShowIAD() {
    ADManager* ads = StartedAds();
    return ads != nullptr ? ads->CheckCanShowIAD() : AdPolicyPort::CheckCanShowIAD();
}
// The end action goes to exactly one of the two paths. The return after the manager's call
// matters: without it the port's default would receive the same action a second time.
void AdPolicy::ShowInterstitial(const std::string& pos, const engine::Action<>& endAction) {
    if (ADManager* ads = StartedAds()) return ads->ShowInterstitial(pos, endAction);
    AdPolicyPort::ShowInterstitial(pos, endAction);
}
// Before the manager has started nothing happens here and the reward action isn't run, unlike the
// interstitial, whose end action is still handed to the port's default.
void AdPolicy::ShowVideoOnlyReward(const std::string& pos, const engine::Action<>& rewardAction) {
    if (ADManager* ads = StartedAds()) ads->ShowVideoOnlyReward(pos, rewardAction);
}
void AdPolicy::TryShowBanner() {
    if (ADManager* ads = StartedAds()) ads->TryShowBanner();
}
void AdPolicy::HideBanner() {
    if (ADManager* ads = StartedAds()) ads->HideBanner();
}
// A manager that hasn't started counts as no, and the && keeps the null pointer from being used.
bool AdPolicy::CheckCanShowBAD() {
    ADManager* ads = StartedAds();
    return ads != nullptr && ads->CheckCanShowBAD();
}
bool AdPolicy::HasVideo() const {
    const ADManager* ads = StartedAds();
    return ads != nullptr && ads->HasVideo();
}
void AdPolicy::RemoveOptionalAds() {
    if (ADManager* ads = StartedAds()) ads->RemoveOptionalAds();
}
// The height before the start comes from the port's default, so layout code gets a value at any
// time; it has to ask again once the manager has started.
float AdPolicy::GetBannerHeight() {
    ADManager* ads = StartedAds();
    return ads != nullptr ? ads->GetBannerHeight() : AdPolicyPort::GetBannerHeight();
}

} // namespace game
