/*
 * Starts the SDKs around the consent flow and passes the privacy choice on to them. InitSDK asks
 * for consent first, then runs the initialisation steps; a shared gate holds back AfterConsent
 * until both the answer and those steps are done.
 */
#include "game/services/startup/SdkInitializer.h"

#include <memory>
#include <utility>

#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/services/ads/MgrADPro.h"
#include "game/services/ads/MgrMediation.h"
#include "game/services/analytics/MgrFacebook.h"
#include "game/services/analytics/MgrFirebase.h"
#include "game/services/startup/MgrUMP.h"

namespace game {
namespace {

void AfterConsent(bool user_deny, MgrAppsflyer::AFCallback AFCallback) {
    MgrAppsflyer::Instance().startSDK(user_deny, std::move(AFCallback));
    // The ad hub starts only from the mediation SDK's callback, not directly after this call.
    MgrMediation::Instance()->Init(user_deny, engine::Action<>([] { MgrADPro::Instance()->Init(); }));
}

} // namespace

void SdkInitializer::InitSDK(bool user_deny, MgrAppsflyer::AFCallback AFCallback) {
    // A consent flow that ends at once (no plugin) would start attribution before its
    // initialisation: the continuation then waits for the steps below.
    struct Gate {
        bool inSteps = true;
        bool due = false;
    };
    // Shared with the callback, which may run long after InitSDK has returned.
    auto gate = std::make_shared<Gate>();
    MgrUMP::Instance()->RequestGDPR(engine::Action<>([gate, user_deny, AFCallback] {
        if (gate->inSteps) {
            // Only notes the answer; the last line of InitSDK then does the work.
            gate->due = true;
            return;
        }
        AfterConsent(user_deny, AFCallback);
    }));
    MgrFirebase::init(user_deny);
    MgrFacebook::init(user_deny);
    MgrAppsflyer::Instance().init();
    // From here on a later answer runs AfterConsent itself.
    gate->inSteps = false;
    if (gate->due) AfterConsent(user_deny, std::move(AFCallback));
}

void SdkInitializer::SendSDKLimitPrivacyTag() {
    const bool user_deny = !PrivacyPolicyMgr::IsAgreeCollectData();
    MgrMediation::Instance()->configSDK(user_deny);
    MgrFacebook::configSDK(user_deny);
    MgrFirebase::configSDK(user_deny);
    MgrAppsflyer::Instance().configSDK(user_deny);
}

} // namespace game
