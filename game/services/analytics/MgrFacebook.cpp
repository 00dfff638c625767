/*
 * Starts the social SDK and passes game events to it. The start is answered through a callback, so
 * the privacy choice is stored first and applied in InitCallback, which also sets the flag that
 * LogEvent waits for. Events before that are dropped.
 */
#include "game/services/analytics/MgrFacebook.h"

#include <exception>
#include <map>
#include <vector>

#include "engine/core/Time.h"
#include "game/framework/log/LogUtil.h"
#include "sdk/social/SocialSdk.h"

namespace game {
namespace {

// Limited data use, for the whole country and state.
const std::vector<std::string> kLimited = {"LDU"};

} // namespace

void MgrFacebook::init(bool user_deny) {
    // Has to be set before startSDK, because InitCallback takes no argument and reads the choice
    // from here.
    inner_user_deny = user_deny;
    startSDK();
}

void MgrFacebook::startSDK() {
    if (sdk::SocialSdk::IsInitialized()) {
        sdk::SocialSdk::ActivateApp();
        return;
    }
    sdk::SocialSdk::Init([] { InitCallback(); }, [](bool shown) { OnHideUnity(shown); });
}

void MgrFacebook::InitCallback() {
    // An answer without an initialized SDK leaves FacebookReady untouched.
    if (!sdk::SocialSdk::IsInitialized()) return;
    sdk::SocialSdk::ActivateApp();
    FacebookReady = true;
    configSDK(inner_user_deny);
}

void MgrFacebook::configSDK(bool user_deny) {
    if (user_deny)
        sdk::SocialSdk::SetDataProcessingOptions(kLimited, 1, 1000);
    else
        sdk::SocialSdk::SetDataProcessingOptions({}, 0, 0);
    sdk::SocialSdk::SetAdvertiserTrackingEnabled(!user_deny);
    sdk::SocialSdk::SetAdvertiserIDCollectionEnabled(!user_deny);
}

void MgrFacebook::OnHideUnity(bool isGameShown) {
    // A scale of 0 halts scaled game time while the game is hidden. Showing it again sets 1, not
    // the scale used before.
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void MgrFacebook::LogEvent(const std::string& eventName, const SdkEventParams* parameters) {
    if (!FacebookReady || eventName.empty()) return;
    const std::string name = SdkValueUtil::PrefixIfInteger(eventName, "B");
    try {
        if (parameters == nullptr || parameters->empty()) {
            sdk::SocialSdk::LogAppEvent(name, nullptr);
            return;
        }
        std::map<std::string, std::string> copied;
        for (const auto& [k, v] : *parameters)
            if (!k.empty() && SdkValueUtil::IsPresent(v)) copied.emplace(k, SdkValueUtil::Text(v));
        // When the filter has removed all parameters, the event goes out as one without any.
        sdk::SocialSdk::LogAppEvent(name, copied.empty() ? nullptr : &copied);
    } catch (const std::exception&) {
        LogUtil::LogError("Error in FB LogAppEvent: " + eventName, LogModule::SDK);
    }
}

// The ad settings take the same data limits through their own call, so configSDK above does not
// cover them.
void FacebookAdSettings::configSDK(bool user_deny) {
    if (user_deny)
        sdk::SocialSdk::AdSettingsSetDataProcessingOptions(kLimited, 1, 1000);
    else
        sdk::SocialSdk::AdSettingsSetDataProcessingOptions({}, 0, 0);
}

} // namespace game
