/*
 * Starts the mediation SDK and passes its impressions to revenue tracking. MgrMediation::Init only
 * stores the request; Update launches the attempt through DoInit, and the binding sets privacy
 * data, starts header bidding and then the SDK. The outcome returns to OnInitResult, which either
 * settles on Success or puts the status back to None, so that Update tries again after a wait.
 */
#include "game/services/ads/MgrMediation.h"

#include <algorithm>
#include <exception>

#include "engine/core/Time.h"
#include "game/framework/device/AdRevenueInfo.h"
#include "game/services/ads/ADConfig.h"
#include "game/services/ads/AdConst.h"
#include "game/services/ads/AdSdkLog.h"
#include "game/services/analytics/AdRevenueTracker.h"
#include "game/services/analytics/MgrFacebook.h"
#include "sdk/bidding/HeaderBiddingSdk.h"
#include "sdk/mediation/MediationSdk.h"

namespace game {

// ---- the binding ----

void MgrLevelPlay::init(const std::string& sdkKey, bool user_deny, InitCallback callback) {
    // Consent and privacy metadata go in first, so that they are already set when the SDKs start.
    configSDK(user_deny);
    try {
        sdk::HeaderBiddingSdk::Initialize(ADConfig::AMAZON_API_KEY());
    } catch (const std::exception&) {
        // The mediation start goes on without header bidding.
    }
    startSDK(sdkKey, std::move(callback));
}

void MgrLevelPlay::startSDK(const std::string& sdkKey, InitCallback callback) {
    // Retries call this again, but the listeners are added once; otherwise a success on the third
    // try would run the callback three times. The first call's callback therefore serves all
    // tries, which fits because MgrMediation passes an equivalent one each time.
    if (!listened) {
        listened = true;
        engine::Ref<MgrLevelPlay> self(this);
        // The listener can run after the binding is destroyed, so it goes through a reference that
        // is checked on use. Impressions are hooked up before success is reported.
        sdk::MediationSdk::AddInitSuccessListener([self, callback] {
            if (MgrLevelPlay* binding = self.Get()) binding->listenImpression();
            if (callback) callback(true, "");
        });
        sdk::MediationSdk::AddInitFailedListener([callback](const sdk::MediationError* error) {
            if (callback) callback(false, error != nullptr ? error->description : std::string("UnKnown"));
        });
    }
    // The game loads its videos itself.
    sdk::MediationSdk::setManualLoadRewardedVideo(true);
    sdk::MediationSdk::init(sdkKey, "", {sdk::MediationFormat::Banner});
}

void MgrLevelPlay::configSDK(bool user_deny) {
    // Consent is written only on a denial; otherwise it is left unset, while do_not_sell is
    // written either way.
    if (user_deny) sdk::MediationSdk::setConsent(false);
    sdk::MediationSdk::setMetaData("do_not_sell", user_deny ? "true" : "false");
    sdk::MediationSdk::setMetaData("is_child_directed", "false");
    static constexpr const char* kChildFlags[][2] = {
        {"AppLovin_AgeRestrictedUser", "false"}, {"DT_IsChild", "false"},   {"DT_COPPA", "false"},
        {"AdMob_TFCD", "false"},                 {"AdMob_TFUA", "false"},   {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_G"},
        {"Vungle_coppa", "false"}};
    for (const auto& flag : kChildFlags)
        sdk::MediationSdk::setMetaData(flag[0], flag[1]);
    FacebookAdSettings::configSDK(user_deny);
    sdk::MediationSdk::setMetaData("Mintegral_COPPA", "false");
    sdk::MediationSdk::setMetaData("Pangle_COPPA", "0");
    // The remaining network adapter in use here is the stand-in network's.
    sdk::MediationSdk::setMetaData("DeskNet_COPPA", "false");
}

void MgrLevelPlay::listenImpression() {
    sdk::MediationSdk::AddImpressionListener([](const sdk::MediationImpression& impression) {
        // This object lives only for the duration of the call, and the tracker receives just its
        // address.
        const AdRevenueInfo info(impression.allData, impression.revenue, impression.adFormat, impression.instanceName,
                                 impression.adNetwork, impression.placement, impression.country);
        AdRevenueTracker::OnImpressionTrackedEvent(&info);
    });
}

void MgrLevelPlay::OnApplicationPause(bool paused) {
    sdk::MediationSdk::onApplicationPause(paused);
}

// ---- the start loop ----

void MgrMediation::Init(bool user_deny, const engine::Action<>& success_callback) {
    inner_user_deny = user_deny;
    inner_success_callback = success_callback;
    Begin_Loop = true;
}

void MgrMediation::configSDK(bool user_deny) {
    if (BaseSDK* binding = ADConfig::targetSDK()) binding->configSDK(user_deny);
}

void MgrMediation::Update() {
    // Loading keeps a second attempt from starting while one is pending, and Success ends the
    // loop.
    if (!Begin_Loop || mediStatus != MediationStatus::None) return;
    lastCheckRetryTimer += engine::Time::unscaledDeltaTime();
    // The wait grows with each failure up to the cap: 0 s before the first try, then 5 s, 10 s and
    // so on. Unscaled time keeps it running when the game's time scale is zero.
    const float wait = std::min(AdConst::CHECKLOAD_MAXIMUM_TIMES, static_cast<float>(continue_failed_count)) *
                       AdConst::CHECKLOAD_INTERVAL_BASE_SECONDS;
    if (lastCheckRetryTimer <= wait) return;
    lastCheckRetryTimer = 0.0f;
    DoInit();
}

void MgrMediation::DoInit() {
    // Set before the call, because a result delivered inside init would otherwise be overwritten
    // with Loading.
    mediStatus = MediationStatus::Loading;
    BaseSDK* binding = ADConfig::targetSDK();
    if (binding == nullptr) return;
    engine::Ref<MgrMediation> self(this);
    binding->init(ADConfig::SDKKey(), inner_user_deny, [self](bool success, const std::string& error) {
        if (MgrMediation* mediation = self.Get()) mediation->OnInitResult(success, error);
    });
}

// Success is final: a repeated success does not run the action again, and a later failure does not
// restart the loop. Only the first failure is logged, so two failures and then a success leave one
// "failed" line, one "relive" line and one run of the action.
void MgrMediation::OnInitResult(bool initSuccess, const std::string& errorMsg) {
    const std::string type = MediationTypeName(ADConfig::MediType());
    if (initSuccess) {
        if (mediStatus == MediationStatus::Success) return;
        if (continue_failed_count > 0) AdSdkLog::LogError("Mediation relive: " + type);
        // The status changes before the action runs, so code called from it already sees Success.
        mediStatus = MediationStatus::Success;
        if (inner_success_callback) inner_success_callback();
        return;
    }
    if (!failed_reported) {
        failed_reported = true;
        AdSdkLog::LogError("Mediation failed: " + type + " | " + errorMsg);
    }
    if (mediStatus == MediationStatus::Success) return;
    mediStatus = MediationStatus::None;
    ++continue_failed_count;
}

} // namespace game
