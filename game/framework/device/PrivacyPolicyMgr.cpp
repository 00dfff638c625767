/*
 * Builds three device records at start-up and picks one for each request from the two consent
 * flags. Changing consent only alters the flags and stores them; the records stay the same
 * objects, so references handed out earlier remain valid while the state lives. Tracking state is
 * refreshed when a record is fetched, and notification state when the application resumes.
 */
#include "game/framework/device/PrivacyPolicyMgr.h"

#include "engine/core/Action.h"
#include "engine/core/Application.h"
#include "engine/core/SeamImpl.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/device/AndroidBridge.h"
#include "game/framework/device/DeviceInfo.h"
#include "game/framework/device/PrivacyPolicyData.h"
#include "game/framework/device/UserIdInfo.h"
#include "game/framework/save/PrefsUtil.h"

namespace game {

struct PrivacyPolicyMgr::State {
    std::string installVersion;
    PrivacyPolicyData data;
    std::unique_ptr<BasicInfo> allInfo;
    std::unique_ptr<BasicInfo> disagreePolicyInfo;
    std::unique_ptr<BasicInfo> disagreeCollectInfo;
};

namespace {
using PolicyState = PrivacyPolicyMgr::State;

PolicyState& Held() {
    return engine::Seam<PrivacyPolicyMgr::State>::Get();
}

// A reduced record gets empty texts for the advertising id, device name and device identifier. The
// GUID is controlled separately, since the record for a refused policy keeps it and the one for
// refused data collection does not. The install version comes from the held state, which must be
// set before this runs.
std::unique_ptr<BasicInfo> MakeRecord(bool reduced, bool withGuid, int32_t notifOn) {
    const std::string screen =
        std::to_string(DeviceInfo::Resolution_W()) + "*" + std::to_string(DeviceInfo::Resolution_H());
    return std::make_unique<BasicInfo>(
        reduced, UserIdInfo::UserAdvertisingTrackState(),
        reduced ? std::string() : UserIdInfo::UserAdvertisingId(), DeviceInfo::SystemLang(),
        DeviceInfo::MCC(), Held().installVersion, DeviceInfo::ApplicationVersion(),
        DeviceInfo::EngineVersion(), DeviceInfo::PackageName(), DeviceInfo::OS(), DeviceInfo::OSVersion(),
        DeviceInfo::DeviceModel(), reduced ? std::string() : DeviceInfo::DeviceName(),
        DeviceInfo::GraphicsMemory(), DeviceInfo::Memory(),
        reduced ? std::string() : DeviceInfo::DeviceIdentifier(),
        withGuid ? UserIdInfo::UserGuid() : std::string(), DeviceInfo::DPI(), screen, notifOn);
}

} // namespace

void PrivacyPolicyMgr::Initialize() {
    PolicyState& s = Held();
    // Once a run: a second call would make new records under holders of the old ones and register
    // the resume handler twice.
    if (s.allInfo) return;
    // Both must run before MakeRecord, which reads the GUID, tracking state, language, country
    // code and OS that they set.
    UserIdInfo::Init();
    DeviceInfo::Init();
    const std::string& current = engine::Application::version();
    // A stored version wins over the running one, so an update from 1.0.0 to 1.0.1 still reports
    // 1.0.0 as installed.
    if (PrefsUtil::HasKey(KEY_INSTALL_VERSION_S)) {
        s.installVersion = PrefsUtil::GetString(KEY_INSTALL_VERSION_S, current);
    } else {
        PrefsUtil::SetString(KEY_INSTALL_VERSION_S, current);
        s.installVersion = current;
    }
    // Absent or unreadable consent becomes the defaults: policy not agreed, data collection
    // agreed.
    s.data = PrivacyPolicyData::FromJson(PrefsUtil::GetString(KEY_PRIVACY_POLICY_S, ""))
                 .value_or(PrivacyPolicyData{});
    const int32_t notifOn = CheckNotification() ? 1 : 0;
    s.allInfo = MakeRecord(false, true, notifOn);
    s.disagreePolicyInfo = MakeRecord(true, true, notifOn);
    s.disagreeCollectInfo = MakeRecord(true, false, notifOn);
    AppEventHub::Instance().Register(AppEvent::OnAppResume,
                                     engine::Action<>::Bind<&PrivacyPolicyMgr::UpdateNotifInfo>(), 0);
}

bool PrivacyPolicyMgr::IsAgreePrivacyPolicy() {
    return Held().data.AgreePP;
}
bool PrivacyPolicyMgr::IsAgreeCollectData() {
    return Held().data.AgreeCD;
}
const std::string& PrivacyPolicyMgr::InstallVersion() {
    return Held().installVersion;
}

void PrivacyPolicyMgr::AgreePrivacyPolicy() {
    Held().data.AgreePP = true;
    SaveData();
}

void PrivacyPolicyMgr::AgreeCollectData() {
    Held().data.AgreeCD = true;
    SaveData();
}

void PrivacyPolicyMgr::DisagreeCollectData() {
    Held().data.AgreeCD = false;
    SaveData();
}

void PrivacyPolicyMgr::SaveData() {
    PrefsUtil::SetString(KEY_PRIVACY_POLICY_S, Held().data.ToJson());
}

BasicInfo& PrivacyPolicyMgr::GetBasicInfo() {
    PolicyState& s = Held();
    if (!s.allInfo) Initialize(); // a request made before start-up still carries a record
    // The policy flag is tested first, so without it AgreeCD has no influence. With AgreePP true,
    // AgreeCD true gives the full record and false gives the one without a GUID.
    BasicInfo& chosen = !s.data.AgreePP  ? *s.disagreePolicyInfo
                        : s.data.AgreeCD ? *s.allInfo
                                         : *s.disagreeCollectInfo;
    // The advertising-id answer can arrive after the records were built, so the state is read
    // again here. The id inside the record is not: it stays as it was at Initialize.
    chosen.SetAdvertisingTrackState(UserIdInfo::UserAdvertisingTrackState());
    return chosen;
}

bool PrivacyPolicyMgr::CheckNotification() {
    return AndroidBridge::CheckHasNotificationPermission();
}

void PrivacyPolicyMgr::UpdateNotifInfo() {
    PolicyState& s = Held();
    // The three records are created together, so testing one is enough to know that all can be
    // updated.
    if (!s.allInfo) return;
    const int32_t notifOn = CheckNotification() ? 1 : 0;
    s.allInfo->UpdateNotifState(notifOn);
    s.disagreeCollectInfo->UpdateNotifState(notifOn);
    s.disagreePolicyInfo->UpdateNotifState(notifOn);
}

BasicInfo* PrivacyPolicyMgr::allInfo() {
    return Held().allInfo.get();
}
BasicInfo* PrivacyPolicyMgr::disagreePolicyInfo() {
    return Held().disagreePolicyInfo.get();
}
BasicInfo* PrivacyPolicyMgr::disagreeCollectInfo() {
    return Held().disagreeCollectInfo.get();
}

} // namespace game

HEXISLE_SEAM(game::PrivacyPolicyMgr::State);
