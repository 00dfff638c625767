/*
 * Connects the link interfaces of the shell, the puzzle and the meta game to the services. Five
 * small classes without state of their own translate each link call into a call on a service, and
 * InstallLinks hands one object of each to its link's Install. From then on a call by the game
 * goes through the installed link to the service, until RemoveLinks installs null in its place.
 */
#include "game/services/startup/ServicesStartup.h"

#include <memory>

#include "game/coreplay/model/LevelAnalyticsLink.h"
#include "game/meta/island/IslandAnalyticsLink.h"
#include "game/meta/assets/MetaAnalyticsLink.h"
#include "game/services/analytics/AfConversionMgr.h"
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
#include "game/shell/services/NotificationLink.h"
#include "game/shell/services/ServicesLink.h"

namespace game {
namespace {

// The game data is passed on by reference and not kept, so it needs to live only as long as the
// call.
class AnalyticsLevelLink final : public LevelAnalyticsLink {
public:
    void LogLevelStartEvent(const GameDataCtrl& data, const std::string& entryType) override {
        GameAnalytics::LogLevelStartEvent(data, entryType);
    }
    void LogLevelEndEvent(const GameDataCtrl& data, const std::string& endReason) override {
        GameAnalytics::LogLevelEndEvent(data, endReason);
    }
    void LogSpecialRecommendPopShow(int32_t level, const std::string& option) override {
        GameAnalytics::LogSpecialRecommendPopShow(level, option);
    }
};

// Here the link's names describe the event in the game and differ from the logging calls they lead
// to, so a search for one name won't find the other.
class AnalyticsIslandLink final : public IslandAnalyticsLink {
public:
    void OnUnlockIsland(int32_t level, int32_t sceneId, int32_t sceneIndex) override {
        GameAnalytics::LogUnlockIsland(level, sceneId, sceneIndex);
    }
    // Takes the same level, scene id and scene index as the other two and adds the step. All four
    // are int32_t, so the compiler wouldn't notice a swapped pair.
    void OnFinishStep(int32_t level, int32_t sceneId, int32_t sceneIndex, int32_t stepId) override {
        GameAnalytics::LogIslandFinishStep(level, sceneId, sceneIndex, stepId);
    }
    void OnFinishIsland(int32_t level, int32_t sceneId, int32_t sceneIndex) override {
        GameAnalytics::LogFinishIsland(level, sceneId, sceneIndex);
    }
};

class AnalyticsMetaLink final : public MetaAnalyticsLink {
public:
    void LogGoldBoxOpen(int32_t level, const std::string& option) override {
        GameAnalytics::LogGoldBoxOpen(level, option);
    }
    // The theme just unlocked comes before the option and the previously used one after it;
    // keeping that order matters because both are plain integers.
    void LogUnlockThemeByLevel(int32_t level, int32_t themeId, const std::string& option, int32_t preThemeId) override {
        GameAnalytics::LogUnlockThemeByLevel(level, themeId, option, preThemeId);
    }
    void LogUnlockThemeByCoin(int32_t level, int32_t themeId) override {
        GameAnalytics::LogUnlockThemeByCoin(level, themeId);
    }
};

// Brings together calls that end in separate services. The singletons are looked up at each call,
// so creating this object during installation touches none of them.
class ServicesShellLink final : public ServicesLink {
public:
    void InitializeCrashReporter() override { CrashReporter::Instance().Initialize(); }
    void CheckToRegisterOnStart() override { RegistHelper::CheckToRegister(RegisterReason::Reboot); }
    // Expects true for a refusal and passes it on as it is.
    void InitSDK(bool user_deny) override {
        // The attribution result comes back through this callback, whenever the SDK start delivers
        // it. It captures nothing, so replacing the installed link in the meantime does it no
        // harm.
        SdkInitializer::InitSDK(user_deny, [](bool success, const std::string& afID, const std::string& data) {
            AfConversionMgr::Instance().OnAfCallBack(success, afID, data);
        });
    }
    void SendSDKLimitPrivacyTag() override { SdkInitializer::SendSDKLimitPrivacyTag(); }
    void ShowGDPRDialog() override { MgrUMP::Instance()->ShowGDPRDialog(); }
    void LogCoolStart() override { GameAnalytics::LogCoolStart(); }
    void LogHotStart() override { GameAnalytics::LogHotStart(); }
    void LogExitToBack(int64_t InGameTime) override { GameAnalytics::LogExitToBack(InGameTime); }
    void LogRatePopShow(int32_t level, int32_t stars) override { GameAnalytics::LogRatePopShow(level, stars); }
    void SendCacheEventToServer() override { EventSender::SendCacheEventToServer(); }
    void TryResendCache() override { EventSender::TryResendCache(); }
    void InitRemoteConfig() override { MgrRemoteConfig::Init(); }
};

// Splits the notification calls over three services: the manager keeps the scheduling calls, the
// sender asks for the permission, and the pop manager decides about the popup.
class NotificationServicesLink final : public NotificationLink {
public:
    void JoinBaseNotifications() override { NotificationMgr::Instance().JoinBaseNotifications(); }
    void SendAll() override { NotificationMgr::Instance().SendAll(); }
    void CancelAllNotifications() override { NotificationMgr::Instance().CancelAllNotifications(); }
    // The caller receives the routine and is the one to carry it on; the link keeps no hold on it.
    engine::Routine RequestNotificationPermission() override {
        return NotificationSender::RequestNotificationPermission();
    }
    bool CanShowNotificationPop() override { return NotificationPopMgr::Instance().CanShowNotificationPop(); }
};

} // namespace

// Each link type has its own Install, so the order of these lines doesn't matter. The objects are
// handed over as shared pointers and nothing is kept here, so calling this again simply installs
// fresh ones.
void ServicesStartup::InstallLinks() {
    LevelAnalyticsLink::Install(std::make_shared<AnalyticsLevelLink>());
    IslandAnalyticsLink::Install(std::make_shared<AnalyticsIslandLink>());
    MetaAnalyticsLink::Install(std::make_shared<AnalyticsMetaLink>());
    ServicesLink::Install(std::make_shared<ServicesShellLink>());
    NotificationLink::Install(std::make_shared<NotificationServicesLink>());
}

// Has to name the same five links as InstallLinks: a link left out would go on calling the
// services after the others were removed.
void ServicesStartup::RemoveLinks() {
    LevelAnalyticsLink::Install(nullptr);
    IslandAnalyticsLink::Install(nullptr);
    MetaAnalyticsLink::Install(nullptr);
    ServicesLink::Install(nullptr);
    NotificationLink::Install(nullptr);
}

} // namespace game
