#include "game/services/startup/SdkInitializer.h"

#include <utility>

#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/services/analytics/MgrFacebook.h"
#include "game/services/analytics/MgrFirebase.h"

namespace game {

void SdkInitializer::InitSDK(bool user_deny, MgrAppsflyer::AFCallback AFCallback) {
    MgrFirebase::init(user_deny);
    MgrFacebook::init(user_deny);
    MgrAppsflyer::Instance().init();
    // The attribution SDK starts once the consent flow has reported back; without a consent
    // dialog that is now.
    MgrAppsflyer::Instance().startSDK(user_deny, std::move(AFCallback));
}

void SdkInitializer::SendSDKLimitPrivacyTag() {
    const bool user_deny = !PrivacyPolicyMgr::IsAgreeCollectData();
    MgrFacebook::configSDK(user_deny);
    MgrFirebase::configSDK(user_deny);
    MgrAppsflyer::Instance().configSDK(user_deny);
}

} // namespace game
