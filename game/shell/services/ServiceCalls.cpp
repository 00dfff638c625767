#include "game/shell/services/ServiceCalls.h"

#include "sdk/android/AndroidPluginUtil.h"
#include "sdk/android/NotificationPermission.h"

namespace game {

std::vector<ServiceCall>& ServiceCallLog::Calls() {
    static std::vector<ServiceCall> calls;
    return calls;
}

void ServiceCallLog::Record(std::string name, std::vector<std::pair<std::string, std::string>> parameters) {
    Calls().push_back(ServiceCall{std::move(name), std::move(parameters)});
}

int ServiceCallLog::Count(const std::string& name) {
    int n = 0;
    for (const ServiceCall& c : Calls()) n += c.name == name ? 1 : 0;
    return n;
}

void GameAnalytics::LogCoolStart() { ServiceCallLog::Record("GameAnalytics.LogCoolStart", {{"event", "C_S"}}); }
void GameAnalytics::LogHotStart() { ServiceCallLog::Record("GameAnalytics.LogHotStart", {{"event", "H_S"}}); }
void GameAnalytics::LogExitToBack(int64_t seconds) {
    ServiceCallLog::Record("GameAnalytics.LogExitToBack", {{"event", "E_T_B"}, {"GameTime", std::to_string(seconds)}});
}

void NotificationMgr::JoinBaseNotifications() { ServiceCallLog::Record("NotificationMgr.JoinBaseNotifications"); }
void NotificationMgr::SendAll() { ServiceCallLog::Record("NotificationMgr.SendAll"); }
void NotificationMgr::CancelAllNotifications() { ServiceCallLog::Record("NotificationMgr.CancelAllNotifications"); }

void EventSender::SendCacheEventToServer() { ServiceCallLog::Record("EventSender.SendCacheEventToServer"); }
void EventSender::TryResendCache() { ServiceCallLog::Record("EventSender.TryResendCache"); }

void CrashReporter::Initialize() { ServiceCallLog::Record("CrashReporter.Initialize"); }

void RegistHelper::CheckToRegister(RegisterReason reason) {
    ServiceCallLog::Record("RegistHelper.CheckToRegister",
                           {{"reason", reason == RegisterReason::Reboot ? "Reboot" : "Conversion"}});
}

void AfConversionMgr::OnAfCallBack(bool success, const std::string& afId, const std::string& /*conversionData*/) {
    ServiceCallLog::Record("AfConversionMgr.OnAfCallBack", {{"success", success ? "true" : "false"}, {"afId", afId}});
}

void SdkInitializer::InitSDK(bool user_deny, const AfCallback& /*onAfCallBack*/) {
    ServiceCallLog::Record("SdkInitializer.InitSDK", {{"user_deny", user_deny ? "true" : "false"}});
}

void SdkInitializer::SendSDKLimitPrivacyTag() { ServiceCallLog::Record("SdkInitializer.SendSDKLimitPrivacyTag"); }

void MgrUMP::ShowGDPRDialog() {
    ServiceCallLog::Record("MgrUMP.ShowGDPRDialog");
    if (sdk::AndroidPluginUtil::Bind()) sdk::AndroidPluginUtil::showGDPRDialog();
}

void MgrRemoteConfig::Init() { ServiceCallLog::Record("MgrRemoteConfig.Init"); }

engine::Routine NotificationSender::RequestNotificationPermission() {
    ServiceCallLog::Record("NotificationSender.RequestNotificationPermission");
    while (sdk::NotificationPermission::Status() == sdk::PermissionStatus::NotDetermined)
        co_await engine::NextFrame{};
}

} // namespace game
