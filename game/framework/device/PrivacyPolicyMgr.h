// What the user allowed: the two consent flags (privacy policy, data collection), the version
// of the first installation, and the three backend device records of which it hands out the one
// the consent allows. Main thread.
#pragma once

#include <string>

#include "game/framework/device/BasicInfo.h"

namespace game {

class PrivacyPolicyMgr {
public:
    static constexpr const char* KEY_PRIVACY_POLICY_S = "KEY_STATE_OF_PRIVACY_POLICY";
    static constexpr const char* KEY_INSTALL_VERSION_S = "KEY_INSTALL_VERSION";

    // The start-up: user id, device facts, install version, consent, the three records, and the
    // refresh of the notification state on every resume. Runs once a run; later calls do nothing.
    static void Initialize();

    static bool IsAgreePrivacyPolicy();
    static bool IsAgreeCollectData();
    static const std::string& InstallVersion();

    static void AgreePrivacyPolicy();
    static void AgreeCollectData();
    static void DisagreeCollectData();

    // The record for the next request, its tracking state brought up to date.
    static BasicInfo& GetBasicInfo();
    static bool CheckNotification();
    // Runs on every resume: the notification state of the three records follows the permission.
    static void UpdateNotifInfo();

    // The records, for tests and tools; null before Initialize.
    static BasicInfo* allInfo();
    static BasicInfo* disagreePolicyInfo();
    static BasicInfo* disagreeCollectInfo();
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::PrivacyPolicyMgr::State>::Reset().
    struct State;

private:
    static void SaveData();
};

} // namespace game
