/*
 * Turns game events, revenue and ad impressions into analytics SDK calls. All three event methods
 * end in one helper, which drops the call until FirebaseReady is set and turns a thrown
 * std::exception into an error line. init applies the privacy choice first and then starts the
 * dependency check, whose answer raises the flag; events that come before it are dropped, not
 * queued.
 */
#include "game/services/analytics/MgrFirebase.h"

#include <exception>
#include <vector>

#include "game/framework/log/LogUtil.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace game {
namespace {

// The name of the mediation platform the impressions come from, as the analytics SDK files it.
constexpr const char* kAdPlatform = "mediation";

void LogFirebaseEvent(const std::string& name, const std::vector<sdk::AnalyticsSdk::Parameter>& parameters) {
    if (!MgrFirebase::FirebaseReady) return;
    try {
        if (parameters.empty())
            sdk::AnalyticsSdk::LogEvent(name);
        else
            sdk::AnalyticsSdk::LogEvent(name, parameters);
    } catch (const std::exception&) {
        LogUtil::LogError("Error in Firebase LogEvent: " + name, LogModule::SDK);
    }
}

// Visits the variant, so the SDK parameter is built as text, int64_t or double and nothing else.
// Booleans go as lower-case text, unlike SdkValueUtil::Text, which writes "True" and "False".
sdk::AnalyticsSdk::Parameter ToParameter(const std::string& name, const SdkValue& v) {
    struct P {
        const std::string& n;
        // std::visit needs a case for every alternative; LogEvent has already filtered absent
        // values out before it calls this.
        sdk::AnalyticsSdk::Parameter operator()(std::monostate) const { return {n, std::string()}; }
        sdk::AnalyticsSdk::Parameter operator()(const std::string& s) const { return {n, s}; }
        sdk::AnalyticsSdk::Parameter operator()(bool b) const { return {n, std::string(b ? "true" : "false")}; }
        // The brace conversions here and for float only widen, so no value is changed on the way.
        sdk::AnalyticsSdk::Parameter operator()(int32_t i) const { return {n, int64_t{i}}; }
        sdk::AnalyticsSdk::Parameter operator()(int64_t i) const { return {n, i}; }
        sdk::AnalyticsSdk::Parameter operator()(float f) const { return {n, double{f}}; }
        sdk::AnalyticsSdk::Parameter operator()(double d) const { return {n, d}; }
    };
    return std::visit(P{name}, v);
}

} // namespace

void MgrFirebase::init(bool user_deny) {
    configSDK(user_deny);
    startSDK();
}

void MgrFirebase::configSDK(bool user_deny) {
    sdk::AnalyticsSdk::SetAnalyticsCollectionEnabled(!user_deny);
    sdk::AnalyticsSdk::SetUserProperty("allow_personalized_ads", user_deny ? "false" : "true");
}

void MgrFirebase::startSDK() {
    sdk::AnalyticsSdk::CheckAndFixDependenciesAsync([](sdk::DependencyStatus status) {
        // Any other status leaves FirebaseReady false, so events go on being dropped.
        if (status != sdk::DependencyStatus::Available) return;
        FirebaseReady = true;
        sdk::AnalyticsSdk::SetReportUncaughtExceptionsAsFatal(true);
    });
}

void MgrFirebase::LogEvent(const std::string& eventName, const SdkEventParams* parameters) {
    if (eventName.empty()) return;
    std::vector<sdk::AnalyticsSdk::Parameter> list;
    // Null parameters are allowed: the event is then sent by name alone.
    if (parameters != nullptr)
        for (const auto& [name, value] : *parameters)
            if (!name.empty() && SdkValueUtil::IsPresent(value)) list.push_back(ToParameter(name, value));
    // "123" is sent as "F123". Revenue and impression events call the helper directly and skip
    // this step.
    LogFirebaseEvent(SdkValueUtil::PrefixIfInteger(eventName, "F"), list);
}

void MgrFirebase::LogRevenueEvnet(const std::string& eventName, double value) {
    LogFirebaseEvent(eventName, {{"currency", std::string("USD")}, {"value", value}});
}

void MgrFirebase::LogAdImpression(const AdRevenueInfo* impressionData) {
    // Tests whether a revenue is present, not how large it is; the dereference below relies on it.
    if (impressionData == nullptr || !impressionData->Revenue) return;
    LogFirebaseEvent("ad_impression", {{"ad_platform", std::string(kAdPlatform)},
                                       {"ad_source", impressionData->AdNetwork},
                                       {"ad_unit_name", impressionData->InstanceName},
                                       {"ad_format", impressionData->AdUnit},
                                       {"currency", std::string("USD")},
                                       {"value", *impressionData->Revenue}});
}

} // namespace game
