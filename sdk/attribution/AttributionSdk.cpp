/*
 * Imitates an attribution service: calls are written to a log, and startSDK schedules one
 * conversion answer for the listener that initSDK stored. initSDK therefore has to come before
 * startSDK, which copies the listener and the configuration as they stand at that moment. Log,
 * configuration and listener share one seam state and one mutex; Record and Config lock it
 * themselves, so callers must not hold it when calling them.
 */
#include "sdk/attribution/AttributionSdk.h"

#include <functional>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/MainThread.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

namespace sdk {

struct AttributionSdk::State {
    std::mutex mutex;
    std::unique_ptr<AttributionSdkConfig> config;
    std::vector<std::string> calls;
    // Weak, so the SDK does not keep a listener alive; an expired one simply hears nothing.
    std::weak_ptr<ConversionDataListener> listener;
};

} // namespace sdk

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(sdk::AttributionSdk::State);

namespace sdk {
namespace {

AttributionSdk::State& Held() {
    return engine::Seam<AttributionSdk::State>::Get();
}

void Record(std::string call) {
    AttributionSdk::State& s = Held();
    std::lock_guard lock(s.mutex);
    s.calls.push_back(std::move(call));
}

AttributionSdkConfig FromSettings() {
    AttributionSdkConfig config;
    const auto* settings = engine::Resources::Load<engine::ScriptableSettings>("Sdk/AttributionSdk");
    // No settings means the defaults: a success with empty conversion data after 3 frames.
    if (settings == nullptr || !settings->data().is_object()) return config;
    const nlohmann::json& d = settings->data();
    try {
        config.conversionSuccess = d.value("conversionSuccess", config.conversionSuccess);
        config.conversionData = d.value("conversionData", config.conversionData);
        config.deviceId = d.value("deviceId", config.deviceId);
        config.answerFrames = d.value("answerFrames", config.answerFrames);
        config.answersConversion = d.value("answersConversion", config.answersConversion);
    } catch (const nlohmann::json::exception& e) {
        // Fields read before the bad one keep their settings values; it and those after it stay at
        // their defaults.
        engine::Log::Error(std::string("Sdk/AttributionSdk settings: a field has the wrong type: ") + e.what());
    }
    return config;
}

std::string MapText(const std::map<std::string, std::string>& values) {
    std::string out = "{";
    for (const auto& [k, v] : values) {
        // Only the opening brace is there before the first entry, so the separator starts with the
        // second: a=1 and b=2 give {a=1, b=2}, an empty map gives {}. The map's key order makes
        // the text repeatable.
        if (out.size() > 1) out += ", ";
        out += k + "=" + v;
    }
    return out + "}";
}

} // namespace

const AttributionSdkConfig& AttributionSdk::Config() {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    if (!s.config) s.config = std::make_unique<AttributionSdkConfig>(FromSettings());
    return *s.config;
}

void AttributionSdk::SetConfig(AttributionSdkConfig config) {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    s.config = std::make_unique<AttributionSdkConfig>(std::move(config));
}

std::vector<std::string> AttributionSdk::Calls() {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    return s.calls;
}

void AttributionSdk::initSDK(const std::string& devKey, const std::string& appId,
                             std::weak_ptr<ConversionDataListener> listener) {
    // The key is a secret of the game's settings: only its length is kept.
    Record("initSDK(key of " + std::to_string(devKey.size()) + ", " + appId + ")");
    // Locked only after Record has returned, since Record takes the same non-recursive mutex.
    State& s = Held();
    std::lock_guard lock(s.mutex);
    s.listener = std::move(listener);
}

std::string AttributionSdk::getDeviceId() {
    Record("getDeviceId()");
    return Config().deviceId;
}

void AttributionSdk::enableTCFDataCollection(bool enabled) {
    Record(std::string("enableTCFDataCollection(") + (enabled ? "true" : "false") + ")");
}

void AttributionSdk::startSDK() {
    Record("startSDK()");
    // A copy, because the answer is given frames later, when SetConfig may have replaced the held
    // object.
    const AttributionSdkConfig config = Config();
    if (!config.answersConversion) return;
    std::weak_ptr<ConversionDataListener> listener;
    {
        State& s = Held();
        std::lock_guard lock(s.mutex);
        listener = s.listener;
    }
    engine::MainThread::PostAfterFrames(config.answerFrames, [listener, config] {
        // Locking here keeps the listener alive through the callback, and drops the answer if its
        // owner released it during the wait.
        const auto l = listener.lock();
        if (!l) return;
        if (config.conversionSuccess)
            l->onConversionDataSuccess(config.conversionData);
        else
            l->onConversionDataFail(config.conversionData);
    });
}

void AttributionSdk::sendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    Record("sendEvent(" + name + ", " + MapText(values) + ")");
}

void AttributionSdk::logAdRevenue(const AdRevenueData& data, const std::map<std::string, std::string>& values) {
    // std::to_string prints six decimals, so a revenue of 0.0125 is logged as 0.012500 and
    // 0.0000004 as 0.000000.
    Record("logAdRevenue(" + data.monetizationNetwork + ", " + data.mediationNetwork + ", " + data.currency + ", " +
           std::to_string(data.revenue) + ", " + MapText(values) + ")");
}

} // namespace sdk
